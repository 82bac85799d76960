// The work of those start-up steps that do more than make a manager from a template. The Bootstrapper runs them in
// this order and reports what they throw.
#pragma once

namespace Zelmorant::Trevanel::Startup {

void InstantiateInternetChecker();
void InitializeAnalytics();
void InitializeVurl();
// Reports its own failure, and never moves the bar.
void InitializeGameServices();
void InitializeAmazonManager();
void InitializePubmaticManager();
void InstantiateAppHarbr();
void InitializeAdjust();
void InstantiateAdsManager();

} // namespace Zelmorant::Trevanel::Startup
