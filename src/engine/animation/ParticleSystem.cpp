/*
 * Emits, moves and draws particles that share one picture. Begin fires the burst, OnUpdate ages
 * and moves what lives and then emits the share due for the frame, and Draw derives size and
 * opacity from each particle's age. Positions are local to the object, and trailing systems
 * correct them as the object moves.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/Svg.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"

#include <utility>

namespace Keel {
namespace {

// The parts of its life in which a particle grows in and fades out.
constexpr float kGrowthShare = 0.1f;
constexpr float kFadeShare = 0.35f;

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().GetAll<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    // Only emission ends; particles already out live on to their end.
    for (ParticleSystem* system : Object().GetAll<ParticleSystem>())
        system->m_Emitting = false;
}

void ParticleSystem::SetSprite(std::string sprite)
{
    m_Sprite = std::move(sprite);
    InvalidatePicture();
}

void ParticleSystem::Draw(Painter& painter)
{
    if (m_Particles.empty())
        return;
    // One picture at the largest size serves all particles, and each scales it by its own share.
    const float largest = m_ParticleSize.Y;
    Texture* picture = PictureFor(painter, {largest, largest});
    if (!picture)
        return;

    for (const Particle& particle : m_Particles) {
        const float lived = particle.Age / particle.Life;
        // A new particle starts at 0.4 of its size and has all of it after 6 percent of its life.
        const float scale = particle.Scale * Lerp(1.f, m_EndScale, lived) * std::min(1.f, 0.4f + lived / kGrowthShare);
        // Opacity is full until 65 percent of the life has passed, and half at 82.5 percent.
        const float alpha = particle.Tint.A * std::min(1.f, (1 - lived) / kFadeShare);
        const Transform local = Transform::Of(particle.Position, particle.Rotation, {scale, scale});
        painter.Draw(*picture, painter.Current().ToScreen * local, particle.Tint.WithAlpha(alpha),
                     Painter::Motion::Moving);
    }
}

void ParticleSystem::Configure(const Element& element)
{
    element.Read("sprite", m_Sprite);
    element.Read("colors", m_Colors);
    element.Read("life", m_Life);
    element.Read("speed", m_Speed);
    element.Read("angle", m_Angle);
    element.Read("spin", m_Spin);
    element.Read("particle-size", m_ParticleSize);
    element.Read("end-scale", m_EndScale);
    element.Read("gravity", m_Gravity);
    element.Read("drag", m_Drag);
    element.Read("rate", m_Rate);
    element.Read("duration", m_EmitSeconds);
    element.Read("burst", m_Burst);
    element.Read("loop", m_Loops);
    element.Read("autoplay", m_Autoplays);
    element.Read("trail", m_Trails);
    // Objects created in the same order get the same particles on each run.
    m_Random.Seed(Engine::Current().GetScenes().ObjectsEverCreated());
}

void ParticleSystem::OnEnable()
{
    if (m_Autoplays)
        Begin();
}

void ParticleSystem::OnDisable()
{
    m_Emitting = false;
    Clear();
}

void ParticleSystem::OnUpdate()
{
    if (!IsPlaying())
        return;
    const float seconds = Engine::Current().DeltaTime();

    Vec2 slip;
    if (m_Trails) {
        const Transform toScreen = Object().ToScreen();
        // The old origin, seen from the object's new place, is how far particles must shift to
        // stay put on the screen. If the object moved 10 to the right, they move 10 to the left
        // within it.
        slip = toScreen.Unapply(std::exchange(m_LastScreenPosition, toScreen.Origin));
    }
    for (Particle& particle : m_Particles) {
        particle.Age += seconds;
        // The exponential makes drag independent of the frame rate: two frames of 0.01 seconds
        // slow a particle as much as one of 0.02.
        particle.Velocity = particle.Velocity * std::exp(-m_Drag * seconds) + Vec2{0, m_Gravity * seconds};
        particle.Position += particle.Velocity * seconds + slip;
        particle.Rotation += particle.Spin * seconds;
    }
    // Removed before new ones are emitted, so those start at age 0 and are not moved until the
    // next frame.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    m_Elapsed += seconds;
    m_Emitting = m_Emitting && (m_Loops || m_Elapsed <= m_EmitSeconds);
    if (m_Emitting) {
        float whole = 0;
        // The fraction carries over: a rate of 50 at 60 frames a second owes 0.83, then 1.67,
        // which emits one and keeps 0.67. After a long frame, no more are emitted than the longest
        // life could span.
        m_Owed = std::modf(m_Owed + m_Rate * std::min(seconds, m_Life.Y), &whole);
        Emit(static_cast<int>(whole));
    }
}

std::string ParticleSystem::PictureKey() const
{
    return m_Sprite;
}

RasterLane ParticleSystem::LaneOfPicture() const
{
    return {.Group = SpriteFile(m_Sprite)};
}

std::function<Bitmap()> ParticleSystem::Rasteriser(Vec2, Vec2 pixels, float) const
{
    return SpriteRasteriser(m_Sprite, pixels);
}

void ParticleSystem::Begin()
{
    m_Emitting = true;
    m_Elapsed = 0;
    // Movement from before the start must not shift the first particles.
    if (m_Trails)
        m_LastScreenPosition = Object().ScreenPosition();
    Emit(m_Burst);
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) {
        // A heading of 0 points up and 90 to the right, since y grows downwards.
        const float heading = Radians(Pick(m_Angle));
        // On an object of 100 by 40, particles start within 50 and 20 of its origin. The list of
        // colours must not be empty. Without spin they also start unturned.
        m_Particles.push_back({
            .Position = Object().Size() * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .Velocity = Vec2{std::sin(heading), -std::cos(heading)} * Pick(m_Speed),
            .Tint = m_Colors[m_Random.Range(0, static_cast<int>(m_Colors.size()))],
            .Scale = Pick(m_ParticleSize) / m_ParticleSize.Y,
            .Rotation = m_Spin == Vec2{} ? 0 : Pick({0, 360}),
            .Spin = Pick(m_Spin),
            .Life = Pick(m_Life),
        });
    }
}

} // namespace Keel
