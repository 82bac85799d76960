// The whole game, for tests that look inside the window on top and count what analytics was told.
#pragma once

#include "engine/base/Text.h"
#include "tests/app/support/GameFixture.h"
#include "toolkit/analytics/AnalyticsIds.h"
#include "tools/driver/Screen.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

class WindowFixture : public GameFixture {
protected:
    template <class T = SceneObject>
    static T& InWindow(const std::string& path)
    {
        return UI::UIManager::Instance().Stack().at(0)->Find<T>(path);
    }

    static std::vector<std::string> Labels() { return Driving::Screen().Labels(); }

    std::ptrdiff_t TimesLogged(AnalyticsEvent event) const
    {
        return std::ranges::count(ServiceLog("analytics"), ToLower(EnumName(event)),
                                  [](const JsonValue& entry) { return entry.Find("event")->AsText(); });
    }
};

} // namespace Zelmorant::Trevanel
