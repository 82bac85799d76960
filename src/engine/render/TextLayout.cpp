#include "engine/render/TextLayout.h"

#include "engine/render/Markup.h"
#include "engine/render/Sketch.h"

#include <fontconfig/fontconfig.h>
// Needs the declarations above.
#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>

namespace Keel {
namespace {

// All lines are this high, whichever fallback font they use; some of those ask for twice the room.
constexpr float kLineHeight = 1.22f;
constexpr float kSmallestScale = 0.3f;
constexpr float kShrinkStep = 0.95f;
// Balanced lines are found to within this width, far less than any letter.
constexpr float kBalancingPrecision = 1;
constexpr float kFitTolerance = 0.5f;
constexpr std::string_view kRightToLeftOverride = "\u202E";

// Set once a thread has its own font map, which keeps the fonts that it found then.
std::atomic<bool> g_Shaping = false;

PangoFontMap* FontMapOfThisThread()
{
    g_Shaping = true;
    return pango_cairo_font_map_get_default();
}

// Text is laid out in the object's own units, unhinted, so that it breaks and fits alike at every screen size.
struct Shaper {
    Shaper()
        : Context(pango_font_map_create_context(FontMapOfThisThread()))
    {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(Context.get(), options.get());
        pango_context_set_round_glyph_positions(Context.get(), FALSE);
    }

