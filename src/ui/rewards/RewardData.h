// What the reward screen is asked to hand out. The screen's data holds it under Constants::RewardDataKey, as a
// std::shared_ptr<RewardData>; its class chooses the body that is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel::UI {

struct RewardData {
    virtual ~RewardData() = default;

    // When set, collecting the reward reports that gift as collected.
    std::string GiftName;
};

// So many coins or wands.
struct AmountRewardData : RewardData {
    AmountRewardData(int amount, std::string title, std::string msg, std::string ok, bool isLiteral,
                     std::function<void()> onConfirm)
        : Amount(amount)
        , Title(std::move(title))
        , Msg(std::move(msg))
        , Ok(std::move(ok))
        , IsLiteral(isLiteral)
        , OnConfirm(std::move(onConfirm))
    {
    }

    int Amount;
    // Finished texts when IsLiteral, and text keys otherwise.
    std::string Title;
    std::string Msg;
    std::string Ok;
    bool IsLiteral;
    // Called once the reward has been paid. May be empty.
    std::function<void()> OnConfirm;
};

struct CoinsRewardData final : AmountRewardData {
    using AmountRewardData::AmountRewardData;
};

struct WandsRewardData final : AmountRewardData {
    using AmountRewardData::AmountRewardData;
};

// The prize behind one card: its coins when it has any, and otherwise its wands.
struct ItemRewardData {
    int coins = 0;
    int wands = 0;
};

struct Pick3RewardData final : RewardData {
    std::vector<ItemRewardData> Items;
};

} // namespace Zelmorant::Trevanel::UI
