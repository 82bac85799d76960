#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sketch.h"
#include "engine/render/SoftwarePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace Keel {
namespace {

// The cache keeps this many screens' worth of pictures.
constexpr float kCachedScreens = 8;
// A change that covers more of the screen than this is drawn as a whole frame.
constexpr float kLargestPart = 0.5f;

Uint8 ToByte(float channel)
{
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

// Pixels far beyond any screen are held this far off, which leaves an int room for a size and for sums of them.
constexpr float kFarthest = 1 << 28;

// A whole number of pixels, as SDL takes them.
int Held(float pixels)
{
    return std::isnan(pixels) ? 0 : static_cast<int>(std::clamp(pixels, -kFarthest, kFarthest));
}

SDL_Rect ToSdl(const Rect& area, Vec2 corner)
{
    // A corner that is held takes its size to the far edge, also held, which is as far as any screen needs.
    const auto span = [](float start, float size) {
        const int first = Held(std::round(start));
        return std::pair{first,
                         std::abs(start) < kFarthest ? Held(std::round(size)) : Held(std::round(start + size)) - first};
    };
    const auto [x, width] = span(area.X + corner.X, area.Width);
    const auto [y, height] = span(area.Y + corner.Y, area.Height);
    return {x, y, width, height};
}

// The pixels that the command may touch, with one more all round for what a filter spreads.
SDL_Rect Reach(const DrawCommand& command, Vec2 corner)
{
    Rect area = command.Area;
    if (command.Degrees != 0) {
        // SDL turns a picture about the middle of its rectangle.
        const float radians = command.Degrees * std::numbers::pi_v<float> / 180;
        const float width = std::abs(area.Width * std::cos(radians)) + std::abs(area.Height * std::sin(radians));
        const float height = std::abs(area.Width * std::sin(radians)) + std::abs(area.Height * std::cos(radians));
        area = {area.X + (area.Width - width) / 2, area.Y + (area.Height - height) / 2, width, height};
    }
    const int left = Held(std::floor(area.X + corner.X)) - 1;
    const int top = Held(std::floor(area.Y + corner.Y)) - 1;
    const SDL_Rect bounds{left, top, Held(std::ceil(area.X + corner.X + area.Width)) + 1 - left,
                          Held(std::ceil(area.Y + corner.Y + area.Height)) + 1 - top};
    const SDL_Rect clip = ToSdl(command.Clip, corner);
    SDL_Rect reach{};
    SDL_IntersectRect(&bounds, &clip, &reach);
    return reach;
}

// Where two lists of the same commands differ, when they differ in little: then only that part need be drawn again.
std::optional<SDL_Rect> Changed(std::span<const DrawCommand> shown, std::span<const DrawCommand> wanted, Vec2 corner,
                                Vec2 screen)
{
    if (shown.size() != wanted.size())
        return std::nullopt;
    SDL_Rect changed{};
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == wanted[i])
            continue;
        for (const SDL_Rect& reach : {Reach(shown[i], corner), Reach(wanted[i], corner)}) {
            if (SDL_RectEmpty(&changed))
                changed = reach;
            else if (!SDL_RectEmpty(&reach))
                SDL_UnionRect(&changed, &reach, &changed);
        }
    }
    const float share = static_cast<float>(changed.w) * static_cast<float>(changed.h) / (screen.X * screen.Y);
    return share < kLargestPart ? std::optional(changed) : std::nullopt;
}

bool HidesAll(const DrawCommand& command, const Rect& screen)
{
    return command.Tint.A >= 1 && command.Degrees == 0 && (!command.Picture || command.Picture->IsOpaque())
           && command.Area.Intersection(command.Clip) == screen;
}

// An opaque picture drawn upright and in full is copied over what lies under it.
bool Blends(const DrawCommand& command)
{
    return !(command.Picture->IsOpaque() && command.Tint.A >= 1 && command.Degrees == 0);
}

SoftwarePainter::Box ToBox(const SDL_Rect& rect)
{
    return {rect.x, rect.y, rect.w, rect.h};
}

DisplayFacts DescribeRenderer(const SDL_RendererInfo& info)
{
    DisplayFacts facts{
        .RendererName = info.name,
        // SDL takes a texture of any size on every renderer, and pads it where the card cannot.
        .TexturesOfAnySize = true,
        .RendersToTextures = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0,
    };
    // A renderer without a limit of its own, such as the software one, names none.
    if (const int side = std::min(info.max_texture_width, info.max_texture_height); side > 0)
        facts.MaxTextureSize = side;
    return facts;
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* pixels)
    : m_Renderer(renderer)
    , m_Textures(renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
    m_Facts = DescribeRenderer(info);
    m_Software = info.flags & SDL_RENDERER_SOFTWARE;
    DrawInto(pixels);
}

