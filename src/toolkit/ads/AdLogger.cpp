/*
 * Carries one entry per format from the ad request to its end, and uploads the finished ones. A
 * Requesting state opens the entry in m_Pending, later states and the payment fill it in, and
 * FinishAdRequest moves it to the saved log. Loaded entries of the formats with a saved slot are
 * also copied there, so that Initialize can close them after a restart. Initialize sets the
 * provider before it subscribes, because the handlers use it unchecked.
 */
#include "toolkit/ads/AdLogger.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/ads/AppOpenAdvert.h"
#include "toolkit/ads/Banner.h"
#include "toolkit/ads/Interstitial.h"
#include "toolkit/ads/Rewarded.h"
#include "toolkit/gameservices/Requests.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Kestrivo::Ads {
namespace {

constexpr std::chrono::minutes kUploadInterval{30};
// How closely a still game follows the wall clock to the upload.
constexpr double kUploadGlance = 1;

// Where each format keeps an entry that has loaded and is not finished. A banner is shown as it loads, and has none.
constexpr std::pair<AdFormat, AdRequestItem AdRequestData::*> kSavedSlots[] = {
    {AdFormat::INTERSTITIAL, &AdRequestData::LastInt},
    {AdFormat::REWARDED, &AdRequestData::LastRewarded},
    {AdFormat::APPOPEN, &AdRequestData::LastAppOpenAd},
};

// A banner matches no slot, so for it this does nothing, and callers need not check the format.
void SetSavedSlot(AdRequestData& data, AdFormat format, const AdRequestItem& item)
{
    for (const auto& [owner, slot] : kSavedSlots) {
        if (owner == format)
            data.*slot = item;
    }
}

DateTime UtcNow()
{
    return Engine::Current().GetClock().UtcNow();
}

// The clamp covers a changed clock: set back, it gives 0 instead of a negative delay. Delays
// beyond the range of int, about 24.8 days, stop at its maximum.
int MillisecondsSinceRequest(const AdRequestItem& item)
{
    const std::int64_t elapsed = (UtcNow() - DateTime(item.Date)).count() / kTicksPerMillisecond;
    return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<int>::max()));
}

std::string BannerSizeText()
{
    const Vec2 size = Banner::Current().Size();
    return Format("{0}x{1}", size.X, size.Y);
}

// The fraction is the ticks left over within the second, padded to seven digits: 1234 ticks are
// written as .0001234.
std::string DateText(DateTime date)
{
    return date.ToString("yyyy-MM-ddTHH:mm:ss") + Format(".{0:0000000}", date.Ticks() % kTicksPerSecond);
}

// An entry as the backend reads it.
struct SV_AdRequestItem {
    // Both members only refer to their data, so the entry and the source text must outlive the
    // document. Upload keeps its temporaries alive until UploadDocument has returned the finished
    // text.
    const AdRequestItem& Item;
    std::string_view AcquisitionSource;

    void Fields(auto& field) const
    {
        field("format", EnumName(Item.Format));
        field("date", DateText(DateTime(Item.Date)));
        field("request_network", Item.RequestNetwork);
        field("fill_network", Item.GroupName);
        field("keyapp_key", Item.KvpKey);
        field("aquisition_source", AcquisitionSource.empty() ? "unknown" : AcquisitionSource);
        field("size", Item.Size);
        field("value", Item.Value);
        field("request_delay", Item.RequestDelay);
        field("keyapp_value", Item.KvpValue);
        field("session_id", Item.SessionID);
        field("showed", Item.Showed);
        field("fill", Item.Fill);
    }
};

struct SV_AdRequestData {
    std::vector<SV_AdRequestItem> Requests;

    void Fields(auto& field) const { field("requests", Requests); }
};

std::string UploadDocument(const std::vector<AdRequestItem>& items, std::string_view acquisitionSource)
{
    SV_AdRequestData document;
    for (const AdRequestItem& item : items)
        document.Requests.push_back({item, acquisitionSource});
    return ToJson(document);
}

} // namespace

void AdLogger::Initialize(std::shared_ptr<IAdRequestDataProvider> adRequestDataProvider)
{
    m_Provider = std::move(adRequestDataProvider);

    // What was loaded when the game last stopped was never shown.
    for (const auto& [format, slot] : kSavedSlots) {
        // An empty slot holds a default item, and logging that would add a request that never took
        // place.
        if (!(Data().*slot).Initialized)
            continue;
        // The entry goes through m_Pending because FinishAdRequest takes it from there. That call
        // also clears the slot, so the next start does not log the ad again.
        AdRequestItem& item = m_Pending[format] = Data().*slot;
        // FinishAdRequest looks the entry up by its Format, which therefore has to equal the key
        // used here.
        item.Format = format;
        OnRequestNotShown(item);
    }

    Follow(Banner::Current());
    Follow(Interstitial::Current());
    Follow(Rewarded::Current());
    Follow(AppOpenAdvert::Current());
    Keep(AdsManager::Instance().OnUserLVTChanged.Subscribe([this](const auto& data) { OnRequestPaid(data); }));
    // Started last, so that the entries closed above are already in the log when the first upload
    // is considered.
    StartRoutine(m_Uploads, IfRunning::Abort, UploadWhenDue());
}

Routine AdLogger::UploadWhenDue()
{
    while (true) {
        Upload();
        co_await Sometime(0, kUploadGlance);
    }
}

