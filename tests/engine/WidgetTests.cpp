#include "engine/animation/ParticleSystem.h"
#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "tests/engine/support/EngineFixture.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace Keel {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCentre{270, 480};

class Widgets : public EngineFixture {
protected:
    void CountClicks(Button& button)
    {
        button.OnClick(button, [this] { ++m_Clicks; });
    }

    Input& Device() { return m_Engine->GetInput(); }

    int m_Clicks = 0;
};

class Draggable : public PointerHandler {
public:
    bool TakesDrags() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { Heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { Heard.emplace_back("begin"); }
    void OnEndDrag(const PointerEvent& event) override { Heard.emplace_back(event.Cancelled ? "cancel" : "drop"); }

    std::vector<std::string> Heard;
};

TEST_F(Widgets, OnlyAButtonThatCanBeReachedIsClicked)
{
    SceneObject& root = Spawn(R"(<Canvas><Object name="Cover" blocks="true" order="1" active="false"/>
        <Object name="Window"><Button name="Go" size="200 100"/></Object></Canvas>)");
    Button& button = root.Find<Button>("Go");
    CountClicks(button);
    Tap(kCentre);
    Tap(kCentre + Vec2{49, 0});
    EXPECT_EQ(m_Clicks, 2);

    Drag(kCentre, {10, 10});
    root.Find("Cover").SetActive(true);
    Tap(kCentre);
    root.Find("Cover").SetActive(false);
    root.Find("Window").SetInteractive(false);
    Tap(kCentre);
    root.Find("Window").SetInteractive(true);
    button.SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(Widgets, EveryDragEndsAndIsNoClick)
{
    const Draggable& card = Spawn("<Object size='2 2'/>").Add<Draggable>();
    Drag(kCentre, kCentre + Vec2{2, 0});
    Drag(kCentre, kCentre + Vec2{20, 0});
    Device().PointerDown(kCentre);
    Device().PointerMove({0, 0});
    m_Engine->SetFocused(false);
    Device().PointerUp(kCentre);
    EXPECT_THAT(card.Heard, ElementsAre("click", "begin", "drop", "begin", "cancel"));
}

TEST_F(Widgets, AListScrollsWithinItsEndsAndHidesWhatIsOutside)
{
    SceneObject& root = Spawn(R"(<Canvas><ScrollView name="List" size="400 400"><Object layout="column">
        <repeat for="n" in="0..9"><Button name="Row{n}" size="* 100"/></repeat></Object></ScrollView></Canvas>)");
    ScrollView& list = root.Find<ScrollView>("List");
    Button& row = root.Find<Button>("Row5");
    CountClicks(row);
    Tap(row.Object().ScreenPosition());
    list.ScrollTo(row.Object());
    Drag(kCentre, kCentre - Vec2{0, 20});
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_GT(list.Offset(), 350);

    Device().Scroll(kCentre, -50);
    RunFor(2);
    EXPECT_EQ(list.Offset(), 600);
    list.ScrollTo(row.Object());
    Tap(kCentre);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Widgets, AFieldCountsCharactersAndShowsMarkupAsTyped)
{
    SceneObject& root = Spawn(R"(<Canvas><TextField name="Field" max-length="5"><Label name="Value"/>
        <Label name="Placeholder"/></TextField></Canvas>)");
    Device().TypeText("ignored");
    Tap(kCentre);
    Device().TypeText("<b>жёлтый");
    Device().PressKey(Key::Backspace);
    EXPECT_EQ(root.Find<TextField>("Field").Text(), "<b>ж");
    EXPECT_THAT(root.Find<Label>("Value").PlainText(), testing::HasSubstr("b>ж"));
}

TEST_F(Widgets, BrokenMarkupIsShownAsItStands)
{
    EXPECT_EQ(StripMarkup("<color=#00FF00>3</color> <b>a<i>b"), "3 ab");
    for (const std::string text : {"1 < 2 > 0", "</b>", "<color=red>x", "<size=9999%>", "<>", "<"})
        EXPECT_EQ(StripMarkup(text), text);
}

TEST_F(Widgets, TextStaysInsideItsBox)
{
    Offscreen screen(m_Engine->ScreenSize());
    for (const std::string wrap : {"true", "false"}) {
        SceneObject& root = Spawn("<Canvas><Label size='400 80' font-size='60' wrap='" + wrap
                                  + "' text='Rather more words than fit \xFF'/></Canvas>");
        screen.Draw();
        const Rect ink = screen.GetRenderer().LastCommands().at(0).Area;
        EXPECT_EQ(ink.Intersection(Rect::Around(kCentre, {206, 46})), ink);
        EXPECT_GT(ink.Width, 100);
        root.Destroy();
    }
}

// A line breaks between words, not between any two letters as the rules of some scripts allow: Thai is written without
// spaces, Korean with them, Chinese and Japanese without, a Japanese particle and a number's counter keeping to their
// word. A word wider than the line still breaks. Devanagari joins its consonants and places its vowel signs.
TEST_F(Widgets, EachScriptIsShapedAndBrokenIntoLinesByItsOwnRules)
{
    const struct {
        std::string Family;
        std::vector<std::string> Words;
        float Width;
    } cases[] = {
        {"Lato, Noto Sans Thai", {"ชนะ", "ความ", "ท้าทาย", "ประจำ", "วัน", "เพื่อ", "รับ", "มงกุฎ"}, 240},
        {"NanumSquareRound, Lato", {"빈 ", "열에는 ", "어떤 ", "카드든 ", "놓을 ", "수 ", "있어요"}, 200},
        {"M PLUS 1", {"デイリーチャレンジを", "1回", "クリア"}, 450},
        {"M PLUS 1", {"困ったら", "何手か", "戻して、", "別の", "道を", "試しましょう。"}, 390},
        {"WenQuanYi Micro Hei", {"累计", "将", "13张红心", "移入", "收牌区并", "获胜"}, 300},
    };
    for (const auto& [family, words, width] : cases) {
        std::set<std::string> lineStarts;
        std::string sentence;
        for (const std::string& word : words) {
            lineStarts.insert(sentence);
            sentence += word;
        }
        SCOPED_TRACE(sentence);
        const TextStyle style{.Family = family, .Wraps = true};
        const std::vector<std::string> lines = WrappedLines(sentence, style, {width, 400});
        EXPECT_GE(lines.size(), 2u);
        std::string before;
        for (const std::string& line : lines) {
            EXPECT_TRUE(lineStarts.contains(before)) << "a line breaks inside a word before " << line;
            before += line;
        }
        EXPECT_EQ(before, sentence);
    }
    for (const auto& [family, word] : {std::pair{"NanumSquareRound", "빈열에는어떤카드든"},
                                       {"M PLUS 1", "デイリーチャレンジ"},
                                       {"WenQuanYi Micro Hei", "收牌区"}}) {
        const TextStyle style{.Family = family, .Wraps = true};
        const float narrow = MeasureText(word, {.Family = family}, 0).X * 0.7f;
        EXPECT_EQ(TextFitScale(word, style, {narrow, 400}), 1) << word;
        EXPECT_LE(MeasureText(word, style, narrow).X, narrow + 1) << word;
        EXPECT_EQ(WrappedLines(word, style, {narrow, 400}).size(), 2u) << word;
    }

    // The conjunct of ka and ssa is one letter, narrower than the two with the joining mark shown.
    const TextStyle hindi{.Family = "Lato, Noto Sans Devanagari"};
    EXPECT_LT(MeasureText("क्ष", hindi, 0).X, 0.8f * MeasureText("क्\u200Cष", hindi, 0).X);
    EXPECT_FALSE(HasMissingGlyphs("खेल जीतें, 한국어, ไทย",
                                  {.Family = "Lato, Noto Sans Devanagari, NanumSquareRound, Noto Sans Thai"}));
}

// A text that wraps is broken at the least width that keeps its number of lines, whichever side it is aligned to:
// the lines come out about equally long, and the last is not one short word alone.
TEST_F(Widgets, WrappedTextIsBrokenIntoBalancedLines)
{
    const std::string sentence = "Play twenty cards to the foundations within eighty moves, then win";
    const TextStyle oneLine{.Size = 40};
    // The box holds all but the last word on one line.
    const Vec2 box{MeasureText(sentence.substr(0, sentence.rfind(' ')), oneLine, 0).X + 8, 400};
    // A line ends with the space that it broke at, which takes no room.
    const auto widthOf = [&](std::string line) {
        while (line.ends_with(' '))
            line.pop_back();
        return MeasureText(line, oneLine, 0).X;
    };
    std::vector<std::string> aligned;
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right, TextAlign::Start}) {
        SCOPED_TRACE(static_cast<int>(align));
        const TextStyle style{.Size = 40, .Align = align, .Wraps = true};
        const std::vector<std::string> lines = WrappedLines(sentence, style, box);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_LT(std::abs(widthOf(lines[0]) - widthOf(lines[1])), widthOf("foundations "));
        // Measured as it is drawn.
        const Vec2 measured = MeasureText(sentence, style, box.X);
        EXPECT_NEAR(measured.X, std::max(widthOf(lines[0]), widthOf(lines[1])), 2);
        EXPECT_NEAR(measured.Y, 2 * 40 * 1.22f, 1);
        EXPECT_LT(measured.X, 0.7f * box.X);

        // The lines keep to their side of the box.
        const Bitmap picture = RasteriseText(sentence, style, box, 1);
        int left = picture.Width;
        int right = 0;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (picture.Pixels[static_cast<size_t>(y * picture.Width + x)] >> 24 != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        }
        const float start = box.X / 2 + picture.Corner.X;
        const float leftMargin = start + static_cast<float>(left);
        const float rightMargin = box.X - start - static_cast<float>(right);
        if (align == TextAlign::Center)
            EXPECT_NEAR(leftMargin, rightMargin, 4);
        else
            EXPECT_LT(align == TextAlign::Right ? rightMargin : leftMargin, 4);
        aligned.push_back(lines[1]);
    }
    EXPECT_THAT(aligned, testing::Each(aligned.front()));

