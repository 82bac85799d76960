// A keyframe animation from a template: tracks that each drive one property of one object.
// The Animator plays clips; docs/templates.md tells how to write them.
#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Keel {

class Clip {
public:
    explicit Clip(const Element& element);

    // Finds the tracks' objects, at or under the given one.
    void Bind(SceneObject& root);
    void Sample(float time) const;

    const std::string& Name() const { return m_Name; }
    const std::string& Next() const { return m_Next; }
    float Length() const { return m_Length; }
    bool Loops() const { return m_Loops; }
    bool Autoplays() const { return m_Autoplays; }

private:
    // A colour is the widest value; a number uses its first channel.
    struct Key {
        float Time = 0;
        Color Value;
        Ease Arrival = Ease::Linear;
    };

    struct Track {
        explicit Track(const Element& element);
        Color ValueAt(float time) const;

        std::string TargetName;
        Ref<SceneObject> Target;
        void (*Apply)(SceneObject&, Color) = nullptr;
        std::vector<Key> Keys;
    };

    std::string m_Name;
    std::string m_Next;
    std::vector<Track> m_Tracks;
    float m_Length = 0;
    bool m_Loops = false;
    bool m_Autoplays = false;
};

} // namespace Keel