    Owned<PangoContext, g_object_unref> Context;
};

Shaper& ShaperOfThisThread()
{
    thread_local Shaper shaper;
    return shaper;
}

int ToPango(float units)
{
    constexpr float kLargest = 1e6f;
    return static_cast<int>(std::min(units, kLargest) * PANGO_SCALE);
}

Rect FromPango(const PangoRectangle& r)
{
    const auto units = [](int value) { return static_cast<float>(value) / PANGO_SCALE; };
    return {units(r.x), units(r.y), units(r.width), units(r.height)};
}

TextAlign SideOf(const TextStyle& style)
{
    if (style.Align != TextAlign::Start)
        return style.Align;
    return style.RightToLeft ? TextAlign::Right : TextAlign::Left;
}

// A range of bytes that a line is not to break inside, and its width on one line.
struct Word {
    guint Start = 0;
    guint End = 0;
    float Width = 0;
};

enum class Letter { Other, Space, Digit, Closing, Han, Hiragana, Katakana, Hangul };

Letter LetterOf(gunichar c)
{
    // The mark that lengthens a vowel belongs to both kana.
    if (c == 0x30FC)
        return Letter::Katakana;
    if (g_unichar_isspace(c))
        return Letter::Space;
    if (g_unichar_isdigit(c))
        return Letter::Digit;
    if (g_unichar_type(c) == G_UNICODE_CLOSE_PUNCTUATION)
        return Letter::Closing;
    switch (g_unichar_get_script(c)) {
    case G_UNICODE_SCRIPT_HAN: return Letter::Han;
    case G_UNICODE_SCRIPT_HIRAGANA: return Letter::Hiragana;
    case G_UNICODE_SCRIPT_KATAKANA: return Letter::Katakana;
    case G_UNICODE_SCRIPT_HANGUL: return Letter::Hangul;
    default: return Letter::Other;
    }
}

bool IsIdeographic(Letter letter)
{
    return letter == Letter::Han || letter == Letter::Hiragana || letter == Letter::Katakana;
}

// Where the words of Chinese and Japanese meet, which the word iterator finds with its dictionary.
std::vector<int> WordBoundaries(std::string_view text)
{
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    std::vector<int> boundaries;
    UErrorCode status = U_ZERO_ERROR;
    const Owned<UText, utext_close> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    if (!words || U_FAILURE(status))
        return boundaries;
    words->setText(utf8.get(), status);
    for (int at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        boundaries.push_back(at);
    return boundaries;
}

// Readers expect a line to break between words, though the rules of each script allow a break between any two
// letters of Chinese, Japanese and Korean. Korean is written with spaces, and a word that holds Hangul is kept whole.
// Chinese and Japanese keep each word whole, a number with the counter after it, and Han words of one letter that
// follow one another, which the dictionary leaves where it lacks a word of the game; Japanese also keeps the kana that
// follow a word or a closing bracket, its endings and particles, and the loanwords written in katakana one after
// another, with it.
std::vector<Word> WholeWords(std::string_view text)
{
    std::vector<Word> words;
    std::vector<int> boundaries;
    const auto keep = [&](const char* start, const char* end) {
        if (g_utf8_next_char(start) < end)
            words.push_back({static_cast<guint>(start - text.data()), static_cast<guint>(end - text.data())});
    };
    const char* const end = text.data() + text.size();
    const char* korean = text.data();
    bool hangul = false;
    const char* joined = text.data();
    const char* word = text.data();
    Letter before = Letter::Space;
    for (const char* c = text.data(); c < end; c = g_utf8_next_char(c)) {
        const Letter letter = LetterOf(g_utf8_get_char(c));
        if (letter == Letter::Space) {
            if (hangul)
                keep(korean, c);
            korean = g_utf8_next_char(c);
            hangul = false;
        }
        hangul = hangul || letter == Letter::Hangul;

        if (IsIdeographic(letter) && boundaries.empty())
            boundaries = WordBoundaries(text);
        const auto boundary = std::ranges::lower_bound(boundaries, static_cast<int>(c - text.data()));
        const bool wordStarts = boundary != boundaries.end() && text.data() + *boundary == c;
        const bool betweenLetters = before == Letter::Han && letter == Letter::Han && wordStarts
                                    && boundary != boundaries.begin() && boundary + 1 != boundaries.end()
                                    && g_utf8_next_char(text.data() + boundary[-1]) == c
                                    && g_utf8_next_char(c) == text.data() + boundary[1];
        const bool holds = (before == Letter::Digit && IsIdeographic(letter))
                           || (before == Letter::Closing && letter == Letter::Hiragana)
                           || (IsIdeographic(before) && IsIdeographic(letter)
                               && (!wordStarts || betweenLetters || letter == Letter::Hiragana
                                   || (before == Letter::Katakana && letter == Letter::Katakana)));
        // A word inside a longer stretch is kept whole too, for when the stretch is wider than a line.
        if (!holds || wordStarts) {
            if (holds || word != joined)
                keep(word, c);
            word = c;
        }
        if (!holds) {
            keep(joined, c);
            joined = c;
        }
        before = letter;
    }
    if (hangul)
        keep(korean, end);
    keep(joined, end);
    if (word != joined)
        keep(word, end);
    return words;
}

// Letters that join, one to the next or along a headline, come apart when they are spaced, and so do the vowels and
// tones stacked on the letters of Thai and its neighbours. Only the other scripts are spaced.
bool TakesLetterSpacing(GUnicodeScript script)
{
    switch (script) {
    case G_UNICODE_SCRIPT_ARABIC:
    case G_UNICODE_SCRIPT_SYRIAC:
    case G_UNICODE_SCRIPT_NKO:
    case G_UNICODE_SCRIPT_MONGOLIAN:
    case G_UNICODE_SCRIPT_MANDAIC:
    case G_UNICODE_SCRIPT_ADLAM:
    case G_UNICODE_SCRIPT_DEVANAGARI:
    case G_UNICODE_SCRIPT_BENGALI:
    case G_UNICODE_SCRIPT_GURMUKHI:
    case G_UNICODE_SCRIPT_THAI:
    case G_UNICODE_SCRIPT_LAO:
    case G_UNICODE_SCRIPT_KHMER:
    case G_UNICODE_SCRIPT_MYANMAR: return false;
    default: return true;
    }
}

// Spaces the letters of each stretch of the text whose script takes it; digits and punctuation follow their
// neighbours' script.
void SpaceLetters(std::string_view text, float spacing, PangoAttrList* attributes)
{
    const Owned<PangoScriptIter, pango_script_iter_free> scripts(
        pango_script_iter_new(text.data(), static_cast<int>(text.size())));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        PangoScript script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(scripts.get(), &start, &end, &script);
        if (!TakesLetterSpacing(static_cast<GUnicodeScript>(script)))
            continue;
        PangoAttribute* spaced = pango_attr_letter_spacing_new(ToPango(spacing));
        spaced->start_index = static_cast<guint>(start - text.data());
        spaced->end_index = static_cast<guint>(end - text.data());
        pango_attr_list_insert(attributes, spaced);
    } while (pango_script_iter_next(scripts.get()));
}

class Paragraphs {
public:
    Paragraphs(const std::string& text, const TextStyle& style)
        : m_Style(style)
        , m_Layout(pango_layout_new(ShaperOfThisThread().Context.get()))
    {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), style.Family.c_str());
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.Weight));
        pango_font_description_set_absolute_size(font.get(), ToPango(style.Size));
        pango_layout_set_font_description(m_Layout.get(), font.get());
        pango_layout_set_auto_dir(m_Layout.get(), FALSE);
        pango_layout_set_alignment(m_Layout.get(), static_cast<PangoAlignment>(SideOf(style)));
        if (style.TabStop > 0)
            SetTabStop(style.TabStop);
        SetContent(style.Markup ? ParseMarkup(text) : std::vector<TextSpan>{{text}});
    }

    PangoLayout* Get() const { return m_Layout.get(); }

    Rect ExtentAt(float width)
    {
        if (m_Style.Wraps)
            pango_layout_set_width(Get(), ToPango(width + kFitTolerance));
        PangoRectangle logical{};
        pango_layout_get_extents(Get(), nullptr, &logical);
        return FromPango(logical);
    }

    Rect InkExtent() const
    {
        PangoRectangle ink{};
        pango_layout_get_extents(Get(), &ink, nullptr);
        return FromPango(ink);
    }

    // Shrinking lays the text out for a larger box and scales the result down, so it needs no other font sizes.
    // Leaves the text laid out for the scale it answers.
    float Fit(Vec2 box)
    {
        const auto fitOf = [&](Rect extent) {
            return std::min((box.X + 2 * kFitTolerance) / extent.Width, (box.Y + kFitTolerance) / extent.Height);
        };
        if (!m_Style.Wraps)
            return std::clamp(fitOf(ExtentAt(box.X)), kSmallestScale, 1.f);

        const auto wrappedAt = [&](float width) {
            KeepWordsWithin(width);
            return ExtentAt(width);
        };
        float scale = 1;
        while (fitOf(wrappedAt(box.X / scale)) < scale && scale > kSmallestScale)
            scale *= kShrinkStep;
        // Only a text that still does not fit has its words broken.
        if (scale <= kSmallestScale)
            pango_layout_set_wrap(Get(), PANGO_WRAP_WORD_CHAR);
        return scale;
    }

    // Lays the text out as it is drawn in the box, and answers the scale and the extent at that scale.
    std::pair<float, Rect> LayOutIn(Vec2 box)
    {
        const float fit = Fit(box);
        return {fit, BalancedExtentAt(box.X / fit)};
    }

    // Wraps at the least width that needs no more lines than the width given, so that the lines come out about
    // equally long and no word is left alone on the last one. Each side of the box keeps its alignment.
    Rect BalancedExtentAt(float width)
    {
        KeepWordsWithin(width);
        const Rect loose = ExtentAt(width);
        const int lines = pango_layout_get_line_count(Get());
        // The lines cannot be narrower than their letters shared out evenly.
        float written = 0;
        bool wrapped = false;
        for (GSList* item = pango_layout_get_lines_readonly(Get()); item; item = item->next) {
            auto* line = static_cast<PangoLayoutLine*>(item->data);
            wrapped = wrapped || !line->is_paragraph_start;
            PangoRectangle logical{};
            pango_layout_line_get_extents(line, nullptr, &logical);
            written += FromPango(logical).Width;
        }
        // Lines that each start a paragraph are as narrow as they can be.
        if (!m_Style.Wraps || !wrapped)
            return loose;
        float tooNarrow = written / static_cast<float>(lines) - kBalancingPrecision;
        float wide = width;
        Rect balanced = loose;
        bool laidOut = true;
        while (wide - tooNarrow > kBalancingPrecision) {
            const float tried = (tooNarrow + wide) / 2;
            const Rect extent = ExtentAt(tried);
            laidOut = pango_layout_get_line_count(Get()) == lines;
            if (!laidOut) {
                tooNarrow = tried;
                continue;
            }
            wide = tried;
            balanced = extent;
        }
        // The text is left laid out as it is drawn.
        return laidOut ? balanced : ExtentAt(wide);
    }

    std::vector<std::string> Lines() const
    {
        const std::string_view text = pango_layout_get_text(Get());
        std::vector<std::string> lines;
        for (GSList* item = pango_layout_get_lines_readonly(Get()); item; item = item->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(item->data);
            lines.emplace_back(text.substr(static_cast<size_t>(line->start_index), static_cast<size_t>(line->length)));
        }
        return lines;
    }