    // A text on one line, lines that each start a paragraph, and a word longer than the box, are as they were.
    const TextStyle wraps{.Size = 40, .Wraps = true};
    for (const std::string text : {"Win a game", "Win\na game"}) {
        EXPECT_THAT(WrappedLines(text, wraps, box), testing::ElementsAreArray(Split(text, '\n')));
        EXPECT_EQ(MeasureText(text, wraps, box.X), MeasureText(text, oneLine, 0));
    }
    const std::string word = "Foundationfoundationfoundation";
    EXPECT_THAT(WrappedLines(word, wraps, {widthOf(word) * 2, 400}), ElementsAre(word));
    EXPECT_EQ(MeasureText(word, wraps, widthOf(word) / 2), MeasureText(word, oneLine, 0));
}

// Spacing would part the letters of Devanagari from their headline, and those of Arabic from each other, so only the
// scripts whose letters stand apart are spaced, whatever the language of the text. Digits follow the words around.
TEST_F(Widgets, OnlyScriptsWhoseLettersStandApartAreSpaced)
{
    const TextStyle style{.Family = "Lato, Noto Sans Devanagari, Noto Sans Arabic, Noto Sans Thai, M PLUS 1"};
    const auto widening = [&](const std::string& text) {
        TextStyle spaced = style;
        spaced.LetterSpacing = 4;
        return MeasureText(text, spaced, 0).X - MeasureText(text, style, 0).X;
    };
    for (const char* joined : {"समय", "स्कोर", "चालें 12", "الوقت", "เวลา"})
        EXPECT_NEAR(widening(joined), 0, 0.1f) << joined;
    for (const char* apart : {"TIME", "ВРЕМЯ", "タイム"})
        EXPECT_GT(widening(apart), 6) << apart;
    // Spaced, its three letters would add 12 more.
    EXPECT_LT(widening("TIME समय"), widening("TIME ") + 4);
}

