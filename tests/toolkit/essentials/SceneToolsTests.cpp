/*
 * Exercises the toolkit's scene helpers in a running engine: singletons, asset bundles, object
 * pools, recyclers and a panel that follows the safe area. A test that needs packed assets writes
 * them as small files with Pack and then asks for them by bundle and asset name. Removing an
 * object or loading in the background takes effect over frames, so the tests run frames between
 * such an action and its check.
 */
#include "engine/base/Files.h"
#include "engine/scene/Element.h"
#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/essentials/AssetBundleManager.h"
#include "toolkit/essentials/Recycler.h"
#include "toolkit/essentials/RoutineUtilities.h"
#include "toolkit/essentials/SimplePool.h"
#include "toolkit/essentials/Utilities.h"

namespace Kestrivo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Has no template, so Instance() can make one from nothing. TimesInitialised tells the copy that
// took the role from one that was turned away.
struct Manager : SceneSingleton<Manager> {
    void Initialize() override { ++TimesInitialised; }
    bool PersistOnLoad() const override { return false; }

    int TimesInitialised = 0;
};

// The template path starts with the bundle's name, so this singleton depends on a file that a test
// packs as test/Tool.xml.
struct Tool : SceneSingleton<Tool> {
    static constexpr TemplateAttribute Template{"test/Tool"};
};

// The packed data is whatever a test puts into the bundle "test".
class SceneToolsTest : public ToolkitFixture {
protected:
    SceneToolsTest()
    {
        m_Config.AssetFolder = DataFolder() / "assets";
        fs::create_directories(m_Config.AssetFolder / "styles");
    }

    // The path begins with the bundle and ends with a file extension, which the loading calls
    // leave out: "test/deep/Note.txt" is loaded as "deep/Note" from "test". A failed ASSERT_TRUE
    // leaves only this method, not the test that called it.
    void Pack(const std::string& path, std::string_view text) const
    {
        const fs::path file = m_Config.AssetFolder / "AssetBundles" / path;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(WriteFileAtomically(file, text));
    }

    SceneObject& Create(SceneObject* parent = nullptr) { return m_Engine->GetScenes().Create("Object", parent); }
};

TEST_F(SceneToolsTest, TheFirstSingletonStaysUntilItsSceneGoes)
{
    SceneObject& scene = Create();
    const Ref<Manager> first = Create(&scene).Add<Manager>();
    const Ref<Manager> copy = Create().Add<Manager>();
    // The surplus copy still exists at this point and goes when frames run. Zero shows that
    // Initialize was not called on it in the meantime.
    EXPECT_EQ(copy->TimesInitialised, 0);
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(&Manager::Instance(), first.Get());

    // The first manager is a child of this scene and goes with it. The successor is added before
    // another frame runs, so it must not be turned away in favour of one that is on its way out.
    scene.Destroy();
    const Ref<Manager> successor = Create().Add<Manager>();
    RunFrames();
    ASSERT_TRUE(successor);
    EXPECT_EQ(&Manager::Instance(), successor.Get());

    successor->Object().Destroy();
    RunFrames();
    // Ask this before calling Instance(), which makes a new manager when there is none.
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance().TimesInitialised, 1);
}

TEST_F(SceneToolsTest, ASingletonWithATemplateIsMadeFromItOrNotAtAll)
{
    // With nothing packed yet the result is null, not an exception. The failed try must not be
    // remembered either, as the same template is found once it is packed.
    EXPECT_EQ(Tool::TryInstance(), nullptr);
    Pack("test/Tool.xml", R"(<Object><Object name="Handle"/></Object>)");
    EXPECT_EQ(Tool::Instance().Find("Handle").Path(), "test/Tool/Handle");
}