private:
    // Further stops repeat the distance between these two, so more tabs add next to nothing.
    void SetTabStop(float position)
    {
        const Owned<PangoTabArray, pango_tab_array_free> tabs(pango_tab_array_new(2, FALSE));
        pango_tab_array_set_tab(tabs.get(), 0, PANGO_TAB_LEFT, ToPango(position));
        pango_tab_array_set_tab(tabs.get(), 1, PANGO_TAB_LEFT, ToPango(position + 0.1f));
        pango_layout_set_tabs(Get(), tabs.get());
    }

    void SetContent(const std::vector<TextSpan>& spans)
    {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());

        const std::string_view direction = m_Style.RightToLeft ? kRightToLeftOverride : "";
        std::string shown(direction);
        for (const TextSpan& span : spans) {
            const size_t start = &span == spans.data() ? 0 : shown.size();
            const Owned<char, g_free> valid(g_utf8_make_valid(span.Text.data(), static_cast<gssize>(span.Text.size())));
            for (const char c : std::string_view(valid.get())) {
                shown += c;
                // An override ends with its paragraph.
                if (c == '\n')
                    shown += direction;
            }

            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = static_cast<guint>(start);
                attribute->end_index = static_cast<guint>(shown.size());
                pango_attr_list_insert(attributes.get(), attribute);
            };
            add(pango_attr_line_height_new_absolute(ToPango(m_Style.Size * span.Scale * kLineHeight)));
            if (span.Bold)
                add(pango_attr_weight_new(m_Style.Weight < PANGO_WEIGHT_BOLD ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_HEAVY));
            if (span.Italic)
                add(pango_attr_style_new(PANGO_STYLE_ITALIC));
            if (span.Scale != 1)
                add(pango_attr_size_new_absolute(ToPango(m_Style.Size * span.Scale)));
            if (span.Ink && m_Style.ColorTags) {
                const auto channel = [](float value) { return static_cast<guint16>(value * 0xFFFF); };
                add(pango_attr_foreground_new(channel(span.Ink->R), channel(span.Ink->G), channel(span.Ink->B)));
            }
        }
        if (m_Style.LetterSpacing != 0 && !m_Style.RightToLeft)
            SpaceLetters(shown, m_Style.LetterSpacing, attributes.get());
        pango_layout_set_text(Get(), shown.data(), static_cast<int>(shown.size()));
        pango_layout_set_attributes(Get(), attributes.get());
        if (m_Style.Wraps)
            MeasureWholeWords(WholeWords(shown));
    }

    // Lays the text out on one line, once, to see how wide each word is.
    void MeasureWholeWords(std::vector<Word> words)
    {
        if (words.empty())
            return;
        for (Word& word : words) {
            PangoRectangle first{};
            PangoRectangle last{};
            pango_layout_index_to_pos(Get(), static_cast<int>(word.Start), &first);
            const char* text = pango_layout_get_text(Get());
            pango_layout_index_to_pos(Get(), static_cast<int>(g_utf8_prev_char(text + word.End) - text), &last);
            const int left = std::min({first.x, first.x + first.width, last.x, last.x + last.width});
            const int right = std::max({first.x, first.x + first.width, last.x, last.x + last.width});
            word.Width = FromPango({left, 0, right - left, 0}).Width;
        }
        std::ranges::sort(words, {}, &Word::Width);
        m_Words = std::move(words);
        m_Attributes.reset(pango_attr_list_ref(pango_layout_get_attributes(Get())));
    }

    // Lines break only between the words that fit the width; a word wider than a line breaks as its script allows.
    void KeepWordsWithin(float width)
    {
        const auto kept = std::ranges::upper_bound(m_Words, width + kFitTolerance, {}, &Word::Width);
        const auto count = static_cast<size_t>(kept - m_Words.begin());
        if (count == m_KeptWords)
            return;
        m_KeptWords = count;
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_copy(m_Attributes.get()));
        for (const Word& word : std::span(m_Words).first(count)) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = word.Start;
            whole->end_index = word.End;
            pango_attr_list_insert(attributes.get(), whole);
        }
        pango_layout_set_attributes(Get(), attributes.get());
    }

    const TextStyle& m_Style;
    Owned<PangoLayout, g_object_unref> m_Layout;
    // Sorted by width, with the attributes that the text has without them.
    std::vector<Word> m_Words;
    Owned<PangoAttrList, pango_attr_list_unref> m_Attributes;
    size_t m_KeptWords = 0;
};

