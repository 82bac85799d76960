// The dated gifts of the remote configuration: coins, wands or a theme, each given once while its window is open and
// after enough sessions or time. The app store asks for one at quiet moments, and hands it out.
#pragma once

#include "device/IInitializableManager.h"
#include "game/flow/records/GiftsData.h"
#include "recordkeeper/remote/EconomyConfig.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <optional>
#include <string>

namespace Zelmorant::Trevanel {

class GiftsManager : public SceneSingleton<GiftsManager>, public IInitializableManager {
public:
    // Loads the record, follows the remote configuration and counts the session.
    void Init() override;

    // The first that is due now.
    std::optional<Gift> GetAvailableGift() const;
    // A name that no stored gift has changes nothing.
    void OnGiftCollected(const std::string& gName);

private:
    void SynchronizeGifts();
    void SynchronizeGift(const RC_Gift& rcGift);
    void UpdateSessions();

    GiftsData m_Data;
};

} // namespace Zelmorant::Trevanel
