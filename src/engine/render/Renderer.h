// Draws the engine's scenes with an SDL renderer, and only when they look different from the last time.
// Offscreen does so into memory, for pictures and measurements without a display.
#pragma once

#include "engine/render/DisplayFacts.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwarePainter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace Keel {

class Renderer {
public:
    // When the pixels that a software renderer draws into are given, a frame starts from what it shares with the last.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);

    // What SDL says of the renderer. The display's density is the window's to tell.
    const DisplayFacts& Facts() const { return m_Facts; }

    // Whether anything was drawn. The screen's top left lies at `corner` of the target, and the rest is black.
    bool Draw(Vec2 corner = {});

    // The pixels of a software renderer's target, which a window makes anew when its size changes.
    void DrawInto(SDL_Surface* pixels);

    // The target lost its picture, or the graphics card its textures: the next frame is drawn afresh.
    void ForgetFrame();
    void ForgetTextures();

    const std::vector<DrawCommand>& LastCommands() const { return *m_Shown; }

private:
    // A copy of the picture as it stood after the first so many commands of the last frame.
    struct Kept {
        size_t Commands = 0;
        std::vector<uint32_t> Pixels;
    };

    void Record();
    // Within the part of the target, if one is given.
    void Execute(const DrawCommand& command, Vec2 corner, const SDL_Rect* part = nullptr);
    bool Paint(const DrawCommand& command, const SDL_Rect& clip, const SDL_Rect& whole);
    size_t Resume(size_t first, size_t shared, Vec2 corner);
    void Keep(size_t commands);

    SDL_Renderer* m_Renderer;
    SDL_Surface* m_Pixels = nullptr;
    SoftwarePainter::Target m_Canvas;
    DisplayFacts m_Facts;
    bool m_Software = false;
    TextureCache m_Textures;
    std::vector<DrawCommand> m_Commands;
    std::optional<std::vector<DrawCommand>> m_Shown;
    Vec2 m_ShownCorner;
    Kept m_Kept;
    // Draws into the pixels, where they are known.
    std::optional<SoftwarePainter> m_Painter;
};

class Offscreen {
public:
    explicit Offscreen(Vec2 size);

    bool Draw() { return m_Renderer.Draw(); }
    Color PixelAt(Vec2 position) const;
    // Row by row, as 0xXXRRGGBB.
    std::span<const uint32_t> Pixels() const;
    Vec2 Size() const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    SDL_Renderer* Target() const { return m_Target.get(); }
    SDL_Surface* Surface() const { return m_Surface.get(); }
    Renderer& GetRenderer() { return m_Renderer; }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_Surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Target;
    Renderer m_Renderer;
};

} // namespace Keel
