// The keypad on which the player types a deal's number. A keyboard's digits, Backspace and Enter work too.
// The number never leaves its range: it takes no leading zero and stops at the last deal.
#pragma once

#include "ui/framework/AUIWindowContent.h"

#include <string_view>

namespace Zelmorant::Trevanel::UI {

class UIDealSelectionContent final : public AUIWindowContent {
public:
    static constexpr int MinDealNumber = 1;
    static constexpr int MaxDealNumber = 1'000'000;

    void OnPush(const UIScreen::Data& data) override;

    void AddNumber(int digit);
    void Erase();
    void Submit();
    bool IsCurrentNumberValid() const { return m_CurrentNumber >= MinDealNumber; }
    void UpdateDisplay();

private:
    void OnWake() override;

    void SetNumber(int number);
    bool HasKeyboard() const;
    void OnText(std::string_view text);
    void OnKey(Key key);

    Ref<Label> m_NumberSelectionMessageTxt;
    UICustomRichLabel m_DisplayNumberTxt;
    Ref<Button> m_EraseButton;
    Ref<Button> m_ConfirmButton;
    // 0 while nothing is typed.
    int m_CurrentNumber = 0;
};

} // namespace Zelmorant::Trevanel::UI
