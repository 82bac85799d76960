// The statistics window: a row for each figure of the store's record, and the button that resets them.
// The template decides the rows' order and their names.
#pragma once

#include "ui/framework/AUIWindowContent.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

class UIStatisticElement final : public Component {
public:
    void UpdateStat(std::string value) { m_Value->SetText(std::move(value)); }
    SceneObject& Bg() const { return *m_BG; }

private:
    void OnWake() override;

    Ref<Label> m_Value;
    Ref<SceneObject> m_BG;
};

class UIStatisticsContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data&) override { ShowStats(); }

private:
    void OnWake() override;
    void ShowStats() const;
    void ResetStats();
};

} // namespace Zelmorant::Trevanel::UI
