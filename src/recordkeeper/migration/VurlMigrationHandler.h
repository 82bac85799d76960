// Brings the files of older versions into the record keeper. Start-up calls it at every start, after the session has
// been counted; with no such files it only saves.
#pragma once

#include "recordkeeper/Namespace.h"

namespace Zelmorant::Trevanel::VurlMigrationHandler {

// An older file goes only once its copy has been saved, or with the others when it cannot be read. Failures are
// reported, not thrown.
void TryMigrate();

} // namespace Zelmorant::Trevanel::VurlMigrationHandler
