// Rasterised pictures on the renderer's side, and the cache that shares them by key and drops the stale ones.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SoftwarePainter.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Keel {

// Which pictures are better rasterised on one thread, one after another.
struct RasterLane {
    // Those of one file share its parsed copy, for one. Alone when empty.
    std::string Group;
};

class Texture final : public Referable {
public:
    explicit Texture(uint64_t id)
        : m_Id(id)
    {
    }
    ~Texture();

    SDL_Texture* Handle() const { return m_Handle; }
    // Never reused, unlike an address.
    uint64_t Id() const { return m_Id; }
    // Asked for in this frame and not yet rasterised: it has neither an area nor pixels until the frame is recorded.
    bool IsPending() const { return !m_Handle; }
    // In pixels, around the centre of the box it was made for.
    const Rect& Area() const { return m_Area; }
    bool IsOpaque() const { return m_Opaque; }
    // The pixels as a software renderer keeps them, which stay where they are for the texture's life.
    SoftwarePainter::Picture SoftwarePicture() const;

private:
    friend class TextureCache;

    SDL_Texture* m_Handle = nullptr;
    uint64_t m_Id;
    Rect m_Area;
    bool m_Opaque = false;
    uint64_t m_LastUse = 0;
    mutable const uint32_t* m_SoftwarePixels = nullptr;
    mutable int m_SoftwarePitch = 0;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer)
        : m_Renderer(renderer)
    {
    }

    // A picture not seen before stays pending until Settle, which rasterises all of them at once.
    Texture& Get(const std::string& key, std::function<Bitmap()> rasterise, RasterLane lane = {});
    void MarkUsed(Texture& texture) const { texture.m_LastUse = m_Frame; }

    // Rasterises the pending pictures side by side and makes their textures in the order they were asked for, so the
    // outcome never depends on which thread finished first. Those that failed are dropped, and their errors handed
    // back in that same order.
    std::vector<std::exception_ptr> Settle();

    // Drops the pictures longest unseen while there are more pixels than that. Those of this frame stay.
    void EndFrame(size_t pixelBudget);
    void Clear();

private:
    // What a worker makes of a picture, ready to be copied into a texture.
    struct Prepared;

    struct Pending {
        std::string Key;
        Texture* Picture;
        std::function<Bitmap()> Rasterise;
        RasterLane Lane;
    };

    static Prepared Prepare(const std::function<Bitmap()>& rasterise);
    // Makes the texture of a picture that is ready, or answers why it cannot.
    std::exception_ptr Install(const Pending& pending, Prepared prepared);

    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_Textures;
    std::vector<Pending> m_Pending;
    size_t m_Pixels = 0;
    uint64_t m_Frame = 1;
    uint64_t m_NextId = 1;
};

} // namespace Keel
