/*
 * Looks at the table as the player sees it: where cards and piles stand, which sprite they show,
 * and what becomes of pooled objects, effects and celebrations. Tests put a position on the board
 * through the fixture, let engine time run and then measure scene objects or pixels. Time matters
 * throughout, as many checks hold only during an animation or only after it.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "game/core/views/FXSpawnable.h"
#include "game/core/views/KingMascot.h"
#include "game/core/views/ObjectsSpawner.h"
#include "game/core/views/PileView.h"
#include "game/core/views/WinAnimationRenderer.h"
#include "tests/game/core/support/BoardFixture.h"

#include <fmt/format.h>

namespace Zelmorant::Trevanel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Six cards as dealt, and a king on them with all that can follow: no column can be longer.
const PositionText kLongestColumn{{"AC 2H 3C 4H 5C 6H KS QH JS TH 9S 8H 7S 6D 5S 4D 3S 2D AS", "KH QS JH TS 9H",
                                   "KD QC JD TC 9D 8C", "KC QD JC TD", "9C 8D 7C", "8S 7D 6C 5H", "7H 6S 5D 4C 3H",
                                   "4S 3D 2C"},
                                  "2S - - -",
                                  "AD AH"};

// Adds measuring helpers to the board fixture. They find a card or pile anew on each call, so they
// also work after a restart.
class TableViewTest : public BoardFixture {
protected:
    void SelectFront(const std::string& id)
    {
        // The host merely holds the choice; the cards take it up when their sprites are updated.
        m_Host->FrontTheme = id;
        Board().UpdateCardSprites();
    }

    // Turns screen pixels into canvas units, so that the same limits can be used for all screen
    // sizes.
    Rect InCanvasUnits(const SceneObject& object) const
    {
        const Rect pixels = object.ScreenBounds();
        return Rect::Around(pixels.Centre() / Canvas::PixelsPerUnit(), pixels.Size() / Canvas::PixelsPerUnit());
    }

    float PileX(PileType type, int index) const { return Board().GetPileView(type, index).Object().WorldPosition().X; }
};

TEST_F(TableViewTest, TheLongestColumnIsReadableAndClearOfTheBarsOnEveryScreen)
{
    // Heights in canvas units that the table has to leave free at the top and at the bottom.
    constexpr float kReadouts = 132;
    constexpr float kButtonsAndBanner = 300;
    for (const Vec2 screen : {Vec2{540, 960}, {720, 960}, {540, 1170}, {540, 980}, {540, 1320}}) {
        m_Config.ScreenSize = screen;
        // The size has to be in the config before the restart, and the cards are laid afterwards
        // on the new board.
        Restart();
        Lay(kLongestColumn);
        for (const auto& [theme, strip] : {std::pair("front_1", 0.28f), {"front_2", 0.28f}, {"front_3", 0.33f}}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", theme, screen.X, screen.Y));
            SelectFront(theme);
            const Rect ace = InCanvasUnits(View("AS").Object());
            const Rect cell = InCanvasUnits(View("2S").Object());
            // The 2D lies directly under the ace. What stays visible of it is the distance between
            // their upper edges, which must reach the theme's share of the card height. Y grows
            // downwards in these rectangles.
            EXPECT_GE(ace.Y - InCanvasUnits(View("2D").Object()).Y, strip * ace.Height);
            EXPECT_LE(ace.Bottom(), Canvas::Size().Y - kButtonsAndBanner);
            EXPECT_GE(ace.X, 0);
            EXPECT_LE(InCanvasUnits(View("2C").Object()).Right(), Canvas::Size().X);
            EXPECT_GE(cell.Y, kReadouts);
            // The AC is the first card of its column, so the cells above must end before it
            // starts.
            EXPECT_LE(cell.Bottom(), InCanvasUnits(View("AC").Object()).Y);
        }
    }
}

TEST_F(TableViewTest, TheReserveCellsChangeSidesWithTheirCards)
{
    Deal(1, 2);
    // Puts a card into a cell, so that the change of sides has to carry it along.
    DragCard("6S", PileType::Reserve, 1);
    EXPECT_NEAR(PileX(PileType::Reserve, 0), PileX(PileType::Tableau, 0), 1e-3);
    EXPECT_NEAR(PileX(PileType::Foundation, 0), PileX(PileType::Tableau, 4), 1e-3);

    Vurl::SetEmptyCellsLeft(false);
    Board().UpdateTopPilePositions();
    EXPECT_NEAR(PileX(PileType::Reserve, 0), PileX(PileType::Tableau, 4), 1e-3);
    EXPECT_NEAR(PileX(PileType::Foundation, 0), PileX(PileType::Tableau, 0), 1e-3);
    ExpectViewsInPlace();
}

TEST_F(TableViewTest, AThemeMayChangeDuringTheDealAndAMissingOneFallsBack)
{
    StartDeal(1);
    // Half a second leaves the deal still running when the theme changes.
    RunFor(0.5);
    SelectFront("front_3");
    Player().Settle();
    EXPECT_EQ(View("JD").FrontSprite(), "themes/fronts/vivid#JD");
    ExpectViewsInPlace();

    // An unknown ID, a sprite path instead of an ID, and a path that climbs out of its folder all
    // get the same answer: one report and the bold theme.
    for (const char* id : {"front_9", "fronts/bold", "../game/Card"}) {
        SelectFront(id);
        EXPECT_THAT(TakeCrashReports(), ElementsAre(HasSubstr(fmt::format("FrontCardTheme {} is null", id))));
        EXPECT_EQ(View("JD").FrontSprite(), "themes/fronts/bold#JD");
    }
}

TEST_F(TableViewTest, TheDeckShowsItsBackAndADealtCardItsFace)
{
    Offscreen screen(m_Engine->ScreenSize());
    const auto isPaper = [&](const char* card) {
        screen.Draw();
        const Rect bounds = View(card).Object().ScreenBounds();
        // Samples one spot at 17% of the width and 85% of the height from the corner. It counts as
        // paper if even the weakest of the three channels is nearly full.
        const Color color = screen.PixelAt(bounds.Corner() + bounds.Size() * Vec2{0.17f, 0.85f});
        return std::min({color.R, color.G, color.B}) > 0.9f;
    };
    // The second round uses the board again, so cards that have already shown their faces must
    // start with their backs once more.
    for (int game = 0; game < 2; ++game) {
        StartDeal(1);
        EXPECT_FALSE(isPaper("6S"));
        RunFor(2);
        EXPECT_TRUE(isPaper("6S"));
    }
}

TEST_F(TableViewTest, ANewGameMakesNoObjectsOnceThePoolsAreWarm)
{
    Deal(1);
    Board().HideObjects();
    RunFor(1);
    EXPECT_FALSE(View("JD").Object().IsActive());

    // Counted after the first deal has filled the pools. Any object created from here on means
    // that something was not handed back or not taken from a pool.
    const size_t made = m_Engine->GetScenes().ObjectsEverCreated();
    Board().ReleaseObjects();
    Deal(2);
    EXPECT_EQ(m_Engine->GetScenes().ObjectsEverCreated(), made);
    ExpectViewsInPlace();
}

TEST_F(TableViewTest, EffectsGoBackToTheirPoolsAlsoWhenTheirCardIsReleased)
{
    const auto playing = [this] {
        return std::ranges::count_if(m_Engine->GetScenes().FindAll<FXSpawnable>(), &Component::IsLive);
    };
    Lay(kLongestColumn);
    TapCard("AS");
    View("AS").PlayWandFXAnimation();
    // Four effects are live. Laying a new board releases the cards and leaves one, which then runs
    // out by itself.
    EXPECT_EQ(playing(), 4);
    Lay(kLongestColumn);
    EXPECT_EQ(playing(), 1);
    RunFor(1.5);
    EXPECT_EQ(playing(), 0);
}

TEST_F(TableViewTest, ABoundedPoolTakesAnObjectBackOnceAndDestroysItsOverflow)
{
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    PoolObject& coin = spawner.CoinPool().Get();
    coin.SetLayer(1100);
    coin.Release();
    // The second release must do nothing. If the coin entered the pool twice, both calls of Get
    // below would return it.
    coin.Release();
    EXPECT_EQ(&spawner.CoinPool().Get(), &coin);
    EXPECT_NE(&spawner.CoinPool().Get(), &coin);
    // The layer set above must not stick to a coin that is used again.
    EXPECT_EQ(coin.Object().SortingOrder(), std::nullopt);

    std::vector<Ref<PoolObject>> ghosts;
    // All eleven are taken before the first goes back, or the pool would hand out the same one
    // again. It keeps ten, and the reference to the eleventh turns empty once it is destroyed.
    while (ghosts.size() < 11)
        ghosts.emplace_back(spawner.HintCardPool().Get());
    for (const Ref<PoolObject>& ghost : ghosts)
        ghost->Release();
    RunFrames();
    EXPECT_EQ(spawner.HintCardPool().CountInactive(), 10);
    EXPECT_FALSE(ghosts.back());
}

TEST_F(TableViewTest, TheCelebrationWaitsForTheLevelBarAndTheLevelUpScreen)
{
    WinAnimationRenderer& celebration = WinAnimationRenderer::Instance();
    // Both states are on level 2, so no other screen opens and the celebration ends by itself
    // within four seconds.
    celebration.Show(XPState(1), XPState(2), 10, 10);
    RunFor(3);
    EXPECT_TRUE(celebration.IsShowing());
    RunFor(1);
    EXPECT_FALSE(celebration.IsShowing());
    EXPECT_THAT(m_Screens->Shown, IsEmpty());

    // The first win after a reset of the statistics.
    celebration.Show(XPState(30), XPState(1), 10, 10);
    RunFor(5, 0.1);
    EXPECT_THAT(m_Screens->Shown, IsEmpty());

    celebration.Show(XPState(2), XPState(3), 10, 60);
    // Far longer than a celebration without a new level takes. It must stay until the level-up
    // screen is closed.
    RunFor(10, 0.1);
    EXPECT_TRUE(celebration.IsShowing());
    // The numbers are levels, not the arguments above: the fall from 11 to 2 after the reset must
    // not open a level-up screen.
    EXPECT_THAT(m_Screens->LevelBars, ElementsAre("2 -> 2", "11 -> 2", "2 -> 3"));
    EXPECT_EQ(m_Screens->LastLevelUp.value().EndCoins, 60);
    m_Screens->Close();
    RunFor(1);
    EXPECT_FALSE(celebration.IsShowing() || celebration.Find("Root").IsActive());
}

TEST_F(TableViewTest, DebugBoundsFrameTheirBoxAndGoAway)
{
    Deal(1);
    PileView& pile = Board().GetPileView(PileType::Reserve, 0);
    pile.DrawBounds(Rect::Around({}, {2, 3}), 1);
    RunFor(0.9);
    // The box is 2 wide and centred on the pile, so its left edge is at -1. It was asked for one
    // second: still there at 0.9, gone at 1.1.
    EXPECT_NEAR(pile.Find("Edge").WorldPosition().X, -1, 1e-3);
    RunFor(0.2);
    EXPECT_FALSE(pile.Object().TryFind("Edge"));
}

TEST_F(TableViewTest, TheMascotHasEveryActAndHidesAgain)
{
    auto& king = m_Engine->GetScenes().Instantiate("game/KingMascot").Get<KingMascot>();
    for (const EKingMascotAnim act : EnumValues<EKingMascotAnim>()) {
        // In the first round this checks that the mascot starts hidden. Later it checks that Hide
        // took effect at once, as no frame runs in between.
        EXPECT_FALSE(king.Find("Root").IsActive());
        king.Show(300, act);
        RunFrames(2);
        EXPECT_TRUE(king.Find("Root").IsActive());
        king.Hide();
    }
}

} // namespace
} // namespace Zelmorant::Trevanel