// The styles name the families that text is drawn in, and a letter is looked for in those alone: a Thai word in a Lato
// style falls to Noto Sans Thai, and a playing card that only other fonts of the machine have is missing.
TEST_F(Widgets, TextTakesItsLettersFromTheFamiliesOfTheStylesAlone)
{
    EXPECT_THAT(FacesOf("Trevanel ไทย", {}), ElementsAre("Lato", "Noto Sans Thai"));
    EXPECT_TRUE(HasMissingGlyphs("\U0001F0A1", {}));
}

TEST_F(Widgets, TheRendererTellsWhatItCanDraw)
{
    Offscreen screen(m_Engine->ScreenSize());
    const DisplayFacts& facts = screen.GetRenderer().Facts();
    EXPECT_EQ(facts.RendererName, "software");
    EXPECT_EQ(facts.RendersToTextures, true);
    EXPECT_EQ(facts.TexturesOfAnySize, true);
    // The software renderer sets itself no limit, and a window's density is not the renderer's to know.
    EXPECT_EQ(facts.MaxTextureSize, std::nullopt);
    EXPECT_EQ(facts.Dpi, std::nullopt);
}

// A picture that an animation gone wrong throws far off, blows up or gives no number at all spoils nothing else: it is
// left out or drawn where it lies, with defined arithmetic, which the sanitizer build checks.
TEST_F(Widgets, APicturePlacedBeyondReasonSpoilsNothingElse)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& root = Spawn(R"(<Canvas><Panel fill="#0000FF"/>
        <Image name="Coin" sprite="ui/art/coin" size="90 90"/><Image name="Far" sprite="ui/art/coin" size="90 90"/>
        <Panel name="Tile" fill="#C8283C" size="60 60" rotation="30"/></Canvas>)");
    SceneObject& coin = root.Find("Coin");
    SceneObject& tile = root.Find("Tile");
    SceneObject& far = root.Find("Far");
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kFar = 1e12f;
    const std::function<void()> placements[] = {
        // An opaque picture turned is left to SDL, which no number would crash.
        [&] {
            coin.SetRotation(kNoNumber);
            tile.SetRotation(kNoNumber);
        },
        [&] {
            coin.SetRotation(0);
            coin.SetPosition({kNoNumber, 0});
        },
        [&] {
            coin.SetPosition({kInfinity, -kInfinity});
            far.SetPosition({kFar, -kFar});
        },
        [&] {
            coin.SetScale(kNoNumber);
            far.SetPosition({-kFar, 3});
            far.SetRotation(1e30f);
        },
        // So large that a step across the picture is less than SDL's fixed point can tell from none.
        [&] {
            coin.SetScale(kFar);
            far.SetScale(kFar);
        },
        // Changed a little, so that only the part of the screen that the change can reach is drawn again.
        [&] { far.SetScale(2 * kFar); },
    };
    for (const auto& place : placements) {
        place();
        screen.Draw();
        EXPECT_EQ(screen.PixelAt({5, 5}), (Color{0, 0, 1}));
    }
}

