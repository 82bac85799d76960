// Keeps one entry for each ad request: its floor, whether it filled, who served it, whether it was shown and what it
// paid. Finished entries collect in the saved log, and go to the backend at most every half hour.
// It sits on the ads manager's object.
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/ads/AdDataProviders.h"
#include "toolkit/ads/Advert.h"

#include <map>
#include <memory>

namespace Kestrivo::Ads {

class AdLogger : public Component {
public:
    void Initialize(std::shared_ptr<IAdRequestDataProvider> adRequestDataProvider);

private:
    Routine UploadWhenDue();
    void Upload();

    template <class State>
    void Follow(StatefulAdvert<State>& advert);
    template <class State>
    void OnStateChanged(const Advert& advert, State state);

    AdRequestItem& OnRequestStart(const Advert& advert);
    void OnRequestLoaded(const Advert& advert, AdRequestItem& item);
    void OnRequestShown(const Advert& advert, AdRequestItem& item);
    void OnRequestFailed(AdRequestItem& item);
    void OnRequestNotShown(AdRequestItem& item);
    void OnRequestPaid(const UserLVTChangedData& data);
    void FinishAdRequest(AdFormat format);

    AdRequestData& Data() const { return m_Provider->GetAdRequestData(); }
    AdRequestItem* Pending(AdFormat format);

    std::shared_ptr<IAdRequestDataProvider> m_Provider;
    std::map<AdFormat, AdRequestItem> m_Pending;
    RoutineHandle m_Uploads;
};

} // namespace Kestrivo::Ads
