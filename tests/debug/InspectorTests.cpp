/*
 * Works the record inspector through its buttons and reads its rows back as texts. Its tabs list
 * remote and local records, watches and functions in the same set of rows, and structured values
 * open in a JSON view on top. Watches and marked methods are tried on a small type that hands its
 * members to the inspector by name.
 */
#include "debug/Widgets.h"
#include "debug/inspector/VurlInspector.h"
#include "tests/debug/support/DebugFixture.h"
#include "tests/recordkeeper/support/LoopbackNetwork.h"

namespace RecordKeeperVurl::Inspector {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Names its members to whatever visitor it is given: fields by reference, properties as values
// worked out at the time of the visit, and static members without an instance. A watch finds its
// member by these names.
struct Purse {
    void Fields(auto& field)
    {
        field("Coins", Coins);
        field("Prize", Prize);
    }
    void Properties(auto& property) const { property("IsEmpty", Coins == 0); }
    static void StaticMembers(auto& member) { member("Wands", Vurl::MagicWands()); }

    int Add() { return ++Coins; }

    int Coins = 0;
    std::optional<RC_Item> Prize;
};

class RecordInspector : public DebugFixture {
protected:
    static SceneObject& Find(std::string_view path) { return VurlInspector::Instance().Find(path); }
    static SceneObject& Row(size_t index) { return Find("List/Items").Child(index); }
    static const std::string& JsonText() { return Find("JsonView").Find<LongText>("Text").Text(); }