void Renderer::DrawInto(SDL_Surface* pixels)
{
    if (!m_Software || (pixels && pixels->format->format != SDL_PIXELFORMAT_RGB888))
        pixels = nullptr;
    const SoftwarePainter::Target target = pixels ? SoftwarePainter::Target{static_cast<uint32_t*>(pixels->pixels),
                                                                            pixels->w, pixels->h, pixels->pitch / 4}
                                                  : SoftwarePainter::Target{};
    // A surface made anew may lie where the last one did, with other pixels.
    if (pixels == m_Pixels && target == m_Canvas)
        return;
    m_Pixels = pixels;
    m_Canvas = target;
    m_Painter.reset();
    ForgetFrame();
    if (m_Pixels)
        m_Painter.emplace(target);
}

bool Renderer::Draw(Vec2 corner)
{
    Record();
    if (m_Shown == m_Commands)
        return false;

    // Whatever lies under a picture that covers the screen need not be drawn.
    const Vec2 screen = Engine::Current().ScreenSize();
    const auto cover = std::find_if(m_Commands.rbegin(), m_Commands.rend(), [screen](const DrawCommand& command) {
        return HidesAll(command, {0, 0, screen.X, screen.Y});
    });
    const bool covered = cover != m_Commands.rend();
    const size_t first = covered ? static_cast<size_t>(m_Commands.rend() - cover) - 1 : 0;
    const size_t shared =
        m_Shown ? static_cast<size_t>(std::ranges::mismatch(*m_Shown, m_Commands).in2 - m_Commands.begin()) : 0;
    // The picture is kept where this frame parts from the last, as the next one will most likely part there too.
    if (m_Kept.Commands > shared || corner != m_ShownCorner)
        m_Kept.Commands = 0;

    // A picture that stays on the target from one frame to the next need change only where the frames differ, such as
    // a still table's clock.
    if (const std::optional<SDL_Rect> part =
            m_Software && m_Shown ? Changed(*m_Shown, m_Commands, corner, screen) : std::nullopt) {
        SDL_RenderSetClipRect(m_Renderer, &*part);
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(m_Renderer, &*part);
        for (size_t command = first; command < m_Commands.size(); ++command) {
            if (const SDL_Rect reach = Reach(m_Commands[command], corner); SDL_HasIntersection(&reach, &*part))
                Execute(m_Commands[command], corner, &*part);
        }
    } else {
        const size_t resumed = Resume(first, shared, corner);
        if (resumed == first && (!covered || !m_Software || corner != Vec2{})) {
            SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(m_Renderer);
        }
        for (size_t command = resumed; command < m_Commands.size(); ++command) {
            if (command == shared && shared > first && shared != m_Kept.Commands)
                Keep(shared);
            Execute(m_Commands[command], corner);
        }
    }
    SDL_RenderPresent(m_Renderer);

    m_Shown = m_Commands;
    m_ShownCorner = corner;
    m_Textures.EndFrame(static_cast<size_t>(screen.X * screen.Y * kCachedScreens));
    return true;
}

// The first command left to draw, when this frame shares its first commands with the last. The target still shows the
// last frame, and the picture that was kept shows the part it shared with the one before.
size_t Renderer::Resume(size_t first, size_t shared, Vec2 corner)
{
    if (!m_Pixels || !m_Shown || corner != m_ShownCorner)
        return first;
    if (shared == m_Shown->size() && shared > first)
        return shared;
    if (m_Kept.Commands <= first || m_Kept.Commands > shared)
        return first;
    std::ranges::copy(m_Kept.Pixels, static_cast<uint32_t*>(m_Pixels->pixels));
    return m_Kept.Commands;
}

void Renderer::Keep(size_t commands)
{
    if (!m_Pixels)
        return;
    SDL_RenderFlush(m_Renderer);
    const std::span pixels(static_cast<const uint32_t*>(m_Pixels->pixels),
                           static_cast<size_t>(m_Pixels->pitch / 4) * m_Pixels->h);
    m_Kept.Pixels.assign(pixels.begin(), pixels.end());
    m_Kept.Commands = commands;
}

void Renderer::ForgetFrame()
{
    m_Shown.reset();
    m_Kept = {};
}

