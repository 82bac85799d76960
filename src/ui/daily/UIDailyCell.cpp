/*
 * Fills one square of the calendar or one weekday heading. A redraw makes a square either a blank,
 * through SetNoDay, or a day, through SetDay, and its look comes from the clip chosen there. A day
 * keeps its date and a callback, and a click hands the one to the other.
 */
#include "ui/daily/UIDailyCell.h"

#include "engine/base/Text.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/localization/LocalizedText.h"

namespace Zelmorant::Trevanel::UI {
namespace {

// The order of the tests is their priority. A day that is both solved and selected gets the
// completed clip, and the lock counts only for a day that is neither.
const char* ClipOf(UIDailyCell::DayState state)
{
    if (state.IsPlayed)
        return UIDailyCell::AnimationCompleted;
    if (state.IsSelected)
        return UIDailyCell::AnimationSelected;
    return state.IsLocked ? UIDailyCell::AnimationLocked : UIDailyCell::AnimationUnlocked;
}

} // namespace

Culture CalendarCulture()
{
    const std::string code = ToLower(Vurl::LanguageCode());
    // The setting's "jp" is looked up as "ja-JP", and other codes as they are, in lower case. A
    // code without a culture falls back to the default one.
    return Culture::Find(code == "jp" ? "ja-JP" : code).value_or(Culture());
}

void UIDailyCell::SetNoDay(bool overLimit)
{
    m_Animation->Play(overLimit ? AnimationNone : AnimationEmpty);
}

void UIDailyCell::SetDay(DateTime date, DayState state, std::function<void(DateTime)> callback)
{
    m_Date = date;
    m_Callback = std::move(callback);
    m_Button->Object().SetName(Format("OnDaySelected_{0}", date.Day()));
    m_Button->SetInteractable(!state.IsLocked);
    m_Animation->Play(ClipOf(state));
    // A solved day keeps its crown when it is chosen, so the ring is what tells.
    m_Ring->SetActive(state.IsSelected);

    const std::string day = ToText(date.Day());
    SetLocalizedTextLiteral(m_Text, day);
    SetLocalizedTextLiteral(m_TextStroke, day, {.Font = FontKeyEnum::HEAVY_STROKE});
    SetLocalizedTextLiteral(m_TextMain, day);
}

void UIDailyCell::OnWake()
{
    m_Text = Find<Label>("Text");
    m_TextStroke = Find<Label>("TextStroke");
    m_TextMain = Find<Label>("TextMain");
    m_Ring = Find("Ring");
    m_Button = Find<Button>("Day").OnClick(*this, &UIDailyCell::OnClick);
    m_Animation = Object().Get<Animator>();
}

void UIDailyCell::OnClick()
{
    // A copy, because the redraw that follows hands this cell a new one.
    const auto callback = m_Callback;
    callback(m_Date);
}

void UIDailyHeader::SetHeader(Weekday dayOfWeek)
{
    SetLocalizedTextLiteral(Object().Get<Label>(), CalendarCulture().ShortDayName(dayOfWeek));
}

} // namespace Zelmorant::Trevanel::UI
