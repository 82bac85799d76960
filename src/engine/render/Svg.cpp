#include "engine/render/Svg.h"

#include "engine/Engine.h"
#include "engine/render/Sketch.h"
#include "engine/scene/Assets.h"

#include <librsvg/rsvg.h>

#include <map>
#include <mutex>
#include <vector>

namespace Keel {
namespace {

constexpr float kClearRim = 2;
// How far, in pixels, a flattened curve of a backdrop may stray from the true one.
constexpr double kBackdropTolerance = 0.5;

// A parsed file draws on one thread at a time, so a file drawn on several at once is parsed again for each.
struct Documents {
    std::mutex Lock;
    std::map<std::string, std::vector<Owned<RsvgHandle, g_object_unref>>> Idle;
};

[[noreturn]] void ThrowSvgError(const std::string& file, GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw AssetError(file + ": " + (error ? error->message : "cannot be drawn"));
}

// A parsed file for this thread alone, until it is given back.
class Document {
public:
    Document(Documents& documents, const std::string& file, const std::filesystem::path& located)
        : m_File(file)
        , m_Documents(documents)
    {
        {
            const std::lock_guard lock(m_Documents.Lock);
            if (auto& idle = m_Documents.Idle[file]; !idle.empty()) {
                m_Handle = std::move(idle.back());
                idle.pop_back();
                return;
            }
        }
        const std::string text = ReadAssetFile(located);
        GError* error = nullptr;
        m_Handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        if (!m_Handle)
            ThrowSvgError(file, error);
    }

    ~Document()
    {
        const std::lock_guard lock(m_Documents.Lock);
        m_Documents.Idle[m_File].push_back(std::move(m_Handle));
    }

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    RsvgHandle* Get() const { return m_Handle.get(); }

private:
    std::string m_File;
    Documents& m_Documents;
    Owned<RsvgHandle, g_object_unref> m_Handle;
};

Vec2 ViewBoxSize(RsvgHandle* document, const std::string& file)
{
    gboolean hasViewBox = FALSE;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0)
        throw AssetError(file + ": needs a viewBox");
    return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

Vec2 ScaleFor(SpriteFit fit, Vec2 art, Vec2 box)
{
    const Vec2 stretch{box.X / art.X, box.Y / art.Y};
    const float even = fit == SpriteFit::Cover ? std::max(stretch.X, stretch.Y) : std::min(stretch.X, stretch.Y);
    return fit == SpriteFit::Stretch ? stretch : Vec2{even, even};
}

Bitmap Rasterise(RsvgHandle* document, const std::string& file, const std::string& sprite, Vec2 pixels, SpriteFit fit,
                 float cornerRadius)
{
    const size_t hash = sprite.find('#');
    const Vec2 art = ViewBoxSize(document, file);
    const Vec2 scale = ScaleFor(fit, art, pixels);
    const Rect drawn = Rect::Around(pixels / 2, art * scale);
    const Rect visible = drawn.Intersection({0, 0, pixels.X, pixels.Y});

    // A clear rim lets filtering smooth the edges of a sprite that turns or glides. A backdrop does neither, and is
    // drawn much faster without one, and with its many curves flattened a little more coarsely than a card's.
    const bool backdrop = fit == SpriteFit::Cover;
    const float rim = backdrop ? 0 : kClearRim;
    Sketch sketch(pixels, visible.Inset({-rim, -rim, -rim, -rim}));
    cairo_t* context = sketch.Context();
    if (backdrop)
        cairo_set_tolerance(context, kBackdropTolerance);
    // Rounded corners cut the finished picture: a curved clip would make every stroke of the art go through a mask.
    if (cornerRadius > 0)
        cairo_push_group(context);
    cairo_save(context);
    cairo_translate(context, drawn.X, drawn.Y);
    cairo_scale(context, scale.X, scale.Y);

    const RsvgRectangle viewport{0, 0, art.X, art.Y};
    const char* group = hash == std::string::npos ? nullptr : &sprite[hash];
    if (GError* error = nullptr; !rsvg_handle_render_layer(document, context, group, &viewport, &error))
        ThrowSvgError(sprite, error);
    cairo_restore(context);
    if (cornerRadius > 0) {
        cairo_pop_group_to_source(context);
        cairo_new_path(context);
        sketch.AddRoundedBox(visible, cornerRadius);
        cairo_fill(context);
    }
    return sketch.Finish();
}

} // namespace

std::string SpriteFile(const std::string& sprite)
{
    return sprite.substr(0, sprite.find('#')) + ".svg";
}

std::function<Bitmap()> SpriteRasteriser(std::string sprite, Vec2 pixels, SpriteFit fit, float cornerRadius)
{
    Engine& engine = Engine::Current();
    std::string file = SpriteFile(sprite);
    std::filesystem::path located = engine.GetAssets().Locate(file);
    return [&documents = engine.Slot<Documents>(), file = std::move(file), located = std::move(located),
            sprite = std::move(sprite), pixels, fit, cornerRadius] {
        const Document parsed(documents, file, located);
        return Rasterise(parsed.Get(), file, sprite, pixels, fit, cornerRadius);
    };
}

Bitmap RasteriseSprite(const std::string& sprite, Vec2 pixels, SpriteFit fit, float cornerRadius)
{
    return SpriteRasteriser(sprite, pixels, fit, cornerRadius)();
}

} // namespace Keel