// The letters' shapes in one colour, grown by the outline.
void DrawSilhouette(Sketch& sketch, const Paragraphs& text, float drop, float outline, Color color)
{
    cairo_t* context = sketch.Context();
    cairo_push_group(context);
    cairo_move_to(context, 0, drop);
    pango_cairo_layout_path(context, text.Get());
    sketch.SetColor(color.WithAlpha(1));
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, 2 * outline);
    cairo_fill_preserve(context);
    cairo_stroke(context);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, color.A);
}

} // namespace

void DrawTextOnlyIn(const std::vector<std::string>& families)
{
    static std::mutex lock;
    static bool chosen = false;
    // Never closed: the fonts keep using these faces until the process ends.
    static FT_Library library = nullptr;
    const std::lock_guard locked(lock);
    if (families.empty() || g_Shaping || std::exchange(chosen, true))
        return;
    const std::string rejectAll = "<fontconfig><selectfont><rejectfont><pattern/></rejectfont>";
    std::string accepted = "<acceptfont>";
    for (const std::string& family : families) {
        const Owned<char, g_free> name(g_markup_escape_text(family.c_str(), -1));
        accepted +=
            "<pattern><patelt name=\"family\"><string>" + std::string(name.get()) + "</string></patelt></pattern>";
    }
    accepted += "</acceptfont>";
    // The machine's configuration, with these rules added, reads the fonts from its caches.
    const auto load = [](const std::string& rules) {
        Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfig());
        if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue)
            || !FcConfigBuildFonts(config.get()))
            config.reset();
        return config;
    };
    const auto allowed = load(rejectAll + accepted + "</selectfont></fontconfig>");
    if (!allowed)
        return;
    // cairo closes fonts that it opened by file name, a few at a time, and its check for one that no thread is using
    // races with a thread that is just starting to use it. It never closes a font that came with its face. So every
    // font is opened here once, before any thread draws, and the matcher finds only these: the machine's own
    // configuration, with no fonts of its own (opening no file makes the set for the application's fonts).
    // Faces of one library may be used on several threads when only one thread makes them; cairo locks each in use.
    const auto opened = load(rejectAll + "</selectfont></fontconfig>");
    FcFontSet* const fonts = FcConfigGetFonts(allowed.get(), FcSetSystem);
    FcFontSet* own = nullptr;
    if (opened) {
        FcConfigAppFontAddFile(opened.get(), reinterpret_cast<const FcChar8*>("/dev/null"));
        own = FcConfigGetFonts(opened.get(), FcSetApplication);
    }
    if (!own || FT_Init_FreeType(&library) != 0) {
        FcConfigSetCurrent(allowed.get());
        return;
    }
    for (FcPattern* const font : std::span(fonts->fonts, static_cast<size_t>(fonts->nfont))) {
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch
            || FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch
            || FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0)
            continue;
        FcPattern* const withFace = FcPatternDuplicate(font);
        FcPatternAddFTFace(withFace, FC_FT_FACE, face);
        FcFontSetAdd(own, withFace);
    }
    FcConfigSetCurrent(opened.get());
}

