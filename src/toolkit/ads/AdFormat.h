// The four kinds of ad. The number keys the saved floor state and the request log; the name is what the backend is
// sent.
#pragma once

#include "engine/base/Enum.h"

namespace Kestrivo::Ads {

KEEL_ENUM(AdFormat, BANNER, INTERSTITIAL, REWARDED, APPOPEN);

} // namespace Kestrivo::Ads
