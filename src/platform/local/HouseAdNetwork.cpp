/*
 * Answers requests for ads with house cards where the format is in the filled list, and with a
 * no-fill error otherwise. Answers are posted to the engine instead of being given inside the call
 * that asked. A banner ad puts up its card on delivery, a full-screen ad only when it is shown.
 */
#include "platform/local/HouseAdNetwork.h"

#include "engine/Engine.h"
#include "platform/local/HouseCards.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

AdError NoFill()
{
    return {.Code = 1, .Message = "No fill"};
}

AdOrigin HouseOrigin()
{
    return {.Network = "house", .Group = "tips"};
}

class HouseBannerAd final : public IBannerAd, public std::enable_shared_from_this<HouseBannerAd> {
public:
    HouseBannerAd(const BannerPlacement& placement, bool fills)
        : m_Placement(placement)
        , m_Fills(fills)
    {
    }

    ~HouseBannerAd() override
    {
        if (m_Card)
            m_Card->Object().Destroy();
    }

    AdOrigin Origin() const override { return HouseOrigin(); }
    Vec2 SizeInPixels() const override { return m_Card ? m_Card->SizeInPixels() : Vec2{}; }
    void Load(const AdRequest&) override { Engine::Current().Post(Deliverer()); }

    void MoveTo(Vec2 position) override
    {
        // Stored as well as passed on, so a move made before the first delivery still decides
        // where the card appears.
        m_Placement.Position = position;
        if (m_Card)
            m_Card->MoveTo(position);
    }

private:
    std::function<void()> Deliverer()
    {
        // The weak pointer keeps a posted call, or the card's copy of it, from holding the ad
        // alive. Once the ad is gone the call does nothing.
        return [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->Deliver();
        };
    }

    void Deliver()
    {
        if (!m_Fills) {
            OnLoadFailed.Raise(NoFill());
            return;
        }
        // The card is made on the first delivery only. It takes the same deliverer as its refresh
        // callback, so each later tip comes back here and raises both events again.
        if (!m_Card)
            m_Card = HouseBanner::Show(m_Placement, Deliverer());
        OnLoaded.Raise();
        OnSeen.Raise();
    }

    BannerPlacement m_Placement;
    bool m_Fills;
    Ref<HouseBanner> m_Card;
};

class HouseFullScreenAd final : public IFullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
public:
    explicit HouseFullScreenAd(FullScreenKind kind)
        : m_Kind(kind)
    {
    }

    AdOrigin Origin() const override { return HouseOrigin(); }
    // One card at a time: the player may come back to the game while another is up.
    bool CanShow() const override { return !m_Shown && !HouseCard::IsShowing(); }

    void Show() override
    {
        // The close handler holds this pointer, so the ad lives until its card closes even if the
        // caller lets go of it.
        const auto self = shared_from_this();
        if (!CanShow()) {
            OnShowFailed.Raise();
            return;
        }
        // Never set back, so an ad is shown once at most. A refused Show leaves it false and can
        // be tried again.
        m_Shown = true;
        // The game runs on behind the card, so the reward waits for the close and is handed over in plain sight.
        HouseCard::Show(m_Kind, [self](bool earnedReward) {
            if (earnedReward)
                self->OnRewardEarned.Raise();
            self->OnClosed.Raise();
        });
        OnOpened.Raise();
    }

private:
    FullScreenKind m_Kind;
    bool m_Shown = false;
};

} // namespace

std::shared_ptr<IBannerAd> HouseAdNetwork::CreateBanner(const BannerPlacement& placement)
{
    return std::make_shared<HouseBannerAd>(placement, Fills("banner"));
}

void HouseAdNetwork::LoadFullScreen(FullScreenKind kind, const AdRequest&, LoadHandler onAnswer)
{
    // Indexed by the value of the kind, so the order has to follow FullScreenKind: value 1 picks
    // "rewarded".
    constexpr std::string_view kNames[] = {"interstitial", "rewarded", "app_open"};
    // Worked out before posting, so the posted call needs nothing of the network object.
    const bool fills = Fills(kNames[static_cast<size_t>(kind)]);
    Engine::Current().Post([kind, fills, onAnswer = std::move(onAnswer)] {
        if (fills)
            onAnswer(std::make_shared<HouseFullScreenAd>(kind), std::nullopt);
        else
            onAnswer(nullptr, NoFill());
    });
}

bool HouseAdNetwork::Fills(std::string_view format) const
{
    return std::ranges::find(m_FilledFormats, format) != m_FilledFormats.end();
}

} // namespace Platform