Vec2 MeasureText(const std::string& text, const TextStyle& style, float width)
{
    return Paragraphs(text, style).BalancedExtentAt(width).Size();
}

float TextFitScale(const std::string& text, const TextStyle& style, Vec2 box)
{
    return Paragraphs(text, style).Fit(box);
}

bool HasMissingGlyphs(const std::string& text, const TextStyle& style)
{
    return pango_layout_get_unknown_glyphs_count(Paragraphs(text, style).Get()) > 0;
}

std::vector<std::string> FacesOf(const std::string& text, const TextStyle& style)
{
    const Paragraphs paragraphs(text, style);
    std::vector<std::string> faces;
    for (GSList* line = pango_layout_get_lines_readonly(paragraphs.Get()); line; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            const Owned<PangoFontDescription, pango_font_description_free> font(
                pango_font_describe(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font));
            pango_font_description_unset_fields(font.get(), PANGO_FONT_MASK_SIZE);
            const Owned<char, g_free> name(pango_font_description_to_string(font.get()));
            if (faces.empty() || faces.back() != name.get())
                faces.emplace_back(name.get());
        }
    }
    return faces;
}

std::vector<std::string> WrappedLines(const std::string& text, const TextStyle& style, Vec2 box)
{
    Paragraphs paragraphs(text, style);
    paragraphs.LayOutIn(box);
    return paragraphs.Lines();
}

