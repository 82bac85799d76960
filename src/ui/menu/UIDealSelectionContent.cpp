/*
 * Holds the number being typed and turns it into a new game. Buttons and keyboard meet in
 * AddNumber, Erase and Submit, and each change to the number goes through SetNumber, which also
 * switches the buttons and redraws the text. OnWake finds the widgets that OnPush then fills.
 * Submit starts nothing itself: the event goes out only when the popup it opens is answered Yes.
 */
#include "ui/menu/UIDealSelectionContent.h"

#include "game/flow/Events.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/ButtonLock.h"

#include <algorithm>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kBase = 10;

} // namespace

void UIDealSelectionContent::OnPush(const UIScreen::Data&)
{
    SetLocalizedText(m_NumberSelectionMessageTxt, LocalizationKeyEnum::NUMBERED_GAME_MSG, MinDealNumber, MaxDealNumber);
    SetNumber(0);
}

void UIDealSelectionContent::AddNumber(int digit)
{
    // At most 1'000'000 * 10 + 9 is reached before the cut, which fits an int. 123456 and then 7
    // gives 1234567, stored as 1000000; a 0 on an empty pad stays 0.
    SetNumber(std::min(m_CurrentNumber * kBase + digit, MaxDealNumber));
}

void UIDealSelectionContent::Erase()
{
    // 12 becomes 1 and then 0, which counts as empty; at 0 it stays 0.
    SetNumber(m_CurrentNumber / kBase);
}

void UIDealSelectionContent::Submit()
{
    // Enter comes here without passing the button, so a disabled button alone would not stop an
    // empty number.
    if (!IsCurrentNumberValid())
        return;
    // The number is copied now, so the deal that starts is the one that was asked about.
    UIMessageHelper::ConfirmNewGame([keypad = Ref(this), number = m_CurrentNumber] {
        TNDispatcher::Instance().Dispatch(StartNumberedDealEvent{.DealNumber = number});
        keypad->m_OnClose();
        SetInteractable({keypad->m_EraseButton, keypad->m_ConfirmButton}, false);
    });
}

void UIDealSelectionContent::UpdateDisplay()
{
    m_DisplayNumberTxt.SetText(IsCurrentNumberValid() ? ToText(m_CurrentNumber) : "");
}

void UIDealSelectionContent::OnWake()
{
    m_NumberSelectionMessageTxt = Find<Label>("Prompt");
    m_DisplayNumberTxt = Find("Number");
    m_EraseButton = Find<Button>("Erase").OnClick(*this, &UIDealSelectionContent::Erase);
    m_ConfirmButton = Find<Button>("Submit").OnClick(*this, &UIDealSelectionContent::Submit);
    for (int digit = 0; digit < kBase; ++digit)
        Find<Button>(Format("AddNumber_{0}", digit)).OnClick(*this, [this, digit] { AddNumber(digit); });

    Input& input = Engine::Current().GetInput();
    Keep(input.OnText.Subscribe([this](std::string_view text) { OnText(text); }));
    Keep(input.OnKey.Subscribe([this](Key key) { OnKey(key); }));
}

void UIDealSelectionContent::SetNumber(int number)
{
    m_CurrentNumber = number;
    SetInteractable({m_EraseButton, m_ConfirmButton}, IsCurrentNumberValid());
    UpdateDisplay();
}

// Like a finger, a key reaches neither a covered window nor one whose popup is still closing.
bool UIDealSelectionContent::HasKeyboard() const
{
    return UIManager::Instance().IsOnTop(ScreenIDs::DealSelectionScreen) && UIManager::Instance().IsReady();
}

void UIDealSelectionContent::OnText(std::string_view text)
{
    for (const char character : text) {
        if (HasKeyboard() && character >= '0' && character <= '9')
            AddNumber(character - '0');
    }
}

void UIDealSelectionContent::OnKey(Key key)
{
    if (HasKeyboard() && key == Key::Backspace)
        Erase();
    else if (HasKeyboard() && key == Key::Enter)
        Submit();
}

} // namespace Zelmorant::Trevanel::UI