TEST_F(Widgets, OnlyChangedFramesAreDrawnAndOrderDecidesWhatIsOnTop)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& root = Spawn(R"(<Canvas><Panel name="Red" fill="#FF0000" size="99 99" radius="9"/>
        <Panel fill="#0000FF"/><ParticleSystem name="Burst" sprite="ui/art/coin" particle-size="40" burst="3" life="1"/></Canvas>)");
    EXPECT_TRUE(screen.Draw());
    EXPECT_EQ(screen.PixelAt(kCentre), (Color{0, 0, 1}));
    RunFrames();
    EXPECT_FALSE(screen.Draw());

    root.Find("Red").SetSortingOrder(1);
    EXPECT_TRUE(screen.Draw());
    EXPECT_EQ(screen.PixelAt(kCentre), (Color{1, 0, 0}));

    root.Find<ParticleSystem>("Burst").Play();
    RunFor(0.5);
    screen.Draw();
    EXPECT_EQ(screen.GetRenderer().LastCommands().size(), 5u);
    RunFor(0.6);
    screen.Draw();
    EXPECT_FALSE(screen.Draw());
}

// What moves is drawn between pixels. Once it stops, one more frame puts it on whole ones, and then the game rests.
TEST_F(Widgets, APictureThatStopsBetweenPixelsGetsTheFrameThatSettlesIt)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& coin =
        Spawn(R"(<Canvas><Image name="Coin" sprite="ui/art/coin" size="100 100"/></Canvas>)").Find("Coin");
    screen.Draw();
    RunFrames();
    coin.SetPosition({10.5f, 20.25f});
    screen.Draw();
    const Rect moving = screen.GetRenderer().LastCommands().at(0).Area;
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), 0);

    RunFrames();
    EXPECT_TRUE(screen.Draw());
    const Rect still = screen.GetRenderer().LastCommands().at(0).Area;
    EXPECT_NE(moving.Corner(), still.Corner());
    EXPECT_EQ(still.Corner(), WholePixels(still.Corner()));
    EXPECT_EQ(m_Engine->SecondsToNextFrame(), std::numeric_limits<double>::infinity());
}

