#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Keel {
namespace {

constexpr uint32_t kAlphaMask = 0xFF000000;

// The factor that takes a premultiplied channel back to a straight one, in sixteenths of a bit, for each alpha.
const std::array<uint32_t, 256>& StraighteningFactors()
{
    static const std::array<uint32_t, 256> factors = [] {
        std::array<uint32_t, 256> all{};
        for (uint32_t alpha = 1; alpha < all.size(); ++alpha)
            all[alpha] = (255 << 16) / alpha;
        return all;
    }();
    return factors;
}

// The software renderer blends only straight alpha. Filtering then mixes in the colour of clear pixels, so those take
// a neighbour's colour; black would draw a dark fringe around everything in motion.
void Unpremultiply(Bitmap& bitmap)
{
    std::vector<uint32_t>& pixels = bitmap.Pixels;
    const std::array<uint32_t, 256>& factors = StraighteningFactors();
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        const uint32_t factor = factors[alpha];
        const auto straight = [&](int shift) {
            return std::min<uint32_t>(255, ((pixel >> shift & 0xFF) * factor + 0x8000) >> 16) << shift;
        };
        pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
    }

    const auto width = static_cast<size_t>(bitmap.Width);
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] & kAlphaMask)
            continue;
        for (const size_t neighbour : {i - 1, i + 1, i - width, i + width}) {
            if (neighbour < pixels.size() && pixels[neighbour] & kAlphaMask)
                pixels[i] = pixels[neighbour] & ~kAlphaMask;
        }
    }
}

size_t PixelsOf(const Texture& texture)
{
    return static_cast<size_t>(texture.Area().Width * texture.Area().Height);
}

} // namespace

Texture::Texture(SDL_Renderer* renderer, Bitmap bitmap, uint64_t id)
    : m_Id(id)
    , m_Area{bitmap.Corner.X, bitmap.Corner.Y, static_cast<float>(bitmap.Width), static_cast<float>(bitmap.Height)}
    , m_Opaque(std::ranges::all_of(bitmap.Pixels, [](uint32_t pixel) { return pixel >= kAlphaMask; }))
{
    m_Handle = SDL_CreateTexture(renderer, m_Opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STREAMING, bitmap.Width, bitmap.Height);
    if (!m_Handle)
        throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    if (!m_Opaque)
        Unpremultiply(bitmap);
    SDL_UpdateTexture(m_Handle, nullptr, bitmap.Pixels.data(), bitmap.Width * 4);
    SDL_SetTextureScaleMode(m_Handle, SDL_ScaleModeLinear);
}

SoftwarePainter::Picture Texture::SoftwarePicture() const
{
    if (!m_SoftwarePixels) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_Handle, nullptr, &pixels, &pitch) != 0)
            throw std::runtime_error(std::string("Cannot read a texture: ") + SDL_GetError());
        SDL_UnlockTexture(m_Handle);
        m_SoftwarePixels = static_cast<const uint32_t*>(pixels);
        m_SoftwarePitch = pitch / 4;
    }
    return {
        .Pixels = m_SoftwarePixels,
        .Width = static_cast<int>(m_Area.Width),
        .Height = static_cast<int>(m_Area.Height),
        .Pitch = m_SoftwarePitch,
        .HasAlpha = !m_Opaque,
    };
}

Texture::~Texture()
{
    SDL_DestroyTexture(m_Handle);
}

Texture& TextureCache::Get(const std::string& key, const std::function<Bitmap()>& rasterise)
{
    auto found = m_Textures.find(key);
    if (found == m_Textures.end()) {
        found = m_Textures.emplace(key, std::make_unique<Texture>(m_Renderer, rasterise(), m_NextId++)).first;
        m_Pixels += PixelsOf(*found->second);
    }
    return *found->second;
}

void TextureCache::EndFrame(size_t pixelBudget)
{
    while (m_Pixels > pixelBudget) {
        const auto stalest =
            std::ranges::min_element(m_Textures, {}, [](const auto& entry) { return entry.second->m_LastUse; });
        if (stalest->second->m_LastUse == m_Frame)
            break;
        m_Pixels -= PixelsOf(*stalest->second);
        m_Textures.erase(stalest);
    }
    ++m_Frame;
}

void TextureCache::Clear()
{
    m_Textures.clear();
    m_Pixels = 0;
}

} // namespace Keel
