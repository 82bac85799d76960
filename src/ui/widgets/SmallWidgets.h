// Three small components for layouts: a click catcher, a layout that follows the screen's shape, and a retired label
// that reports where it is still used.
#pragma once

#include "device/Namespace.h"
#include "engine/input/Input.h"

#include <string>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class BackgroundButton : public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

    Event<> OnClick;
};

// Gives its descendant "target" the box of the first <ratio min="1.9" container="Tall"/> that the screen's height over
// its width reaches.
class UIRatio : public Component {
private:
    struct RatioContainer {
        std::string Container;
        float Ratio = 0;
    };

    void Configure(const Element& element) override;
    void OnStart() override;

    std::string m_TargetRoot;
    std::vector<RatioContainer> m_RatioContainers;
};

// Use Text instead.
class UITextLoc : public Component {
public:
    const std::string& Key() const { return m_Key; }
    bool UniquePlatform() const { return m_UniquePlatform; }
    int FontID() const { return m_FontID; }

private:
    void Configure(const Element& element) override;
    void OnEnable() override;

    std::string m_Key;
    bool m_UniquePlatform = false;
    int m_FontID = 0;
    std::string m_iOSKey;
    std::string m_AndroidKey;
};

} // namespace Zelmorant::Trevanel::UI
