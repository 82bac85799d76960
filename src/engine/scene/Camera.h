// The two ways objects reach the screen: through the orthographic Camera, for the world, and through a Canvas, for
// the user interface. Also the boxes with which world objects find each other.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Keel {

// Looks at the world's origin.
class Camera {
public:
    // Half the height of the screen, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixels) const;

private:
    float m_OrthographicSize = 5;
};

// Makes its object cover the screen, in units chosen so that the design size always fits: one side is exact and the
// other as long or longer.
class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    static float PixelsPerUnit();
    static Vec2 Size();

private:
    void Configure(const Element&) override { Claim(); }
    void OnWake() override { Claim(); }

    void Claim();
};

// Lets the object's box be found by OverlapBox while the collider is live.
class BoxCollider : public Component {
public:
    const std::string& Group() const { return m_Group; }
    void SetGroup(std::string group) { m_Group = std::move(group); }

    // The live colliders of a group that a box in the world touches, in the order of the tree.
    static std::vector<BoxCollider*> OverlapBox(Vec2 centre, Vec2 size, std::string_view group);

private:
    void Configure(const Element& element) override;

    std::string m_Group;
};

} // namespace Keel
