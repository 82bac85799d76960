// Rasterised pictures on the renderer's side, and the cache that shares them by key and drops the stale ones.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SoftwarePainter.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Keel {

class Texture final : public Referable {
public:
    Texture(SDL_Renderer* renderer, Bitmap bitmap, uint64_t id);
    ~Texture();

    SDL_Texture* Handle() const { return m_Handle; }
    // Never reused, unlike an address.
    uint64_t Id() const { return m_Id; }
    // In pixels, around the centre of the box it was made for.
    const Rect& Area() const { return m_Area; }
    bool IsOpaque() const { return m_Opaque; }
    // The pixels as a software renderer keeps them, which stay where they are for the texture's life.
    SoftwarePainter::Picture SoftwarePicture() const;

private:
    friend class TextureCache;

    SDL_Texture* m_Handle;
    uint64_t m_Id;
    Rect m_Area;
    bool m_Opaque;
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

    Texture& Get(const std::string& key, const std::function<Bitmap()>& rasterise);
    void MarkUsed(Texture& texture) const { texture.m_LastUse = m_Frame; }

    // Drops the pictures longest unseen while there are more pixels than that. Those of this frame stay.
    void EndFrame(size_t pixelBudget);
    void Clear();

private:
    SDL_Renderer* m_Renderer;
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_Textures;
    size_t m_Pixels = 0;
    uint64_t m_Frame = 1;
    uint64_t m_NextId = 1;
};

} // namespace Keel
