/*
 * Keeps at most one engine alive and moves it on in steps of a set frame time, so that a command
 * is input followed by frames. RunFrame is the hub: it lets the network finish, ticks the engine,
 * looks at the picture if asked to, and throws what went wrong. Exceptions that the engine reports
 * wait in m_Trouble until ThrowTrouble passes them to the caller. A game may quit by itself during
 * a frame, which takes the engine away, so code that goes on after a frame asks Running or
 * IsRunning again.
 */
#include "tools/driver/Driver.h"

#include "app/Game.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/PileView.h"
#include "game/flow/TrevanelStore.h"
#include "platform/IHttpClient.h"
#include "recordkeeper/Vurl.h"
#include "tools/driver/Screen.h"
#include "tools/solver/PointerPlayer.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

namespace Zelmorant::Trevanel::Driving {
namespace {

// Start-up may wait for remote configuration and for an ad.
constexpr double kBootPatience = 120;
constexpr std::chrono::milliseconds kNetworkPoll{10};

bool IsStoreReady()
{
    return TrevanelStore::InstanceExists() && TrevanelStore::Instance().IsReady();
}

// Tap depends on the empty answer: a name that no card bears is then looked for among the things
// that can be pressed.
std::optional<int> CardNamed(const std::string& name)
{
    for (int id = 0; id < kCardsPerDeck; ++id) {
        if (Card::FromID(id).Name() == name)
            return id;
    }
    return std::nullopt;
}

// Goes by the name of the scene object that shows the pile. The pile comes back as a copy, of
// which Drag uses just the type and ID, so frames that run meanwhile do no harm.
std::optional<Pile> PileNamed(const GameBoard& board, const std::string& name)
{
    for (const Pile& pile : board.Piles().ToPiles()) {
        if (board.GetPileView(pile.Type(), pile.ID()).Object().Name() == name)
            return pile;
    }
    return std::nullopt;
}

std::vector<std::vector<std::string>> CardNames(std::span<const Pile> piles)
{
    std::vector<std::vector<std::string>> names;
    // The inner list is added before its cards are copied, so an empty pile still gives an empty
    // list and the positions match those of the piles.
    for (const Pile& pile : piles)
        std::ranges::transform(pile.Cards(), std::back_inserter(names.emplace_back()), &Card::Name);
    return names;
}

void WriteGame(JsonWriter& json, const GameBoard& board)
{
    // The state is dereferenced unchecked, so the board has to come from Board(), which gives null
    // for a board without one.
    const GameState& game = *board.GameState();
    json.Member("deal", game.DealID());
    json.Member("state", EnumName(game.State()));
    json.Member("score", game.Scoring().Score());
    json.Member("moves", game.Moves());
    json.Member("tableaus", CardNames(board.Piles().Tableaus));
    json.Member("reserves", CardNames(board.Piles().Reserves));
    json.Member("foundations", CardNames(board.Piles().Foundations));
}

} // namespace

Driver::Driver()
    : m_TemporaryFolder(MakeTemporaryFolder("trevanel-drive"))
    , m_Device{.DataFolder = m_TemporaryFolder}
{
}

// The game has to be gone before its folder is. Just the temporary folder is removed; a data
// folder chosen through Device() stays. The error code keeps a failed removal from throwing out of
// the destructor.
Driver::~Driver()
{
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(m_TemporaryFolder, ignored);
}

DeviceSettings& Driver::Device()
{
    if (IsRunning())
        throw DriverError("the device cannot change while the game runs");
    return m_Device;
}

void Driver::Launch()
{
    if (IsRunning())
        throw DriverError("the game is already running");
    std::error_code leftToTheGame;
    std::filesystem::create_directories(m_Device.DataFolder, leftToTheGame);

    m_Engine = std::make_unique<Engine>(EngineConfig{
        .DataFolder = m_Device.DataFolder,
        .AssetFolder = m_Device.AssetFolder,
        .ScreenSize = m_Device.ScreenSize,
        .Seed = m_Device.Seed,
        .WallClock = m_Clock,
        .OpenUrl = [this](const std::string& url) { m_OpenedUrls.push_back(url); },
    });
    // Keeps the first exception, since later ones may merely follow from it. It is stored, not
    // thrown, because this runs inside the engine's own call.
    m_TroubleWatch = m_Engine->OnUnhandledException.Subscribe(
        [this](const std::exception& error) { m_Trouble = m_Trouble.value_or(Describe(error)); });

    ProvideDesktopServices(*m_Engine, {.Language = m_Device.Language});
    if (m_Device.Customise)
        m_Device.Customise(*m_Engine);
    StartGame(*m_Engine);
}

void Driver::Boot()
{
    Launch();
    while (!IsStoreReady() && !Screen().WantsAnswerOverAll()) {
        // Measured against the engine's clock as it stands, with no starting time taken off,
        // unlike in WaitUntil.
        if (Running().RealTime() > kBootPatience)
            throw DriverError("the game did not finish starting");
        RunFrame();
    }
}

void Driver::Quit()
{
    if (!IsRunning())
        return;
    m_Engine->Shutdown();
    End();
    // Thrown after End, so that a failure during shutdown still leaves the driver ready for
    // another launch.
    ThrowTrouble();
}

void Driver::Kill()
{
    if (IsRunning())
        m_Engine->GetScenes().Silence();
    End();
}

void Driver::End()
{
    m_Engine.reset();
    m_Offscreen.reset();
    // A new watch replaces the old one, so watching stays on for the next launch but remembers
    // nothing of this game.
    if (m_RestWatch)
        m_RestWatch.emplace();
}

void Driver::RunFrame()
{
    Engine& engine = Running();
    // Virtual time stands still while the network is at work.
    for (IHttpClient& http = engine.Service<IHttpClient>(); http.IsBusy();)
        http.Pump(kNetworkPoll);
    // Around a frame that a resting window would not have run, the driver looks at the picture. Drawing the last one
    // may have asked for it.
    bool unasked = m_RestWatch && !m_RestWatch->WouldRun(engine, m_FrameTime);
    if (unasked) {
        Draw();
        unasked = !m_RestWatch->WouldRun(engine, m_FrameTime);
        m_RestWatch->Before(m_Offscreen->Pixels());
    }
    engine.Tick(m_FrameTime);
    // CheckRest draws the frame itself, so the plain draw is left to the other frames.
    if (unasked)
        CheckRest();
    else if (m_DrawsEveryFrame)
        Draw();
    if (m_RestWatch)
        m_RestWatch->Saw(engine);
    // The engine's own failure takes the place of any exception kept earlier in the frame.
    if (engine.Failure())
        m_Trouble = engine.Failure();
    // Quit destroys the engine that the local reference names, so nothing below may use it.
    if (engine.IsQuitting())
        Quit();
    ThrowTrouble();
}

void Driver::Wait(double seconds)
{
    Running();
    // Starting half a frame in rounds to the nearest whole frame and keeps rounding errors from
    // adding one. At 1/60 s a frame, 0.1 s runs 6 frames, and less than half a frame runs none. A
    // game that quits ends the wait quietly.
    for (double waited = m_FrameTime / 2; waited < seconds && IsRunning(); waited += m_FrameTime)
        RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& failure)
{
    const double deadline = Running().RealTime() + kPatience;
    while (Running().RealTime() <= deadline) {
        // Tried before the frame, so what already holds costs no time. If the game quits while
        // waiting, Running throws.
        if (condition())
            return;
        RunFrame();
    }
    const std::vector<std::string> screens = Screens();
    throw DriverError(failure + " (open screens: " + (screens.empty() ? "none" : Join(screens, ", ")) + ')');
}

void Driver::Tap(const std::string& name)
{
    if (const std::optional<int> card = CardNamed(name))
        PointerPlayer(WaitForBoard(), [this] { RunFrame(); }).Tap(*card);
    else
        WaitUntil([&] { return TryTap(name); }, "nothing named " + name + " can be pressed");
    RunFrame();
}

void Driver::Drag(const std::string& card, const std::string& pile)
{
    const GameBoard& board = WaitForBoard();
    const std::optional<int> id = CardNamed(card);
    const std::optional<Pile> target = PileNamed(board, pile);
    // When both are missing, the message names the card.
    if (!id || !target)
        throw DriverError("there is no " + (id ? "pile " + pile : "card " + card));
    PointerPlayer(board, [this] { RunFrame(); }).Drag(*id, target->Type(), target->ID());
    RunFrame();
}

void Driver::Type(const std::string& text)
{
    Running().GetInput().TypeText(text);
    RunFrame();
}

void Driver::PressKey(Key key)
{
    Running().GetInput().PressKey(key);
    RunFrame();
}

void Driver::Pause()
{
    Running().SetFocused(false);
    Running().SetPaused(true);
    // No frame runs here, so what the two calls raised has to be thrown directly.
    ThrowTrouble();
}

void Driver::Resume()
{
    Running().SetPaused(false);
    Running().SetFocused(true);
    RunFrame();
}

void Driver::Solve()
{
    // The question about completing the game can come up in the middle of the solution, so it is
    // looked for after each frame. A tap that finds no button yet is tried again after the next
    // one.
    PointerPlayer(WaitForBoard(), [this] {
        RunFrame();
        if (UI::UIManager::Instance().IsOnTop(UI::ScreenIDs::MessageAutoComplete))
            TryTap("YesClick");
    }).Solve();
}

void Driver::ExpectScreen(const std::string& name)
{
    WaitUntil([&] { return (Screens().empty() ? "none" : Screens().front()) == name; },
              "the top screen is not " + name);
}

void Driver::ExpectText(const std::string& text)
{
    const auto holdsText = [&text](const std::string& label) { return Contains(label, text); };
    WaitUntil([&] { return std::ranges::any_of(Screen().Labels(), holdsText); }, "no label shows \"" + text + '"');
}

std::vector<std::string> Driver::Screens()
{
    // Called for its check alone: without a game this throws instead of giving an empty list.
    Running();
    std::vector<std::string> names;
    if (UI::UIManager::HasInstance()) {
        for (const Ref<UI::UIScreen>& screen : UI::UIManager::Instance().Stack())
            names.emplace_back(screen->Id().Name);
    }
    return names;
}

GameBoard* Driver::Board()
{
    Running();
    GameBoard* board = TrevanelStore::InstanceExists() ? TrevanelStore::Instance().CurrentBoard() : nullptr;
    return board && board->GameState() ? board : nullptr;
}

std::string Driver::Dump()
{
    JsonWriter json;
    json.BeginObject();
    json.Member("screens", Screens());
    const Screen screen;
    json.Member("labels", screen.Labels());
    json.Member("buttons", screen.Buttons());
    json.Member("coins", Vurl::Coins());
    json.Member("wands", Vurl::MagicWands());
    // The game's members stand beside the others in the same object, and are absent when no game
    // is laid out.
    if (const GameBoard* board = Board())
        WriteGame(json, *board);
    json.EndObject();
    return json.Text();
}

bool Driver::Draw()
{
    if (!m_Offscreen)
        m_Offscreen = std::make_unique<Offscreen>(Running().ScreenSize());
    const bool drawn = m_Offscreen->Draw();
    ThrowTrouble();
    return drawn;
}

void Driver::SetWatchesRest(bool watches)
{
    // Switching on a watch that is already on keeps what it has seen so far.
    if (!watches)
        m_RestWatch.reset();
    else if (!m_RestWatch)
        m_RestWatch.emplace();
}

void Driver::CheckRest()
{
    // A frame that drew nothing new cannot have changed the picture, so the pixels are not
    // compared.
    const std::optional<Rect> changed =
        Draw() ? m_RestWatch->After(m_Offscreen->Pixels(), static_cast<int>(m_Offscreen->Size().X)) : std::nullopt;
    if (!changed)
        return;
    // The topmost few are most likely to have changed.
    constexpr size_t kNamed = 4;
    std::vector<std::string> drawnThere;
    const std::vector<Placement> placements = Running().GetScenes().Flatten();
    // Walked from the end, because the message lists the topmost first. Objects that are fully
    // transparent or have no graphic are passed over.
    for (const Placement& placement : placements | std::views::reverse) {
        if (placement.Alpha > 0 && placement.Object->TryGet<Graphic>()
            && placement.Object->ScreenBounds().Overlaps(*changed) && drawnThere.size() < kNamed)
            drawnThere.push_back(placement.Object->Path());
    }
    const std::vector<std::string> screens = Screens();
    throw DriverError(fmt::format("a frame at {:.3f} s showed something new in {}x{} at {},{} although nothing was due "
                                  "for {:.3f} s (open screens: {}; drawn there, topmost first: {})",
                                  Running().Time(), changed->Width, changed->Height, changed->X, changed->Y,
                                  m_RestWatch->Due(), screens.empty() ? "none" : Join(screens, ", "),
                                  Join(drawnThere, ", ")));
}

void Driver::Shot(const std::filesystem::path& file)
{
    // The answer does not matter: if nothing changed, the offscreen picture still holds the last
    // frame. The call also creates it when there is none.
    Draw();
    m_Offscreen->SavePng(file);
}

Engine& Driver::Running()
{
    if (!IsRunning())
        throw DriverError("the game is not running");
    return *m_Engine;
}

// A game that was asked for a moment ago may still be on its way to the table.
GameBoard& Driver::WaitForBoard()
{
    // After a new game is asked for, the board may still show the old one. It counts as laid out
    // once board and game manager hold the same state.
    const auto isLaidOut = [this] {
        const TrevanelStore& store = TrevanelStore::Instance();
        return store.IsGameManagerReady() && Board()->GameState() == store.GameManager()->GameState();
    };
    // Board() has to come first: when it is not null, the store exists and isLaidOut may
    // dereference both.
    WaitUntil([&] { return Board() && isLaidOut(); }, "there is no game on the table");
    return *Board();
}

bool Driver::TryTap(const std::string& name)
{
    const Screen screen;
    // A paused game offers no point, so the tap fails like one on a missing name.
    const std::optional<Vec2> point = Running().IsPaused() ? std::nullopt : screen.PressPoint(name);
    if (!point) {
        screen.ScrollTo(name);
        return false;
    }
    // Press and release go in together and no frame runs here, so the caller has to run one for
    // the game to respond.
    Running().GetInput().PointerDown(*point);
    Running().GetInput().PointerUp(*point);
    return true;
}

void Driver::ThrowTrouble()
{
    // Cleared as it is thrown, so that one failure is not reported again by the next command.
    if (const std::optional<std::string> trouble = std::exchange(m_Trouble, std::nullopt))
        throw DriverError("the game failed: " + *trouble);
}

} // namespace Zelmorant::Trevanel::Driving
