/*
 * Turns requests for pictures into SDL textures in stages. Get files an unseen key as a pending
 * job with an empty Texture. Settle runs Prepare for the jobs on workers, where only bitmaps are
 * touched, and passes the results to Install on its own thread, where the SDL calls are made.
 * EndFrame then evicts by pixel count. m_Pending holds bare pointers into m_Textures, so Settle
 * must run between Get and EndFrame.
 */
#include "engine/render/Texture.h"

#include "engine/base/Workers.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <stdexcept>

namespace Keel {
namespace {

constexpr uint32_t kAlphaMask = 0xFF000000;
// Pictures of one group that are made one after another, on one thread. More go to another thread, which has its
// own copy of what they share: parsing a file again costs about as much as drawing two of its sprites.
constexpr size_t kLaneLength = 2;

// The factor that takes a premultiplied channel back to a straight one, in sixteenths of a bit, for each alpha.
const std::array<uint32_t, 256>& StraighteningFactors()
{
    // Several workers may ask at once; a function-local static is built once, and the others wait
    // for it.
    static const std::array<uint32_t, 256> factors = [] {
        std::array<uint32_t, 256> all{};
        // Starts at 1 to avoid dividing by zero; entry 0 stays 0 and is never read, as
        // Unpremultiply skips clear pixels.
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
            // At alpha 128 the factor is 130560, so a channel of 64 becomes (64 * 130560 + 32768)
            // >> 16 = 128. The largest product, 255 * 16711680, still fits in 32 bits. The cap
            // keeps a channel greater than its alpha from spilling into the next one.
            return std::min<uint32_t>(255, ((pixel >> shift & 0xFF) * factor + 0x8000) >> 16) << shift;
        };
        pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
    }

    const auto width = static_cast<size_t>(bitmap.Width);
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] & kAlphaMask)
            continue;
        // At the picture's start the subtractions wrap to huge values, which the size test
        // rejects. The last visible neighbour wins. A filled pixel keeps alpha 0, so colour
        // spreads by one pixel only.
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

struct TextureCache::Prepared {
    Bitmap Picture;
    bool Opaque = false;
    std::exception_ptr Error;
};

// Touches no member of the cache, so workers can run it side by side. An exception is stored
// rather than thrown, to reach Settle's caller from another thread.
TextureCache::Prepared TextureCache::Prepare(const std::function<Bitmap()>& rasterise)
{
    Prepared prepared;
    try {
        prepared.Picture = rasterise();
        prepared.Opaque =
            std::ranges::all_of(prepared.Picture.Pixels, [](uint32_t pixel) { return pixel >= kAlphaMask; });
        if (!prepared.Opaque)
            Unpremultiply(prepared.Picture);
    } catch (...) {
        prepared.Error = std::current_exception();
    }
    return prepared;
}

SoftwarePainter::Picture Texture::SoftwarePicture() const
{
    // Locked once; later calls reuse the pointer. The texture must be settled first, as a pending
    // one has no handle to lock.
    if (!m_SoftwarePixels) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_Handle, nullptr, &pixels, &pitch) != 0)
            throw std::runtime_error(std::string("Cannot read a texture: ") + SDL_GetError());
        SDL_UnlockTexture(m_Handle);
        m_SoftwarePixels = static_cast<const uint32_t*>(pixels);
        // SDL gives the pitch in bytes, the painter counts pixels of four bytes: 400 becomes 100.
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
    if (m_Handle)
        SDL_DestroyTexture(m_Handle);
}

// For a known key `rasterise` is ignored, so the key must tell apart everything that changes the
// picture. The reference survives rehashing, as the map holds pointers, but not eviction, a failed
// Settle or Clear.
Texture& TextureCache::Get(const std::string& key, std::function<Bitmap()> rasterise, RasterLane lane)
{
    auto found = m_Textures.find(key);
    if (found == m_Textures.end()) {
        found = m_Textures.emplace(key, std::make_unique<Texture>(m_NextId++)).first;
        m_Pending.push_back({key, found->second.get(), std::move(rasterise), std::move(lane)});
    }
    return *found->second;
}

