// The small geometry and colour values that the whole engine shares.
// Rectangles and transforms use screen directions: x to the right, y downwards, angles clockwise in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Keel {

struct Vec2 {
    float X = 0;
    float Y = 0;

    float Length() const { return std::hypot(X, Y); }

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {X * factors.X, Y * factors.Y}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

constexpr float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

// Distances inwards from the four edges of a box.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size)
    {
        return {centre.X - size.X / 2, centre.Y - size.Y / 2, size.X, size.Y};
    }

    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr Vec2 Corner() const { return {X, Y}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Centre() const { return Corner() + Size() / 2; }
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X < Right() && p.Y >= Y && p.Y < Bottom(); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    constexpr Rect Intersection(const Rect& other) const
    {
        const float left = std::max(X, other.X);
        const float top = std::max(Y, other.Y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }

    constexpr Rect Inset(const Insets& by) const
    {
        return {X + by.Left, Y + by.Top, std::max(0.f, Width - by.Total().X), std::max(0.f, Height - by.Total().Y)};
    }

    constexpr bool operator==(const Rect&) const = default;
};

// Channels from 0 to 1, alpha not premultiplied.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A band of colour along an edge: a border, an outline, a shadow.
struct Band {
    float Width = 0;
    Color Tint = kClear;
};

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from * (1 - t) + to * t;
}

// An affine map, given as where the two axes and the origin end up.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1})
    {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        return {turn * scale.X, Vec2{-turn.Y, turn.X} * scale.Y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
    constexpr Vec2 Apply(Vec2 point) const { return Direction(point) + Origin; }
    constexpr float Determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }

    // The point that maps to the given one. A map scaled to nothing answers the origin.
    constexpr Vec2 Unapply(Vec2 point) const
    {
        if (Determinant() == 0)
            return {};
        const Vec2 p = point - Origin;
        return Vec2{p.X * AxisY.Y - p.Y * AxisY.X, p.Y * AxisX.X - p.X * AxisX.Y} / Determinant();
    }

    // The upright rectangle around the image of a box that is centred on the origin.
    Rect Bounds(Vec2 size) const
    {
        return Rect::Around(Origin, {std::abs(AxisX.X) * size.X + std::abs(AxisY.X) * size.Y,
                                     std::abs(AxisX.Y) * size.X + std::abs(AxisY.Y) * size.Y});
    }

    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Apply(inner.Origin)};
    }
};

} // namespace Keel
