// What the four formats have in common: an ad unit, the last request with its outcome, and a state that announces its
// changes. There is one object for each format, which the update loop drives and the loggers read.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "platform/IAdNetwork.h"
#include "toolkit/Namespace.h"
#include "toolkit/ads/UserLVTData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrivo::Ads {

// The wait after that many failures in a row: a minute for each, and at least one.
TimeSpan BackOff(int failures);
// The same, up to ten minutes.
TimeSpan CappedBackOff(int failures);

class Advert {
public:
    using ExtrasCallback = std::function<void(AdRequest&)>;

    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    // A format without a unit is never requested.
    void Initialize(std::string code) { m_Code = std::move(code); }
    bool HasUnit() const { return !m_Code.empty(); }
    const std::string& Code() const { return m_Code; }
    void SetPremium(bool isPremium) { m_IsPremium = isPremium; }
    bool IsPremium() const { return m_IsPremium; }
    AdFormat GetFormat() const { return m_Format; }

    const std::string& KvpKey() const { return m_KvpKey; }
    int KvpValue() const { return m_KvpValue; }
    const std::string& ErrorCode() const { return m_ErrorCode; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::string& NetworkName() const { return m_Origin.Network; }
    const std::string& GroupName() const { return m_Origin.Group; }

    // By the local clock.
    DateTime LastRequestTime() const { return m_LastRequestTime; }
    TimeSpan SinceLastRequest() const;
    // Moves the last request into the distant past, so that every wait measured from it is over.
    void ForceUpdate() { m_LastRequestTime = {}; }

    // The callbacks get each request before it is sent, in the order they were added.
    void AddExtrasCallback(ExtrasCallback callback) { m_ExtrasCallbacks.push_back(std::move(callback)); }

    UserLVTPaidEvent OnUserLVTPaidEvent;

protected:
    explicit Advert(AdFormat format)
        : m_Format(format)
    {
    }
    ~Advert() = default;

    static DateTime Now();
    static IAdNetwork& Network();

    void NoteRequest(std::string_view key, int value);
    AdRequest BuildRequest() const;
    void NoteError(const AdError& error);
    void ReportPayment(const AdPayment& payment) const;

    DateTime m_LastRequestTime;
    std::string m_ErrorCode;
    std::string m_ErrorMessage;
    AdOrigin m_Origin;

private:
    AdFormat m_Format;
    std::string m_Code;
    bool m_IsPremium = false;
    std::string m_KvpKey;
    int m_KvpValue = 0;
    std::vector<ExtrasCallback> m_ExtrasCallbacks;
};

template <class State>
class StatefulAdvert : public Advert {
public:
    State GetState() const { return m_State; }

    // Raised on a change only, with the new state already in place.
    Event<State> OnStateChange;

protected:
    using Advert::Advert;

    void SetState(State state)
    {
        if (state == m_State)
            return;
        m_State = state;
        OnStateChange.Raise(state);
    }

private:
    State m_State = State::None;
};

} // namespace Kestrivo::Ads