Bitmap RasteriseText(const std::string& text, const TextStyle& style, Vec2 box, float pixelsPerUnit)
{
    Paragraphs paragraphs(text, style);
    const auto [fit, extent] = paragraphs.LayOutIn(box);
    const float scale = fit * pixelsPerUnit;

    const Vec2 pixels = WholePixels(box * pixelsPerUnit);
    const Vec2 alignment = Vec2{static_cast<float>(SideOf(style)), static_cast<float>(style.VerticalAlign)} / 2;
    Vec2 origin = (pixels - extent.Size() * scale) * alignment - extent.Corner() * scale;
    // A baseline between two pixels would blur every letter's foot.
    const float baseline = static_cast<float>(pango_layout_get_baseline(paragraphs.Get())) / PANGO_SCALE * scale;
    origin.Y = std::round(origin.Y + baseline) - baseline;

    const Rect ink = paragraphs.InkExtent();
    const float rim = (style.Outline.Width + std::abs(style.Drop.Width)) * scale + 1;
    Sketch sketch(pixels, Rect::Around(origin + ink.Centre() * scale, ink.Size() * scale + Vec2{rim, rim} * 2));
    cairo_translate(sketch.Context(), origin.X, origin.Y);
    cairo_scale(sketch.Context(), scale, scale);

    if (style.Drop.Width != 0)
        DrawSilhouette(sketch, paragraphs, style.Drop.Width, style.Outline.Width, style.Drop.Tint);
    if (style.Outline.Width > 0)
        DrawSilhouette(sketch, paragraphs, 0, style.Outline.Width, style.Outline.Tint);
    sketch.SetColor(style.Ink);
    cairo_move_to(sketch.Context(), 0, 0);
    pango_cairo_show_layout(sketch.Context(), paragraphs.Get());
    return sketch.Finish();
}

std::string StripMarkup(const std::string& text)
{
    std::string shown;
    for (const TextSpan& span : ParseMarkup(text))
        shown += span.Text;
    return shown;
}

} // namespace Keel