TEST_F(SceneToolsTest, ABundleGivesOnlyWhatItHolds)
{
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    EXPECT_THAT([&] { bundles.LoadAsset("test", "deep/Note"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("Unable to load assetbundle at bundle path")));

    Pack("test/deep/Note.txt", "hello");
    Pack("other/Secret.txt", "");
    const auto note = bundles.LoadAsset("test", "deep/Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Path, "test/deep/Note");
    EXPECT_EQ(note->ReadText(), "hello");
    // The file ../other/Secret does exist, so an empty result shows that a name cannot climb out
    // of its bundle. A missing asset gives an empty result, while a missing bundle throws.
    EXPECT_FALSE(bundles.LoadAsset("test", "../other/Secret"));

    // Starting a load that is bound to fail does not throw. The error is held in the routine and
    // comes out when Value() is read.
    const auto later = SceneBehaviourExt::StartRoutine(bundles, bundles.LoadAssetAsync("other", "Secret"));
    const auto failing = SceneBehaviourExt::StartRoutine(bundles, bundles.LoadAssetAsync("none", "Secret"));
    RunFrames(2);
    EXPECT_TRUE(later->Value());
    EXPECT_THROW(failing->Value(), AssetError);
}

TEST_F(SceneToolsTest, APoolHandsEachObjectOutOnce)
{
    Pack("test/Card.xml", "<Object/>");
    SceneObject& first = SimplePool::Spawn("test/Card");
    SceneObject& lost = SimplePool::Spawn("test/Card");
    // The second Despawn of the same object must not put it into the pool twice, or two callers
    // would later share it. The other object is destroyed while it waits in the pool, so it must
    // be passed over: the next Spawn gives back the first, and the one after that makes a third
    // copy, "Card (3)".
    SimplePool::Despawn(first);
    SimplePool::Despawn(first);
    SimplePool::Despawn(lost);
    EXPECT_FALSE(first.IsActive());
    lost.Destroy();

    EXPECT_EQ(&SimplePool::Spawn("test/Card", {3, 4}), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.Position(), (Vec2{3, 4}));
    EXPECT_EQ(SimplePool::Spawn("test/Card").Name(), "Card (3)");

    SceneObject& stranger = Create();
    // An object that did not come from the pool has no template to wait under, so Despawn destroys
    // it.
    SimplePool::Despawn(stranger);
    EXPECT_TRUE(stranger.IsDoomed());
}

TEST_F(SceneToolsTest, ARecyclerReusesTheOldestAndShrinksByTenAtATime)
{
    Pack("test/Row.xml", "<PoolingObject/>");
    Recycler& recycler = Spawn(R"(<Recycler bin="Bin"><Object name="Bin"/></Recycler>)").Get<Recycler>();
    std::vector<PoolingObject*> rows;
    for (int made = 0; made < 26; ++made)
        rows.push_back(&recycler.Create("test/Row"));
    // Recycling a row twice must count once. Of the 26 rows one is then reused and moved out of
    // the bin, which leaves 25 in it.
    for (PoolingObject* row : rows) {
        recycler.Recycle(*row);
        recycler.Recycle(*row);
    }
    PoolingObject& reused = recycler.Create("test/Row");
    EXPECT_EQ(reused.PoolingObjectID, 1);
    reused.Object().SetParent(nullptr);

    // Each pass lasts a little over ten seconds. The first takes ten rows, 25 to 15, the second
    // only five, and the third none, because ten are kept in reserve.
    for (const size_t left : {15, 10, 10}) {
        RunFor(10.5, 0.1);
        EXPECT_EQ(recycler.Find("Bin").ChildCount(), left);
    }
}

TEST_F(SceneToolsTest, ASimpleRecyclerReturnsACopyToItsOwnTemplate)
{
    Pack("test/A.xml", "<Object/>");
    Pack("test/B.xml", "<Object/>");
    auto& recycler = Spawn(R"(<SimpleRecycler bin="Bin"><Object name="Bin"/></SimpleRecycler>)").Get<SimpleRecycler>();
    SceneObject& a = recycler.Create("test/A");
    recycler.Recycle(a);
    RunFrames();
    EXPECT_FALSE(a.IsActiveInHierarchy());
    // The copy of A is waiting in the bin, yet a request for B must not be served with it.
    EXPECT_NE(&recycler.Create("test/B"), &a);
    EXPECT_EQ(&recycler.Create("test/A"), &a);
}

// The safe area is the screen's, so it stays where it is when the layout reads from the right.
TEST_F(SceneToolsTest, APanelCoversTheSafeAreaWhicheverWayTheLayoutReads)
{
    SceneObject& canvas =
        Spawn(R"(<Canvas><SafeAreaPanel name="Panel"/><Object name="Dot" size="2 2" anchor="top-left"/></Canvas>)");
    m_Engine->SetSafeArea({30, 40, 500, 900});
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft);
        m_Engine->SetLaysOutRightToLeft(rightToLeft);
        RunFrames();
        SceneObject& panel = canvas.Find("Panel");
        EXPECT_EQ(panel.ScreenBounds(), m_Engine->SafeArea());

        SceneObject& dot = canvas.Find("Dot");
        // The two objects may be anchored differently, so the panel's position cannot simply be
        // copied. The helper converts it into a position for the dot that meets the panel on the
        // screen.
        dot.SetPosition(UIUtils::SwitchToLayoutRect(panel, dot));
        EXPECT_EQ(dot.ScreenPosition(), panel.ScreenPosition());
        // Puts the dot back, so that the second pass does not begin with it already in the right
        // place.
        dot.SetPosition({});
    }
}

} // namespace
} // namespace Kestrivo