// A frame starts from the part of the picture that it shares with the last one, and must look like one drawn afresh.
TEST_F(Widgets, AFrameDrawnOnTheLastLooksLikeOneDrawnAfresh)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& root = Spawn(R"(<Canvas><Panel name="Floor" fill="#1B8A5E #0A4532"/>
        <Image name="Coin" sprite="ui/art/coin" size="300 300"/><Panel name="Dusk" fill="#1C2333BE"/>
        <Panel name="Window" size="700 500" radius="40" fill="#FFF8EA" shadow="20 #00000080">
            <Image sprite="ui/art/coin" size="200 200"/></Panel></Canvas>)");
    SceneObject& coin = root.Find("Coin");
    SceneObject& dusk = root.Find("Dusk");
    SceneObject& window = root.Find("Window");
    // A window that opens over the table, turns as it grows, closes, and what lies under it changes.
    const auto opening = [&](float alpha, float scale, float degrees) {
        window.SetAlpha(alpha);
        window.SetScale(scale);
        window.SetRotation(degrees);
    };
    const std::vector<std::function<void()>> scenes{
        [&] {
            dusk.SetActive(false);
            window.SetActive(false);
        },
        [&] {
            dusk.SetActive(true);
            window.SetActive(true);
            opening(0.2f, 0.8f, 0);
        },
        [&] { opening(0.5f, 0.9f, 4); },
        [&] { opening(0.8f, 1.05f, 0); },
        [&] { opening(1, 1, 0); },
        [&] { window.SetActive(false); },
        [&] {
            coin.SetPosition({41, -63});
        },
        [&] {
            window.SetActive(true);
            dusk.SetActive(false);
        },
        [&] {
            coin.SetPosition({0, 0});
        },
    };
    // Each scene is drawn twice: what has just moved lies between pixels, and on whole pixels once it stands still.
    const auto play = [&](bool afresh) {
        std::vector<Color> pictures;
        scenes.front()();
        screen.Draw();
        screen.Draw();
        for (const auto& scene : scenes) {
            scene();
            for (int draw = 0; draw < 2; ++draw) {
                if (afresh)
                    screen.GetRenderer().ForgetFrame();
                screen.Draw();
                for (float y = 0.5f; y < m_Engine->ScreenSize().Y; y += 2)
                    for (float x = 0.5f; x < m_Engine->ScreenSize().X; x += 2)
                        pictures.push_back(screen.PixelAt({x, y}));
            }
        }
        return pictures;
    };
    const std::vector<Color> resumed = play(false);
    EXPECT_TRUE(resumed == play(true));
}

