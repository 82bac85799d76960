// Plays an object's clips, one at a time: by name, or through named parameters that its template maps to clips.
// An element with <clip> children gets an Animator without asking. Clips advance only while it is live.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Keel {

class Animator : public Component {
public:
    // Shows the clip's first frame at once. An unknown clip or parameter is an AssetError.
    void Play(std::string_view clip);
    // Leaves everything as it is now.
    void Stop();
    // Jumps to the end of the playing clip.
    void Finish();
    bool IsPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(std::string_view clip) const { return m_Playing && m_Playing->Name() == clip; }
    float Length(std::string_view clip) const { return FindClip(clip).Length(); }

    // Plays the clip of the new value when the value changes.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    void SetTrigger(std::string_view parameter);
    // Shows the parameter's clip at that fraction of its length, beside whatever plays.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const { return m_Parameters[IndexOf(parameter)].Value; }

private:
    struct Parameter {
        std::string Name;
        std::string ClipName;
        std::string ClipWhenFalse;
        float Value = 0;
        bool ShowsInitialValue = false;
    };

    void Configure(const Element& element) override;
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    const Clip& FindClip(std::string_view name) const;
    size_t IndexOf(std::string_view parameter) const;
    [[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name) const;

    std::string m_File;
    std::vector<Clip> m_Clips;
    std::vector<Parameter> m_Parameters;
    const Clip* m_Playing = nullptr;
    float m_Time = 0;
};

} // namespace Keel
