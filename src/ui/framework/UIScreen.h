// The root of a screen's template, which the UIManager pushes and pops. It drives the UIWindow beside it and the
// content inside that window. This is the form that all screens share; Screens.h lists them.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/ScreenData.h"
#include "ui/framework/ScreenIDs.h"

#include <optional>
#include <string>

namespace Zelmorant::Trevanel::UI {

class AUIWindowContent;
class UIWindow;

class UIScreen : public Component {
public:
    using ID = ScreenID;
    using Data = ScreenData;

    ID Id() const { return m_Id; }
    void SetId(ID id) { m_Id = id; }
    const std::string& PrefabName() const { return m_PrefabName; }
    // Seconds from the start of a pop to its end.
    float PopDelay() const { return m_PopDelay; }

    // The template's "keep-cached": once closed, the screen waits to be used again.
    bool KeepCached() const { return m_KeepCached; }
    // The template's "sort-value": a sorting order of its own, instead of its place in the stack.
    std::optional<int> OverrideSortValue() const { return m_OverrideSortValue; }
    // Whether a second screen of its ID may open above it, when both were asked for before this one opened. Most
    // screens are open once: the calendar, for one, holds the game's only calendar grid.
    virtual bool MayOpenTwice() const { return false; }

    // Once, when the screen has been made.
    void Setup(ID id, std::string prefabName);

    virtual void OnPush(const Data& data);
    virtual void OnPop();
    virtual void OnFocus();
    virtual void OnFocusLost();
    virtual void OnRefresh();
    // Closes the screen, with any that were opened above it.
    virtual void OnClose();

    Event<UIScreen&> OnPushFinished;
    Event<UIScreen&> OnPopFinished;

protected:
    UIScreen() = default;

    virtual void OnSetup();
    void PushFinished() { OnPushFinished.Raise(*this); }
    void PopFinished() { OnPopFinished.Raise(*this); }

private:
    void Configure(const Element& element) override;

    AUIWindowContent& FindContent() const;
    void RequestClose();

    ID m_Id;
    std::string m_PrefabName;
    Ref<UIWindow> m_Window;
    Ref<AUIWindowContent> m_Content;
    std::optional<int> m_OverrideSortValue;
    float m_PopDelay = 0;
    bool m_KeepCached = false;
    bool m_IsOpen = false;
};

} // namespace Zelmorant::Trevanel::UI