// A frame's new pictures are rasterised side by side on several threads. Whatever the threads' timing, the frame must
// look as it does when each picture is made alone, one frame after another, on the main thread.
TEST_F(Widgets, PicturesMadeSideBySideLookAsIfMadeOneByOne)
{
    Offscreen screen(m_Engine->ScreenSize());
    const auto spawn = [this] {
        return &Spawn(R"(<Canvas layout="grid" columns="4">
            <Panel size="250 160" radius="30" fill="#FFF8EA #E8DCC0" shadow="24 #00000080" border="4 #806040" lip="8 #604020" sheen="0.4"/>
            <Image sprite="themes/fronts/bold#AS" size="120 170"/><Image sprite="themes/fronts/bold#QC" size="120 170"/>
            <Image sprite="themes/fronts/bold#KD" size="120 170"/><Image sprite="themes/fronts/bold#9S" size="120 170"/>
            <Image sprite="themes/backgrounds/bg_2" fit="cover" radius="20" size="200 300"/>
            <Image sprite="ui/art/coin" size="150 150"/><Image sprite="ui/art/coin" size="150 150"/>
            <Label text="ชนะเกมนี้ให้ได้ภายในสามนาที" font="Lato, Noto Sans Thai" font-size="44" wrap="true" size="250 150" outline="4 #203040" drop="5 #00000080"/>
            <Label text="खेल जीतें, 한국어 &lt;b&gt;bold&lt;/b&gt;" font="Lato, Noto Sans Devanagari, NanumSquareRound" font-size="40" size="250 120" ink="#FFE0A0"/>
            <Label text="A long line of plain words that has to wrap and then shrink to fit" wrap="true" font-size="50" size="250 120"/>
            <Panel size="250 60" radius="30" fill="#2E7D32" amount="0.4"/>
            <repeat for="n" in="1..12"><Label text="ไทย {n} ชนะ {n}{n} ครั้ง" font="Lato, Noto Sans Thai" font-size="40" size="250 60"/></repeat>
            </Canvas>)");
    };
    const auto picture = [&] {
        std::vector<Color> pixels;
        for (float y = 0.5f; y < m_Engine->ScreenSize().Y; ++y)
            for (float x = 0.5f; x < m_Engine->ScreenSize().X; ++x)
                pixels.push_back(screen.PixelAt({x, y}));
        return pixels;
    };

    SceneObject* root = spawn();
    std::vector<SceneObject*> parts;
    for (const Ref<SceneObject>& child : root->Children())
        parts.push_back(child.Get());
    for (SceneObject* part : parts)
        part->SetActive(false);
    RunFrames();
    // Inactive objects take no room, so each one stays in place only once all of them are shown.
    for (SceneObject* part : parts) {
        part->SetActive(true);
        RunFrames();
        screen.Draw();
    }
    const std::vector<Color> oneByOne = picture();

    for (int run = 0; run < 3; ++run) {
        root->Destroy();
        screen.GetRenderer().ForgetTextures();
        RunFrames();
        root = spawn();
        RunFrames();
        screen.Draw();
        EXPECT_TRUE(picture() == oneByOne) << "run " << run;
    }
}

TEST_F(Widgets, APictureThatCannotBeMadeFailsAloneAndTheRestOfTheFrameIsDrawn)
{
    Offscreen screen(m_Engine->ScreenSize());
    Spawn(R"(<Canvas><Panel fill="#0000FF"/><Image sprite="ui/art/nowhere" size="100 100"/>
        <Image sprite="ui/art/coin" size="100 100" pos="200 0"/><Panel fill="#FF0000" size="50 50" radius="10" pos="0 300"/>
        </Canvas>)");
    screen.Draw();
    EXPECT_THAT(m_Engine->Failure(), testing::Optional(testing::HasSubstr("ui/art/nowhere.svg")));
    EXPECT_EQ(screen.PixelAt(kCentre), (Color{0, 0, 1}));
    EXPECT_EQ(screen.PixelAt(kCentre + Vec2{0, 150}), (Color{1, 0, 0}));
    EXPECT_EQ(screen.GetRenderer().LastCommands().size(), 3u);
    TakeUnhandledExceptions();
}