std::vector<std::exception_ptr> TextureCache::Settle()
{
    std::vector<Workers::Lane> lanes;
    std::map<std::string, size_t> groups;
    for (size_t job = 0; job < m_Pending.size(); ++job) {
        const std::string& group = m_Pending[job].Lane.Group;
        auto [lane, added] = groups.emplace(group, lanes.size());
        // `added` is tested before the lane is indexed, because a new group's index is one past
        // the end. Five jobs of one group make lanes of 2, 2 and 1.
        if (group.empty() || added || lanes[lane->second].size() == kLaneLength) {
            lane->second = lanes.size();
            lanes.emplace_back();
        }
        lanes[lane->second].push_back(job);
    }

    // The main thread makes the textures of those that are ready, in order, while it waits for the rest.
    std::vector<Prepared> prepared(m_Pending.size());
    const std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[m_Pending.size()] {});
    std::vector<std::exception_ptr> errors;
    size_t made = 0;
    const auto makeReady = [&] {
        // Stops at the first unfinished job, even if later ones are done, which keeps the order.
        // The acquire pairs with the worker's release, so the whole Prepared is visible here.
        for (; made < m_Pending.size() && done[made].load(std::memory_order_acquire); ++made) {
            if (std::exception_ptr error = Install(m_Pending[made], std::move(prepared[made]))) {
                errors.push_back(std::move(error));
                // Forgetting the key lets a later Get try again.
                m_Textures.erase(m_Pending[made].Key);
            }
        }
    };
    Workers::Shared().RunAll(
        lanes,
        [&](size_t job) {
            // Workers read m_Pending without a lock, so `rasterise` must not call Get, which could
            // reallocate it.
            prepared[job] = Prepare(m_Pending[job].Rasterise);
            done[job].store(true, std::memory_order_release);
        },
        makeReady);
    // Picks up jobs that finished after the last call made during the wait.
    makeReady();
    m_Pending.clear();
    return errors;
}

std::exception_ptr TextureCache::Install(const Pending& pending, Prepared prepared)
{
    if (prepared.Error)
        return prepared.Error;
    Texture& texture = *pending.Picture;
    const Bitmap& bitmap = prepared.Picture;
    texture.m_Area = {bitmap.Corner.X, bitmap.Corner.Y, static_cast<float>(bitmap.Width),
                      static_cast<float>(bitmap.Height)};
    texture.m_Opaque = prepared.Opaque;
    texture.m_Handle =
        SDL_CreateTexture(m_Renderer, texture.m_Opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STREAMING, bitmap.Width, bitmap.Height);
    if (!texture.m_Handle)
        return std::make_exception_ptr(std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError()));
    SDL_UpdateTexture(texture.m_Handle, nullptr, bitmap.Pixels.data(), bitmap.Width * 4);
    SDL_SetTextureScaleMode(texture.m_Handle, SDL_ScaleModeLinear);
    // Counted only once the texture exists, so a failed one, which Settle erases, leaves the total
    // right.
    m_Pixels += PixelsOf(texture);
    return nullptr;
}

void TextureCache::EndFrame(size_t pixelBudget)
{
    while (m_Pixels > pixelBudget) {
        const auto stalest =
            std::ranges::min_element(m_Textures, {}, [](const auto& entry) { return entry.second->m_LastUse; });
        // If even the stalest was used in this frame, all were, and the total may stay over
        // budget.
        if (stalest->second->m_LastUse == m_Frame)
            break;
        m_Pixels -= PixelsOf(*stalest->second);
        m_Textures.erase(stalest);
    }
    // MarkUsed stamps the current number, so marks for a frame must come before this.
    ++m_Frame;
}

void TextureCache::Clear()
{
    m_Pending.clear();
    m_Textures.clear();
    m_Pixels = 0;
}

} // namespace Keel