void Renderer::ForgetTextures()
{
    ForgetFrame();
    m_Textures.Clear();
}

void Renderer::Record()
{
    Engine& engine = Engine::Current();
    m_Commands.clear();
    Painter painter(m_Textures, m_Commands);
    for (const Placement& placement : engine.GetScenes().Flatten()) {
        if (placement.Alpha <= 0)
            continue;
        painter.SetCurrent(placement);
        for (const auto& component : placement.Object->Components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsLive())
                engine.Guard([&] { graphic->Draw(painter); });
        }
    }
    for (const std::exception_ptr& error : m_Textures.Settle())
        engine.Guard([&] { std::rethrow_exception(error); });
    painter.PlacePending();
}

void Renderer::Execute(const DrawCommand& command, Vec2 corner, const SDL_Rect* part)
{
    SDL_Rect clip = ToSdl(command.Clip, corner);
    if (part && !SDL_IntersectRect(&clip, part, &clip))
        return;
    if (SDL_RectEmpty(&clip))
        return;
    const SDL_Rect whole = ToSdl(command.Area, corner);
    if (m_Painter && Paint(command, clip, whole))
        return;
    SDL_RenderSetClipRect(m_Renderer, &clip);

    const Color tint = command.Tint;
    if (!command.Picture) {
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_Renderer, ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A));
        SDL_RenderFillRect(m_Renderer, &whole);
        return;
    }

    SDL_Texture* texture = command.Picture->Handle();
    SDL_SetTextureBlendMode(texture, Blends(command) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, ToByte(tint.R), ToByte(tint.G), ToByte(tint.B));
    SDL_SetTextureAlphaMod(texture, ToByte(tint.A));

    // The software renderer knows no fractions of a pixel, and would cut them off where rounding is nearer.
    const SDL_RendererFlip flip = command.Mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const SDL_FRect exact{command.Area.X + corner.X, command.Area.Y + corner.Y, command.Area.Width,
                          command.Area.Height};
    if (m_Software)
        SDL_RenderCopyEx(m_Renderer, texture, nullptr, &whole, command.Degrees, nullptr, flip);
    else
        SDL_RenderCopyExF(m_Renderer, texture, nullptr, &exact, command.Degrees, nullptr, flip);
}

// Where the pixels are known, fills and copies are drawn into them by our own code, which gives the same bytes in far
// less time than SDL, above all for turned copies, for which SDL makes surfaces each time. False for what it leaves to
// SDL.
bool Renderer::Paint(const DrawCommand& command, const SDL_Rect& clip, const SDL_Rect& whole)
{
    // Whatever SDL still holds back must be in the pixels first.
    SDL_RenderFlush(m_Renderer);
    const Color tint = command.Tint;
    SoftwarePainter::Tint bytes{ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A)};
    if (!command.Picture) {
        m_Painter->Fill(ToBox(clip), ToBox(whole), bytes);
        return true;
    }
    bytes.Blend = Blends(command);
    return m_Painter->Copy(ToBox(clip), command.Picture->SoftwarePicture(), ToBox(whole), bytes, command.Degrees,
                           command.Mirrored);
}

Offscreen::Offscreen(Vec2 size)
    : m_Surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.X), static_cast<int>(size.Y), 32,
                                               SDL_PIXELFORMAT_RGB888),
                SDL_FreeSurface)
    , m_Target(SDL_CreateSoftwareRenderer(m_Surface.get()), SDL_DestroyRenderer)
    , m_Renderer(m_Target.get(), m_Surface.get())
{
}

std::span<const uint32_t> Offscreen::Pixels() const
{
    return {static_cast<const uint32_t*>(m_Surface->pixels), static_cast<size_t>(m_Surface->w) * m_Surface->h};
}

Vec2 Offscreen::Size() const
{
    return {static_cast<float>(m_Surface->w), static_cast<float>(m_Surface->h)};
}

Color Offscreen::PixelAt(Vec2 position) const
{
    const uint32_t pixel = Pixels()[static_cast<size_t>(position.Y) * m_Surface->w + static_cast<size_t>(position.X)];
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

void Offscreen::SavePng(const std::filesystem::path& file) const
{
    const Owned<cairo_surface_t, cairo_surface_destroy> image(
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(m_Surface->pixels), CAIRO_FORMAT_RGB24,
                                            m_Surface->w, m_Surface->h, m_Surface->pitch));
    if (cairo_surface_write_to_png(image.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Keel
