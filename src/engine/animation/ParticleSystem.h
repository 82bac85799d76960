// Throws copies of one sprite from its object's box: a burst when it starts, then a steady stream for its duration.
// It draws its chance from a generator of its own, so effects never change the course of a game.
#pragma once

#include "engine/base/Random.h"
#include "engine/render/Graphic.h"

#include <string>
#include <vector>

namespace Keel {

class ParticleSystem : public Graphic {
public:
    // Play and Stop also reach the systems below this one. Stopping ends the emission; Clear removes the particles.
    void Play();
    void Stop();
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

    // From Play until the last particle can be gone.
    float Duration() const { return m_EmitSeconds + m_Life.Y; }

    void SetSprite(std::string sprite);
    void SetColors(std::vector<Color> colors) { m_Colors = std::move(colors); }

    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        Color Tint;
        float Scale = 1;
        float Rotation = 0;
        float Spin = 0;
        float Age = 0;
        float Life = 1;
    };

    void Configure(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    std::string PictureKey() const override;
    std::function<Bitmap()> Rasteriser(Vec2 size, Vec2 pixels, float pixelsPerUnit) const override;
    RasterLane LaneOfPicture() const override;

    void Begin();
    void Emit(int count);
    float Pick(Vec2 range) { return Lerp(range.X, range.Y, m_Random.Range(0.f, 1.f)); }

    // The ranges run from X to Y.
    std::string m_Sprite;
    std::vector<Color> m_Colors{kWhite};
    Vec2 m_Life{1, 1};
    Vec2 m_Speed;
    Vec2 m_Angle{0, 360};
    Vec2 m_Spin;
    Vec2 m_ParticleSize{1, 1};
    float m_EndScale = 1;
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_Rate = 0;
    float m_EmitSeconds = 0;
    int m_Burst = 0;
    bool m_Loops = false;
    bool m_Autoplays = false;
    bool m_Trails = false;

    Random m_Random{0};
    std::vector<Particle> m_Particles;
    Vec2 m_LastScreenPosition;
    float m_Elapsed = 0;
    float m_Owed = 0;
    bool m_Emitting = false;
};

} // namespace Keel
