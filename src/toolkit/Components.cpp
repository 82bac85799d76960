/*
 * Enters the toolkit's component types in the registry in three calls, one each for the
 * essentials, localization and ads. It then defines three tags, each of which pairs a Label with
 * one localization updater.
 */
#include "toolkit/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "toolkit/ads/AdAnalyticsHelper.h"
#include "toolkit/ads/AdLogger.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/ads/AppHarbrManager.h"
#include "toolkit/ads/BiddingManagers.h"
#include "toolkit/essentials/AssetBundleManager.h"
#include "toolkit/essentials/Recycler.h"
#include "toolkit/essentials/SafeAreaPanel.h"
#include "toolkit/localization/AutoUpdaters.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Kestrivo {

void RegisterToolkitComponents(ComponentRegistry& registry)
{
    registry.Add<AssetBundleManager, PoolingObject, Recycler, SafeAreaPanel, SimpleRecycler>();
    registry.Add<LocalizationManager, LocalizationAutoUpdater, LocalizationAutoTextUpdater,
                 LocalizationCompositeAutoUpdater, LocalizationParamsAutoUpdater>();
    registry.Add<AdAnalyticsHelper, AdLogger, AdsManager, AmazonManager, AppHarbrManager, PubMaticManager>();
    // Templates use these tag names, so renaming one here breaks the templates that contain it.
    // LocalizationAutoTextUpdater is registered above but gets no tag.
    registry.AddTag<Label, LocalizationAutoUpdater>("Text");
    registry.AddTag<Label, LocalizationCompositeAutoUpdater>("CompositeText");
    registry.AddTag<Label, LocalizationParamsAutoUpdater>("ParamsText");
}

} // namespace Kestrivo
