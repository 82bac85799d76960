// What a graphic draws with. It only writes down what is to be drawn, so that the renderer can compare one frame with
// the last and leave an unchanged one alone.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

#include <vector>

namespace Keel {

// Its every number is finite: the painter leaves out a command that has any other, which no renderer could draw.
struct DrawCommand {
    // Without a texture it is a plain upright rectangle.
    const Texture* Picture = nullptr;
    uint64_t PictureId = 0;
    Rect Area;
    Rect Clip;
    Color Tint;
    float Degrees = 0;
    bool Mirrored = false;

    bool operator==(const DrawCommand&) const = default;
};

class Painter {
public:
    // What stands still is put on whole pixels, to be sharp; what moves glides between them.
    enum class Motion { Still, Moving };

    Painter(TextureCache& textures, std::vector<DrawCommand>& commands)
        : m_Textures(textures)
        , m_Commands(commands)
    {
    }

    // The object being drawn.
    const Placement& Current() const { return *m_Current; }
    void SetCurrent(const Placement& placement) { m_Current = &placement; }

    TextureCache& Textures() { return m_Textures; }

    void Draw(Texture& picture, const Transform& toScreen, Color tint, Motion motion);
    // Fills the current object's box, which must be upright.
    void Fill(Color color);

    // Places the pictures that were pending once they are rasterised, and leaves out those that could not be.
    void PlacePending();

private:
    // Where a picture whose area is not yet known is to be drawn.
    struct Unplaced {
        size_t Command;
        Ref<Texture> Picture;
        Transform ToScreen;
        float PixelsPerUnit;
        Motion Movement;
    };

    static void Place(DrawCommand& command, const Texture& picture, const Transform& toScreen, float unit,
                      Motion motion);
    static bool IsVisible(const DrawCommand& command);
    void Add(DrawCommand command);

    TextureCache& m_Textures;
    std::vector<DrawCommand>& m_Commands;
    std::vector<Unplaced> m_Unplaced;
    const Placement* m_Current = nullptr;
};

} // namespace Keel
