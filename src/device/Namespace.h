// The game's root namespace. It takes in the namespaces of the layers below it once, so that the game's code rarely
// has to qualify a name. The record keeper opens it, because its values are the game's first types.
#pragma once

#include "recordkeeper/Namespace.h"
