/*
 * Tests scene objects from markup to screen: the callbacks of their components, loading and
 * unloading, templates and their errors, layout in both directions, world and canvas coordinates,
 * and clips driven by parameters. The fixture writes its own asset folder, so that each test can
 * pack the scenes and templates it needs and then load or spawn them. Witness components write
 * into a Diary kept in a slot of the engine, which the tests empty with TakeDiary between steps.
 * Destroyed objects go at the end of a frame, so tests run frames before they look for what is
 * left.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "tests/engine/support/EngineFixture.h"

#include <utility>

namespace Keel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Diary = std::vector<std::string>;

// Notes every callback, and destroys its object in the one named by "dies-in".
class Witness : public Component {
    void Configure(const Element& element) override { element.Read("dies-in", m_DiesIn); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnAppFocus(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }

    // Destroy comes before the entry is written, so anything noted from within Destroy would stand
    // ahead of this callback's own name. The object is still whole afterwards, as its deletion
    // waits for the end of the frame.
    void Note(const std::string& what)
    {
        if (what == m_DiesIn)
            Object().Destroy();
        // The diary belongs to the engine and not to the component, so the entries, "destroy"
        // among them, outlast the object.
        Engine::Current().Slot<Diary>().push_back(what);
    }

    std::string m_DiesIn;
};

class Scene : public EngineFixture {
protected:
    // The asset folder and its styles are in place before the engine starts. The Witness can be
    // registered only afterwards, because the list of components belongs to the engine.
    void SetUp() override
    {
        m_Config.AssetFolder = DataFolder() / "assets";
        Pack("styles/a.xml", R"(<styles><color name="gold" value="#FFCC00"/>
            <style name="base" font-size="10" text="base"/><style name="title" style="base" ink="@gold:00"/></styles>)");
        StartEngine();
        m_Engine->GetComponents().Add<Witness>();
    }

    void Pack(const std::string& path, std::string_view text)
    {
        std::filesystem::create_directories((m_Config.AssetFolder / path).parent_path());
        ASSERT_TRUE(WriteFileAtomically(m_Config.AssetFolder / path, text));
    }

    // Leaves an empty diary behind, so each call returns what was noted since the one before.
    Diary TakeDiary() { return std::exchange(m_Engine->Slot<Diary>(), {}); }

    // In canvas units, at the fixture's half scale.
    static Rect Box(const SceneObject& root, std::string_view name)
    {
        const Rect pixels = root.Find(name).ScreenBounds();
        return {pixels.X * 2, pixels.Y * 2, pixels.Width * 2, pixels.Height * 2};
    }
};

TEST_F(Scene, CallbacksComeInOrder)
{
    SceneObject& object = Spawn(R"(<Object active="false"><Witness/></Object>)");
    RunFrames();
    // An inactive object is woken, but neither enabled nor started.
    EXPECT_THAT(TakeDiary(), ElementsAre("wake"));

    object.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("enable", "start", "update", "late", "update", "late"));

    object.SetActive(false);
    RunFrames();
    object.SetActive(true);
    RunFrames();
    m_Engine->SetFocused(false);
    m_Engine->SetPaused(true);
    m_Engine->Shutdown();
    // "start" is missing after the second "enable", since it comes once in a component's life.
    // Shutdown tells the component to quit, and the diary is read from the engine's slot after
    // that.
    EXPECT_THAT(TakeDiary(), ElementsAre("disable", "enable", "update", "late", "focus", "pause", "quit"));
}

TEST_F(Scene, AnObjectMayDestroyItselfInAnyCallback)
{
    for (const std::string callback : {"wake", "enable", "start", "update", "late"}) {
        // The reference does not keep the object alive: it turns false once the object is deleted.
        const Ref<Witness> witness = Spawn("<Witness dies-in='" + callback + "'/>").Get<Witness>();
        EXPECT_TRUE(witness) << "deletion waits for the end of the frame";
        RunFrames(2);
        EXPECT_FALSE(witness);
        const Diary diary = TakeDiary();
        // Just the last two entries are compared, because the callbacks before the fatal one
        // differ from case to case. A witness that dies in "start", for example, must not get an
        // "update" before "destroy".
        EXPECT_THAT(std::span(diary).last(2), ElementsAre(callback, "destroy"));
    }
}

TEST_F(Scene, LoadsKeepOnlyWhatAsksToSurvive)
{
    Pack("AssetBundles/scenes/A.xml", "<Object><Object name='Kept'/></Object>");
    Pack("AssetBundles/scenes/B.xml", "<Witness/>");
    Scenes& scenes = m_Engine->GetScenes();
    scenes.Load("A");
    const Ref<SceneObject> madeInA = scenes.Create("made");
    // The kept object is a child of one that goes with scene A, so it has to survive its parent as
    // well as its scene.
    const Ref<SceneObject> kept = scenes.Create("kept", madeInA.Get());
    kept->KeepAcrossScenes();

    scenes.Load("B", LoadMode::Additive);
    scenes.Unload("A");
    RunFrames();
    // An object created in code belongs to the scene that was loaded at the time, and is unloaded
    // with it.
    EXPECT_FALSE(madeInA);
    EXPECT_EQ(scenes.FindAll<Witness>().size(), 1u);

    // A plain load replaces what is there: the Witness of B goes, while B was added beside A
    // above.
    scenes.Load("A");
    RunFrames();
    EXPECT_THAT(scenes.FindAll<Witness>(), IsEmpty());
    EXPECT_TRUE(kept);
}

TEST_F(Scene, TemplatesResolveIncludesRepeatsAndStyles)
{
    Pack("AssetBundles/ui/Frame.xml", R"(<Object name="Frame"><param name="title"/><param name="close" default="false"/>
        <Label name="Title" style="title" text="{title} {0}"/><Object name="Close" if="{close}"/>
        <Object name="Untitled" unless="{title}"/><slot/></Object>)");
    // The include renames the template's root to Shop and fills its slot with the repeat, whose
    // list mixes a range with a word: 1, 2 and x.
    const SceneObject& root = Spawn(R"(<include template="ui/Frame" name="Shop" title="Buy">
        <repeat for="n" in="1..2 x"><Object name="Item_{n}"/></repeat></include>)");

    Diary names;
    for (const Ref<SceneObject>& child : root.Children())
        names.push_back(child->Path());
    // Close is left out because its parameter defaults to false, and Untitled because the title is
    // given.
    EXPECT_THAT(names, ElementsAre("Shop/Title", "Shop/Item_1", "Shop/Item_2", "Shop/Item_x"));
    const Label& title = root.Find<Label>("Title");
    // {title} is a parameter and is replaced; {0} is none and stays in the text for later. The
    // label's own text wins over the one in the base style.
    EXPECT_EQ(title.Text(), "Buy {0}");
    // The size comes from "base" through "title". In the colour, CC is 204 of 255, or 0.8, and the
    // ":00" after the name sets the alpha to 0.
    EXPECT_EQ(title.Style().Size, 10);
    EXPECT_EQ(title.TextColor(), (Color{1, 0.8f, 0, 0}));
}

TEST_F(Scene, MalformedTemplatesNameTheFileAndTheCause)
{
    Pack("AssetBundles/ui/Loop.xml", "<include template='ui/Loop'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>\n<Label></Object>", "test.xml:2"},
        {"<Lable/>", "Lable"},
        {"<Object><Object sise='1 1'/></Object>", "sise"},
        {"<Object size='wide 1'/>", "wide"},
        {"<Label style='nope'/>", "nope"},
        {"<Label ink='@nope'/>", "@nope"},
        {"<include template='ui/Loop'/>", "includes itself"},
        {"<TextField/>", "Value"},
        {"<Object><clip name='A'><track target='Gone' property='x' keys='0 0'/></clip></Object>", "Gone"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Spawn(test.first); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr(".xml"), HasSubstr(test.second))));
    // A template that fails halfway leaves none of its objects behind.
    EXPECT_EQ(m_Engine->GetScenes().ObjectCount(), 0u);

    // Thrown inside a frame, the error does not come out of RunFrames: the engine keeps it as its
    // failure and among the unhandled exceptions, which are taken here.
    m_Engine->Post([this] { m_Engine->GetScenes().Load("Missing"); });
    RunFrames();
    EXPECT_THAT(m_Engine->Failure(), testing::Optional(HasSubstr("scenes/Missing.xml")));
    EXPECT_EQ(TakeUnhandledExceptions().size(), 1u);
}

TEST_F(Scene, RowsColumnsAndGridsShareTheirRoom)
{
    SceneObject& root = Spawn(R"(<Canvas>
        <Object name="Column" anchor="top-left" size="400 auto" layout="column" padding="10" gap="20">
            <Object size="* 100" layout="row" gap="10">
                <Object size="60 *"/><Object name="One" size="* 40" anchor="bottom"/><Object name="Two" size="2* *"/>
            </Object>
            <Object name="Optional" size="100 50"/>
            <Object layout="grid" columns="2" gap="20"><repeat for="n" in="1..3"><Object name="Cell{n}" size="* 30"/></repeat></Object>
            <Object name="Badge" float="true" size="20 20" anchor="bottom-right"/>
        </Object></Canvas>)");
    // The row is 400 - 2 * 10 = 380 wide. Less the fixed 60 and two gaps of 10, 300 are left for
    // the shares 1 and 2, so One gets 100 and Two 200. One starts at 10 + 60 + 10 = 80 and, at the
    // bottom of a row that ends at 110, at 110 - 40 = 70.
    EXPECT_EQ(Box(root, "One"), (Rect{80, 70, 100, 40}));
    EXPECT_EQ(Box(root, "Two"), (Rect{190, 10, 200, 100}));
    // The grid starts at 10 + 100 + 20 + 50 + 20 = 200, and its second row 30 + 20 further down.
    // Two columns share 380 - 20, so a cell is 180 wide.
    EXPECT_EQ(Box(root, "Cell3"), (Rect{10, 250, 180, 30}));
    // A floating object takes no room in the column and ignores its padding: it sits in the corner
    // of the full 400 by 290.
    EXPECT_EQ(Box(root, "Badge"), (Rect{380, 270, 20, 20}));

    root.Find("Optional").SetActive(false);
    // A hidden child gives up its height and one gap: 290 - 50 - 20 = 220.
    EXPECT_EQ(Box(root, "Column"), (Rect{0, 0, 400, 220}));
}

// A right-to-left canvas is the mirror image of the left-to-right one, but within what keeps left to right; the world
// stays as it is. The change takes effect at once, both ways.
TEST_F(Scene, ARightToLeftLayoutMirrorsTheCanvasButNotWhatKeepsItsDirection)
{
    // The left and right padding, the margin of First and the offset of Badge are uneven on
    // purpose: with equal sides, a side that was not mirrored would go unnoticed.
    SceneObject& root = Spawn(R"(<Canvas>
        <Object name="Column" anchor="top-left" size="400 auto" layout="column" padding="10 10 40 10" gap="20">
            <Object name="Row" size="* 100" layout="row" gap="10" justify="start">
                <Object name="First" size="60 *" margin="5 0 0 0"/><Object name="Second" size="120 40" anchor="bottom"/>
            </Object>
            <Object layout="grid" columns="2" gap="20"><repeat for="n" in="1..3"><Object name="Cell{n}" size="* 30"/></repeat></Object>
            <Object name="Badge" float="true" size="20 20" anchor="bottom-right" pos="6 -4"/>
            <Object name="Kept" size="* 50" layout="row" mirror="false">
                <Object name="KeptFirst" size="50 *"/><Object name="KeptSecond" size="50 *"/>
            </Object>
        </Object></Canvas>)");
    SceneObject& world =
        Spawn(R"(<Object pos="1 2" size="2 2"><Object name="Pip" anchor="left" size="0.5 0.5"/></Object>)");
    const std::vector<std::string> names{"Column", "Row",   "First", "Second", "Cell1",
                                         "Cell2",  "Cell3", "Badge", "Kept"};
    const auto boxes = [&] {
        std::vector<Rect> all;
        for (const std::string& name : names)
            all.push_back(Box(root, name));
        return all;
    };
    // The distance is signed, so a reversed row would show as a negative one. The box of Kept
    // itself is mirrored like the others; what lies inside it keeps its order.
    const auto kept = [&] { return Box(root, "KeptSecond").X - Box(root, "KeptFirst").X; };
    const std::vector<Rect> leftToRight = boxes();
    const float keptApart = kept();
    const Vec2 pip = world.Find("Pip").ScreenPosition();

    m_Engine->SetLaysOutRightToLeft(true);
    const std::vector<Rect> rightToLeft = boxes();
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const Rect& box = leftToRight[i];
        // The left edge becomes the right one on a canvas 1080 wide: the column, at 0 and 400
        // wide, moves to 1080 - 0 - 400 = 680.
        EXPECT_NEAR(rightToLeft[i].X, 1080 - box.X - box.Width, 1e-3);
        EXPECT_NEAR(rightToLeft[i].Y, box.Y, 1e-3);
        EXPECT_EQ(rightToLeft[i].Size(), box.Size());
    }
    EXPECT_FLOAT_EQ(kept(), keptApart);
    EXPECT_EQ(world.Find("Pip").ScreenPosition(), pip);

    // A place given on the screen is where it shows, whichever way its parent reads.
    SceneObject& badge = root.Find("Badge");
    badge.SetScreenPosition({100, 300});
    EXPECT_NEAR(Distance(badge.ScreenPosition(), {100, 300}), 0, 1e-3);

    // The screen position set above replaced the offset from the markup, which has to be back
    // before the boxes can equal the first ones exactly.
    badge.SetPosition({6, -4});
    m_Engine->SetLaysOutRightToLeft(false);
    EXPECT_EQ(boxes(), leftToRight);
}

TEST_F(Scene, PlacesCarryOverBetweenTheWorldAndACanvas)
{
    SceneObject& pile = Spawn(R"(<BoxCollider group="pile" pos="1 2" size="1 1" scale="2"/>)");
    SceneObject& icon =
        Spawn(R"(<Canvas><Object name="Icon" anchor="top-left" size="100 100"/></Canvas>)").Find("Icon");
    SceneObject& coin = m_Engine->GetScenes().Create("Coin", &pile);
    coin.SetPosition({0, 1});
    // The parent's scale applies to the child's place: 2 + 2 * 1 = 4.
    EXPECT_EQ(coin.WorldPosition(), (Vec2{1, 4}));
    // The world's origin is at pixel (270, 480), a unit is 96 pixels, and y grows upwards in the
    // world but downwards on the screen.
    EXPECT_EQ(coin.ScreenPosition(), (Vec2{270 + 96, 480 - 4 * 96}));

    // The new parent measures in canvas units and has another place and scale, so the coin's own
    // position has to be worked out anew for it to stay where it is.
    coin.SetParentKeepingPlace(&icon);
    EXPECT_NEAR(Distance(coin.WorldPosition(), {1, 4}), 0, 1e-4);

    // Scaled by 2, the pile covers x from 0 to 2 and y from 1 to 3. The second box lies at the
    // pile's place with y negated, where a world turned upside down would find it.
    EXPECT_EQ(BoxCollider::OverlapBox({1.9f, 2}, {1, 1}, "pile").size(), 1u);
    EXPECT_THAT(BoxCollider::OverlapBox({1, -2}, {1, 1}, "pile"), IsEmpty());
}

TEST_F(Scene, ParametersDriveClips)
{
    SceneObject& window = Spawn(R"(<Object>
        <clip name="Show" next="Idle"><track property="alpha" keys="0 0, 1 1"/></clip>
        <clip name="Hide"><track property="alpha" keys="0 1, 1 0"/></clip>
        <clip name="Idle" loop="true"><track property="rotation" keys="0 0, 1 360"/></clip>
        <clip name="Fill"><track property="x" keys="0 0, 2 100"/></clip>
        <bool name="Hidden" true="Hide" false="Show" initial="true"/><float name="Progress" clip="Fill"/></Object>)");
    Animator& animator = window.Get<Animator>();
    // The initial value puts the object at the end of "Hide" at once, instead of playing the clip
    // from alpha 1.
    EXPECT_EQ(window.Alpha(), 0);

    animator.SetBool("Hidden", false);
    animator.SetFloat("Progress", 0.25f);
    RunFor(0.5);
    EXPECT_NEAR(window.Alpha(), 0.5f, 1e-4);
    // A float sets a place in its clip and does not play it: 0.25 of "Fill" is x = 25, and it is
    // still 25 after half a second.
    EXPECT_EQ(window.Position().X, 25);

    RunFor(1.75);
    EXPECT_EQ(window.Alpha(), 1);
    // 2.25 s have passed since "Show" began. It took one second and handed over to "Idle", which
    // is 1.25 s in: one full turn and a quarter of the next, or 90 degrees.
    EXPECT_NEAR(window.Rotation(), 90, 0.1);
}

} // namespace
} // namespace Keel
