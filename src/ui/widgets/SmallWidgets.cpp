/*
 * Copies a layout chosen by the screen's proportions onto a target once at start, and logs each
 * enabling of the retired label.
 */
#include "ui/widgets/SmallWidgets.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <algorithm>

namespace Zelmorant::Trevanel::UI {

void UIRatio::Configure(const Element& element)
{
    m_TargetRoot = element.Require("target");
    for (const Element* ratio : element.Data("ratio"))
        m_RatioContainers.push_back({ratio->Require("container"), ratio->ParseNumber(ratio->Require("min"))});
}

void UIRatio::OnStart()
{
    const Vec2 screen = Engine::Current().ScreenSize();
    // The first match wins, so entries belong in falling order of their minimum. A 1000 by 2000
    // screen has a ratio of 2 and takes an entry of 1.9; if one of 1.5 stood before it, that would
    // be taken instead.
    const auto match = std::ranges::find_if(
        m_RatioContainers, [&screen](const RatioContainer& entry) { return entry.Ratio <= screen.Y / screen.X; });
    // A screen below every minimum leaves the target with its own layout.
    if (match == m_RatioContainers.end())
        return;

    const SceneObject& container = Find(match->Container);
    SceneObject& target = Find(m_TargetRoot);
    const Layout& box = container.GetLayout();
    Layout& layout = target.EditLayout();
    layout.Margin = box.Margin;
    layout.Width = box.Width;
    layout.Height = box.Height;
    target.SetPivot(container.Pivot());
    target.SetPosition(container.Position());
    target.SetRotation(container.Rotation());
    target.SetScale(container.Scale());
}

void UITextLoc::Configure(const Element& element)
{
    element.Read("key", m_Key);
    element.Read("unique-platform", m_UniquePlatform);
    element.Read("font-id", m_FontID);
    element.Read("ios-key", m_iOSKey);
    element.Read("android-key", m_AndroidKey);
}

void UITextLoc::OnEnable()
{
    // The exception is only handed to the log, not thrown, so enabling carries on.
    AnalyticsManager::LogException(std::logic_error("[UITextLoc] Still being used at " + Object().Path()));
}

} // namespace Zelmorant::Trevanel::UI
