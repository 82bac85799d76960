// The pieces of the calendar's grid: a day's cell, whose clips give it its look, and a weekday's header.
// UIDailyManager makes and fills them.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <functional>

namespace Zelmorant::Trevanel::UI {

// What names the months and days in the player's language.
Culture CalendarCulture();

class UIDailyCell final : public Component {
public:
    static constexpr char AnimationEmpty[] = "CalendarCell_Empty";
    static constexpr char AnimationNone[] = "CalendarCell_None";
    static constexpr char AnimationCompleted[] = "CalendarCell_Completed";
    static constexpr char AnimationSelected[] = "CalendarCell_Selected";
    static constexpr char AnimationLocked[] = "CalendarCell_Locked";
    static constexpr char AnimationUnlocked[] = "CalendarCell_Unlocked";

    struct DayState {
        bool IsSelected = false;
        bool IsLocked = false;
        bool IsPlayed = false;
    };

    // A blank before the month's first day, or over the limit of its last.
    void SetNoDay(bool overLimit);
    void SetDay(DateTime date, DayState state, std::function<void(DateTime)> callback);

private:
    void OnWake() override;
    void OnClick();

    Ref<Label> m_Text;
    Ref<Label> m_TextStroke;
    Ref<Label> m_TextMain;
    Ref<SceneObject> m_Ring;
    Ref<Button> m_Button;
    Ref<Animator> m_Animation;
    DateTime m_Date;
    std::function<void(DateTime)> m_Callback;
};

class UIDailyHeader final : public Component {
public:
    void SetHeader(Weekday dayOfWeek);
};

} // namespace Zelmorant::Trevanel::UI
