// Components that keep the Label beside them in the current language. They set its text on waking, before the screen
// around them wakes, and again after each change of language.
//
//     <Text key="BT_UNDO" upper="true"/>
//     <ParamsText key="NUMBERED_GAME_MSG" params="1|1000000"/>
//     <CompositeText keys="BT_DAILY GOALS" format="{0}: {1}"/>
#pragma once

#include "engine/scene/Component.h"
#include "toolkit/localization/LocalizedText.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrivo::Localization {

// Attribute: font-key.
class LabelUpdater : public Component {
protected:
    virtual void SetText() = 0;
    void Configure(const Element& element) override;

    Ref<Label> m_Label;
    TextOptions m_Options;

private:
    void OnWake() override;
};

// Attributes: key and upper; or ios-key and android-key, with which any other platform keeps the label's own text.
class LocalizationAutoUpdater : public LabelUpdater {
public:
    // Shows another key from now on.
    void SetKey(LocalizationKeyEnum key);

protected:
    void SetText() override;
    void Configure(const Element& element) override;

    bool m_UniquePlatform = false;

private:
    std::optional<LocalizationKeyEnum> m_LocalizationKey = LocalizationKeyEnum::None;
};

// The same for a label that takes no direction and no font from the language.
class LocalizationAutoTextUpdater : public LocalizationAutoUpdater {
private:
    void Configure(const Element& element) override;
};

// Attributes: key, and params with "|" between them.
class LocalizationParamsAutoUpdater : public LocalizationAutoUpdater {
private:
    void Configure(const Element& element) override;
};

// Attributes: keys with spaces between them, and the format that their texts go into.
class LocalizationCompositeAutoUpdater : public LabelUpdater {
private:
    void SetText() override;
    void Configure(const Element& element) override;

    std::vector<LocalizationKeyEnum> m_KeyList;
    std::string m_Format;
};

} // namespace Kestrivo::Localization