void AdLogger::Upload()
{
    if (!m_Provider || Data().Requests.empty())
        return;
    // Either way round: after an upload dated in the future the log would grow until that day.
    if (std::chrono::abs(UtcNow() - DateTime(Data().LastUpdate)) <= kUploadInterval)
        return;
    // A log that was never uploaded has LastUpdate 0, which lies far enough back for its first
    // entries to go out without the wait.
    Data().LastUpdate = UtcNow().Ticks();
    // The exchange empties the log as it is read. The save comes before the request, so the stored
    // log no longer holds entries that are on their way.
    const std::string document = UploadDocument(std::exchange(Data().Requests, {}), m_Provider->GetAdjustNetworkName());
    m_Provider->Save();
    std::make_shared<LogAdRequests>(document)->SendRequest();
}

template <class State>
void AdLogger::Follow(StatefulAdvert<State>& advert)
{
    // The handler keeps a reference to the advert, which must outlive the subscription.
    Keep(advert.OnStateChange.Subscribe([this, &advert](State state) { OnStateChanged(advert, state); }));
}

template <class State>
void AdLogger::OnStateChanged(const Advert& advert, State state)
{
    if (state == State::Requesting) {
        OnRequestStart(advert);
        return;
    }
    // No entry is pending once it has failed or been paid for. States that arrive later, such as
    // Failed after the last RequestFailed, are ignored here, so nothing is logged twice.
    AdRequestItem* item = Pending(advert.GetFormat());
    if (!item)
        return;
    if (state == State::RequestFailed)
        OnRequestFailed(*item);
    if (state == State::Showing)
        OnRequestShown(advert, *item);
    if constexpr (!std::same_as<State, BannerState>) {
        if (state == State::Ready)
            OnRequestLoaded(advert, *item);
        // Only for a rewarded ad does a failed show still count as a fill.
        if (state == State::ShowFailed || state == State::Failed)
            std::same_as<State, RewardedState> ? OnRequestNotShown(*item) : OnRequestFailed(*item);
    }
}

// It takes the place of an entry that never ended.
AdRequestItem& AdLogger::OnRequestStart(const Advert& advert)
{
    const AdFormat format = advert.GetFormat();
    const bool hasFloors = format != AdFormat::APPOPEN;
    // App-open ads have no floors, so they get "n/a" and 0. The network is a first value, replaced
    // when the ad loads, shows or pays.
    return m_Pending[format] = {.Initialized = true,
                                .Date = UtcNow().Ticks(),
                                .Format = format,
                                .RequestNetwork = "admob",
                                .KvpKey = hasFloors ? advert.KvpKey() : "n/a",
                                .KvpValue = hasFloors ? advert.KvpValue() : 0,
                                .SessionID = m_Provider->GetSessionCount()};
}

void AdLogger::OnRequestLoaded(const Advert& advert, AdRequestItem& item)
{
    item.RequestNetwork = advert.NetworkName();
    item.GroupName = advert.GroupName();
    item.RequestDelay = MillisecondsSinceRequest(item);
    item.Fill = true;
    item.Showed = false;
    // Saved at once, so that an ad still waiting when the game stops can be logged at the next
    // start.
    SetSavedSlot(Data(), item.Format, item);
    m_Provider->Save();
}

void AdLogger::OnRequestShown(const Advert& advert, AdRequestItem& item)
{
    // Banners have no Ready state, so their network, group and size are first known here.
    if (item.Format == AdFormat::BANNER) {
        item.RequestNetwork = advert.NetworkName();
        item.GroupName = advert.GroupName();
        item.Size = BannerSizeText();
    }
    // The entry stays pending, since its value arrives with the payment.
    item.Showed = true;
    SetSavedSlot(Data(), item.Format, item);
    m_Provider->Save();
}

void AdLogger::OnRequestFailed(AdRequestItem& item)
{
    item.RequestDelay = MillisecondsSinceRequest(item);
    item.Fill = false;
    item.Showed = false;
    FinishAdRequest(item.Format);
}

void AdLogger::OnRequestNotShown(AdRequestItem& item)
{
    item.Fill = true;
    item.Showed = false;
    FinishAdRequest(item.Format);
}

void AdLogger::OnRequestPaid(const UserLVTChangedData& data)
{
    // A payment ends the entry, whichever state it had reached.
    AdRequestItem* item = Pending(data.source);
    // A banner that refreshes itself pays again without a new request.
    if (!item && data.source == AdFormat::BANNER) {
        // This entry dates from the payment, and its RequestDelay stays 0.
        item = &OnRequestStart(Banner::Current());
        item->Size = BannerSizeText();
    }
    if (!item)
        return;
    item->RequestNetwork = data.network;
    item->GroupName = data.groupName;
    item->Value = static_cast<float>(data.ammount);
    item->Fill = true;
    item->Showed = true;
    FinishAdRequest(data.source);
}

void AdLogger::FinishAdRequest(AdFormat format)
{
    // The format must have a pending entry, as an empty node has no mapped value. The caller's
    // reference to the item is dead after this line.
    Data().Requests.push_back(std::move(m_Pending.extract(format).mapped()));
    SetSavedSlot(Data(), format, {});
    m_Provider->Save();
}

AdRequestItem* AdLogger::Pending(AdFormat format)
{
    const auto found = m_Pending.find(format);
    return found == m_Pending.end() ? nullptr : &found->second;
}

} // namespace Kestrivo::Ads
