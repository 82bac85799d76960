// Draws the engine's scenes with an SDL renderer, and only when they look different from the last time.
// Offscreen does so into memory, for pictures and measurements without a display.
#pragma once

#include "engine/render/DisplayFacts.h"
#include "engine/render/Painter.h"

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace Keel {

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    // What SDL says of the renderer. The display's density is the window's to tell.
    const DisplayFacts& Facts() const { return m_Facts; }

    // Whether anything was drawn. The screen's top left lies at `corner` of the target, and the rest is black.
    bool Draw(Vec2 corner = {});

    // The target lost its picture, or the graphics card its textures: the next frame is drawn afresh.
    void ForgetFrame() { m_Shown.reset(); }
    void ForgetTextures();

    const std::vector<DrawCommand>& LastCommands() const { return *m_Shown; }

private:
    void Record();
    // Within the part of the target, if one is given.
    void Execute(const DrawCommand& command, Vec2 corner, const SDL_Rect* part = nullptr);

    SDL_Renderer* m_Renderer;
    DisplayFacts m_Facts;
    bool m_Software = false;
    TextureCache m_Textures;
    std::vector<DrawCommand> m_Commands;
    std::optional<std::vector<DrawCommand>> m_Shown;
};

class Offscreen {
public:
    explicit Offscreen(Vec2 size);

    bool Draw() { return m_Renderer.Draw(); }
    Color PixelAt(Vec2 position) const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    SDL_Renderer* Target() const { return m_Target.get(); }
    Renderer& GetRenderer() { return m_Renderer; }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_Surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Target;
    Renderer m_Renderer;
};

} // namespace Keel