    // Opens the inspector first, which may already be open, because a tab can only be pressed
    // while it shows.
    void OpenTab(std::string_view tab)
    {
        VurlInspector::Instance().Open();
        Press(Find(tab));
    }
};

TEST_F(RecordInspector, OpensOnlyOnThreeQuickTaps)
{
    // Seconds to wait after each tap. The pause of 0.6 keeps the first two taps from counting with
    // the third, while the third, fourth and fifth, 0.3 apart, open the inspector.
    for (const double pause : {0.1, 0.6, 0.3, 0.3}) {
        Press(Find("OpenInspector"));
        EXPECT_FALSE(Find("Root").IsActive());
        RunFor(pause);
    }
    Press(Find("OpenInspector"));
    EXPECT_TRUE(Find("Root").IsActive());
}

TEST_F(RecordInspector, ListsTheRecordsAndRefreshesThemWhenReopened)
{
    constexpr size_t kCoinsRow = 8;
    VurlInspector::Instance().Open();
    RunFrames();
    EXPECT_THAT(Texts(Row(0)), ElementsAre("AdKvpData", "Json Field", "Open"));
    EXPECT_THAT(Texts(Row(kCoinsRow)), ElementsAre("Coins", "100"));
    Draw("inspector_local");

    Press(Find("Header/Close"));
    EXPECT_FALSE(Find("Root").IsActive());
    Vurl::AddCoins(5);
    VurlInspector::Instance().Open();
    // No frame runs between reopening and reading, so Open itself has to fill in the new amount:
    // 100 plus 5.
    EXPECT_THAT(Texts(Row(kCoinsRow)), ElementsAre("Coins", "105"));
}

TEST_F(RecordInspector, ShowsAStructuredRecordAsIndentedJson)
{
    OpenTab("SetRemoteVars");
    Press(Row(2).Find("OnButtonClick"));
    RunFrames();
    EXPECT_THAT(Texts(Find("JsonView")), testing::Contains("Ads"));
    EXPECT_THAT(JsonText(), HasSubstr("\n\t\t\t\"cold_start_session\""));
    Draw("inspector_json");

    Press(Find("JsonView/Close"));
    // Closing the JSON view must leave the inspector under it open.
    EXPECT_FALSE(Find("JsonView").IsActive());
    EXPECT_TRUE(Find("Root").IsActive());
}

TEST_F(RecordInspector, ReusesItsRowsFromTabToTab)
{
    OpenTab("SetLocalVars");
    // Taken after the local tab, which needs the most rows, 29. The tabs that follow need 15,
    // none, 29 and 1, so they have to manage without creating a single object.
    const size_t made = m_Engine->GetScenes().ObjectsEverCreated();
    const std::pair<const char*, size_t> tabs[]{
        {"SetRemoteVars", 15}, {"SetWatches", 0}, {"SetLocalVars", 29}, {"SetFunctions", 1}};
    for (const auto& [tab, rows] : tabs) {
        OpenTab(tab);
        EXPECT_EQ(Find("List/Items").ChildCount(), rows) << tab;
        EXPECT_EQ(Find("Empty").IsActive(), rows == 0) << tab;
    }
    EXPECT_EQ(m_Engine->GetScenes().ObjectsEverCreated(), made);

    // Opening without choosing a tab stays on the last one, here the functions.
    VurlInspector::Instance().Open();
    EXPECT_THAT(Texts(Find("List")), ElementsAre("ValidateAdjustCampaign", "Exec"));
}

TEST_F(RecordInspector, RunsMarkedMethodsAndShowsTheirResults)
{
    auto& marked = m_Engine->Slot<MarkedMethods>().Buttons;
    // The methods are added before the tab opens and appear after the built-in one, in the order
    // of adding.
    marked.push_back(VurlButton("Schedule a save", &Vurl::ScheduleSave));
    marked.push_back(VurlButton("Add", &Purse::Add));
    OpenTab("SetFunctions");
    // The third row is pressed twice. Its result is 2, so both calls reached the same Purse; a
    // method that returns nothing shows n/a.
    for (const size_t row : {0, 1, 2, 2})
        Press(Row(row).Find("OnButtonClick"));

    EXPECT_THAT(Texts(Find("List")), ElementsAre("ValidateAdjustCampaign", "False", "Exec", "Schedule a save", "n/a",
                                                 "Exec", "Add", "2", "Exec"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("False"));
}

TEST_F(RecordInspector, NumbersItsWatchesAndRefusesWhatItCannotFind)
{
    const auto purse = std::make_shared<Purse>();
    // Before the inspector exists there is nothing to hold a watch, so registering gives -1.
    EXPECT_EQ(VurlInspector::Register("too early", purse, "Coins", false), -1);
    VurlInspector::Instance();

    EXPECT_EQ(VurlInspector::Register("no such member", purse, "Gems", false), -1);
    EXPECT_EQ(VurlInspector::Register("no instance", std::shared_ptr<Purse>(), "Coins", false), -1);
    // Refused watches use up no number, so the first accepted one is 1. A removed number is not
    // given out again: after 1 is removed, the next is 3.
    EXPECT_EQ(VurlInspector::Register("field", purse, "Coins", false), 1);
    EXPECT_EQ(VurlInspector::Register("property", purse, "IsEmpty", false), 2);
    VurlInspector::RemoveWatch(1);
    EXPECT_EQ(VurlInspector::Register<Purse>("static", "Wands", false), 3);

    OpenTab("SetWatches");
    EXPECT_THAT(Texts(Find("List")), ElementsAre("property", "True", "static", "2"));
}

TEST_F(RecordInspector, WatchesFollowTheirValuesUntilTheirObjectIsGone)
{
    struct Holder : Referable, Purse {};
    auto purse = std::make_unique<Holder>();
    VurlInspector::Instance();
    VurlInspector::Register("coins", Ref(*purse), "Coins", false);
    VurlInspector::Register("prize", Ref(*purse), "Prize", false);
    const int jsonWatch = VurlInspector::Register("whole prize", Ref(*purse), "Prize", true);
    OpenTab("SetWatches");

    purse->Coins = 7;
    RunFrames();
    // A prize without a value reads n/a as a plain watch, but a watch registered as JSON still
    // offers its button.
    EXPECT_THAT(Texts(Find("List")), ElementsAre("coins", "7", "prize", "n/a", "whole prize", "Json Field", "Open"));

    purse->Prize = {.wands = 3};
    VurlInspector::RemoveWatch(jsonWatch);
    // Right after the removal the watch's row can still be found, and its button shows the prize
    // that was set just before.
    Press(Row(2).Find("OnButtonClick"));
    EXPECT_THAT(JsonText(), HasSubstr("\n\t\"wands\""));

    // The watch holds a Ref, which notices that the object is gone. The row stays and reads n/a.
    purse.reset();
    RunFrames();
    EXPECT_THAT(Texts(Row(0)), ElementsAre("coins", "n/a"));
}

TEST_F(RecordInspector, SwitchesTheSyncListener)
{
    LoopbackNetwork::Install();
    VurlInspector::Instance().Open();
    // The caption names what the next press will do, so it is the opposite of the current state.
    for (const auto& [active, caption] : {std::pair(true, "Stop Sync"), std::pair(false, "Start Sync")}) {
        Press(Find("ToggleSync"));
        EXPECT_EQ(Vurl::SyncServerActive(), active);
        EXPECT_THAT(Texts(Find("ToggleSync")), ElementsAre(caption));
    }
}

} // namespace
} // namespace RecordKeeperVurl::Inspector
