/*
 * Converts between world units, canvas units and screen pixels, and finds colliders by box. The
 * screen size is asked from the engine on each call, so results follow a resize. World Y points up
 * and screen Y down, with the world's origin at the screen's centre.
 */
#include "engine/scene/Camera.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"

namespace Keel {
namespace {

Vec2 ScreenSize()
{
    return Engine::Current().ScreenSize();
}

} // namespace

float Camera::PixelsPerUnit() const
{
    return ScreenSize().Y / (2 * m_OrthographicSize);
}

Vec2 Camera::WorldToScreen(Vec2 world) const
{
    // On a 1080 by 1920 screen with size 5, a unit is 1920 / 10 = 192 pixels, so (1, 2) lands at
    // (540 + 192, 960 - 384) = (732, 576).
    return ScreenSize() / 2 + Vec2{world.X, -world.Y} * PixelsPerUnit();
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const
{
    const Vec2 fromCentre = (pixels - ScreenSize() / 2) / PixelsPerUnit();
    return {fromCentre.X, -fromCentre.Y};
}

float Canvas::PixelsPerUnit()
{
    // The smaller ratio lets both sides fit: 540 by 1200 gives min(0.5, 0.625) = 0.5, hence a
    // canvas of 1080 by 2400.
    return std::min(ScreenSize().X / kDesignSize.X, ScreenSize().Y / kDesignSize.Y);
}

Vec2 Canvas::Size()
{
    return ScreenSize() / PixelsPerUnit();
}

// A template's canvas does this before its children wake, since they may ask for their sizes.
void Canvas::Claim()
{
    Object().m_IsCanvas = true;
    // A layer that is already set is kept, so claiming again on waking changes nothing here.
    Object().m_Layer = Object().m_Layer.value_or(Layer::Hud);
    Object().InvalidateLayout();
}

std::vector<BoxCollider*> BoxCollider::OverlapBox(Vec2 centre, Vec2 size, std::string_view group)
{
    std::vector<BoxCollider*> colliders = Engine::Current().GetScenes().FindAll<BoxCollider>();
    std::erase_if(colliders, [&](const BoxCollider* collider) {
        const SceneObject& object = collider->Object();
        return !collider->IsLive() || collider->m_Group != group
               || !Rect::Around(centre, size).Overlaps(Rect::Around(object.WorldPosition(), object.Size()));
    });
    return colliders;
}

void BoxCollider::Configure(const Element& element)
{
    element.Read("group", m_Group);
}

} // namespace Keel
