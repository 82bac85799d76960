/*
 * Finds a format's saved floor item, or appends a new one.
 */
#include "toolkit/ads/AdKvpData.h"

#include <algorithm>

namespace Kestrivo::Ads {

void AdKvpData::Setup()
{
    for (AdFormat format : Keel::EnumValues<AdFormat>())
        Item(format);
}

AdKvpDataItem& AdKvpData::Item(AdFormat format)
{
    const auto found =
        std::ranges::find(AdKvpDataItems.rbegin(), AdKvpDataItems.rend(), format, &AdKvpDataItem::Format);
    // Appending may move the items, which invalidates references from earlier calls.
    return found != AdKvpDataItems.rend() ? *found : AdKvpDataItems.emplace_back(AdKvpDataItem{.Format = format});
}

} // namespace Kestrivo::Ads