// A still picture with a small change, such as a clock's, is drawn again only there, and looks as a whole frame would.
TEST_F(Widgets, APartDrawnAgainLooksAsTheWholeFrameWould)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& root = Spawn(R"(<Canvas><Panel fill="#1B8A5E" alpha="0.8"/>
        <Image name="Coin" sprite="ui/art/coin" size="90 90" pos="-30 10" rotation="17" alpha="0.6"/>
        <Panel name="Tile" fill="#C8283C" size="60 60" pos="60 -40" rotation="30"/>
        <Label name="Clock" size="200 80" font-size="48" text="00:12"/>
        <Panel name="Veil" fill="#FFF8EA" size="120 40" pos="20 20" alpha="0.5" scale="1.3"/></Canvas>)");
    const Vec2 size = m_Engine->ScreenSize();
    const auto picture = [&screen, size] {
        std::vector<Color> pixels;
        for (float y = 0; y < size.Y; ++y) {
            for (float x = 0; x < size.X; ++x)
                pixels.push_back(screen.PixelAt({x, y}));
        }
        return pixels;
    };
    const auto poison = [&screen] {
        const SDL_Rect corner{0, 0, 4, 4};
        SDL_RenderSetClipRect(screen.Target(), nullptr);
        SDL_SetRenderDrawColor(screen.Target(), 255, 0, 255, 255);
        SDL_RenderFillRect(screen.Target(), &corner);
    };
    const std::function<void()> changes[] = {
        [&root] { root.Find<Label>("Clock").SetText("00:13"); },
        [&root] {
            root.Find("Coin").SetPosition({-29.6f, 10.3f});
        },
        [&root] {
            root.Find("Tile").SetPosition({61, -40});
        },
        [&root] { root.Find("Veil").SetAlpha(0.7f); },
    };
    screen.Draw();
    for (const auto& change : changes) {
        change();
        poison();
        EXPECT_TRUE(screen.Draw());
        EXPECT_EQ(screen.PixelAt({1, 1}), (Color{1, 0, 1})) << "the whole frame was drawn";
        std::vector<Color> part = picture();
        screen.GetRenderer().ForgetFrame();
        screen.Draw();
        std::vector<Color> whole = picture();
        // All but the rows of the poison.
        const auto poisoned = 5 * static_cast<ptrdiff_t>(size.X);
        EXPECT_TRUE(std::equal(part.begin() + poisoned, part.end(), whole.begin() + poisoned));
    }
}

// In a right-to-left layout a bar fills from the right, a label aligned to the left is aligned to the right, and of
// the pictures only those that point a way are drawn turned round.
TEST_F(Widgets, RightToLeftBarsFillFromTheRightAndOnlyArrowsTurnRound)
{
    Offscreen screen(m_Engine->ScreenSize());
    SceneObject& root = Spawn(R"(<Canvas>
        <Panel name="Bar" fill="#FF0000" size="800 40" amount="0.25" anchor="top" margin="0 100 0 0"/>
        <Label name="Words" text="Words" ink="#00FF00" size="800 80" align="left" anchor="top" margin="0 300 0 0"/>
        <Image name="Arrow" sprite="ui/icons/right" size="100 100" directional="true" anchor="left" margin="100 0 0 0"/>
        <Image name="Undo" sprite="ui/icons/undo" size="100 100" anchor="right" margin="0 0 100 0"/></Canvas>)");
    // Whether that colour is to be seen in the left and in the right half of the object.
    const auto halves = [&](std::string_view name, auto shows) {
        const Rect box = root.Find(name).ScreenBounds();
        std::pair<bool, bool> seen;
        for (float x = box.X + 0.5f; x < box.Right(); ++x) {
            bool& half = x < box.Centre().X ? seen.first : seen.second;
            half = half || shows(screen.PixelAt({x, box.Centre().Y}));
        }
        return seen;
    };
    const auto red = [](Color c) { return c.R > 0.9f && c.G < 0.1f; };
    const auto green = [](Color c) { return c.G > 0.5f; };
    const auto turned = [&](std::string_view name) {
        const Rect box = root.Find(name).ScreenBounds();
        for (const DrawCommand& command : screen.GetRenderer().LastCommands()) {
            if (box.Contains(command.Area.Centre()))
                return command.Mirrored;
        }
        ADD_FAILURE() << name << " was not drawn";
        return false;
    };

    screen.Draw();
    EXPECT_EQ(halves("Bar", red), std::pair(true, false));
    EXPECT_EQ(halves("Words", green), std::pair(true, false));
    EXPECT_FALSE(turned("Arrow"));
    EXPECT_FALSE(turned("Undo"));

    m_Engine->SetLaysOutRightToLeft(true);
    screen.Draw();
    EXPECT_EQ(halves("Bar", red), std::pair(false, true));
    EXPECT_EQ(halves("Words", green), std::pair(false, true));
    EXPECT_TRUE(turned("Arrow"));
    EXPECT_FALSE(turned("Undo"));
    EXPECT_GT(root.Find("Arrow").ScreenPosition().X, root.Find("Undo").ScreenPosition().X);
}

} // namespace
} // namespace Keel
