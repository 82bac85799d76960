/*
 * Shows a change of coins or wands as items in flight and a number that counts. Add and Remove
 * build the same arguments with the two ends swapped; Start then runs Animate, which slides the
 * counter in, launches the items, counts and slides out. The flights are routines of their own
 * that Animate does not wait for, so the counter lists them for Stop. Both counters share the
 * root, the animator and the animating flag, so Animate asks whether the other one still runs
 * before it hides them.
 */
#include "ui/widgets/UIResourceRenderer.h"

#include "device/AudioManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Element.h"
#include "game/core/views/ObjectsSpawner.h"

#include <algorithm>
#include <cstdint>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr std::int64_t kMaxItems = 10;
constexpr int kItemLayer = 1100;
// How far the items burst from their source, in canvas units.
constexpr float kScatter = 100;

// Seconds; a pair is a range.
constexpr float kSlideInTime = 0.5f;
constexpr Vec2 kScatterTime{0.2f, 0.35f};
constexpr float kHoverTime = 0.15f;
constexpr Vec2 kFlightTime{0.3f, 0.6f};
constexpr float kCountDelay = 0.3f;
constexpr float kSlideOutTime = 0.2f;

float RandomIn(Vec2 range)
{
    return Engine::Current().GetRandom().Range(range.X, range.Y);
}

} // namespace

UIResourceRenderer::Place::Place(Ref<SceneObject> object)
    : m_Object(std::move(object))
    , m_LastSeen(Engine::Current().ScreenSize() / 2)
{
    // This first reading lets an object that goes away before the items start still give its
    // place. The middle of the screen is left for a null or inactive object.
    ScreenPosition();
}

Vec2 UIResourceRenderer::Place::ScreenPosition()
{
    if (m_Object && m_Object->IsActiveInHierarchy())
        m_LastSeen = m_Object->ScreenPosition();
    return m_LastSeen;
}

void UIResourceRenderer::Add(Resource resource, int startValue, int endValue, Ref<SceneObject> source, float seconds)
{
    // The icon's counter may still be hidden here, and then its place is the middle of the screen
    // until Fly asks again, after Animate has shown the counter.
    Start({resource, Place(CounterOf(resource).Icon), Place(source), startValue, endValue, seconds});
}

void UIResourceRenderer::Remove(Resource resource, int startValue, int endValue, Ref<SceneObject> target, float seconds)
{
    Start({resource, Place(target), Place(CounterOf(resource).Icon), startValue, endValue, seconds});
}

void UIResourceRenderer::Stop(Resource resource)
{
    for (Flight& flight : std::exchange(CounterOf(resource).Flights, {})) {
        // An item that has landed may be in another flight by now.
        if (flight.Sequence.IsRunning())
            flight.Item->Release();
        // A killed flight does not reach the Release at the end of Fly, which is why the loop
        // gives the item back itself.
        flight.Sequence.Kill();
    }
}

void UIResourceRenderer::Configure(const Element& element)
{
    element.Read("normal-color", m_NormalColor);
    element.Read("earn-color", m_EarnColor);
    element.Read("spend-color", m_SpendColor);
}

void UIResourceRenderer::Initialize()
{
    m_Root = Find("Root");
    m_Animator = Object().Get<Animator>();
    for (const Resource resource : EnumValues<Resource>()) {
        SceneObject& root = Find(EnumName(resource) + "Counter");
        CounterOf(resource) = {root, root.Find("Icon"), root.Find("Value")};
        root.SetActive(false);
    }
    m_Root->SetActive(false);
}

bool UIResourceRenderer::IsOtherRunning(Resource resource)
{
    return CounterOf(resource == Resource::Coin ? Resource::Wand : Resource::Coin).Handle.IsRunning();
}

void UIResourceRenderer::Start(ResourceAnimArgs args)
{
    // The difference is taken in 64 bits, as that of two ints far apart would overflow an int.
    // From 100 to 103 three items fly, from 100 to 350 ten, and between equal values none, though
    // the number is still shown.
    args.AnimItemsCount =
        static_cast<int>(std::min(kMaxItems, std::abs(std::int64_t{args.EndValue} - args.StartValue)));
    StartRoutine(CounterOf(args.Resource).Handle, IfRunning::Overwrite, Animate(args));
}

// The arguments come by value because the coroutine goes on after Start has returned; a reference
// to them would dangle after the first co_await.
Routine UIResourceRenderer::Animate(ResourceAnimArgs args)
{
    Counter& counter = CounterOf(args.Resource);
    m_IsAnimating = true;
    m_Root->SetActive(true);
    counter.Root->SetActive(true);
    counter.Number.SetText(LocalizedNumber(args.StartValue));
    m_Animator->SetBool("Hidden", false);
    co_await Seconds(kSlideInTime);

    counter.Number.SetColor(args.EndValue < args.StartValue ? m_SpendColor : m_EarnColor);
    for (int item = 0; item < args.AnimItemsCount; ++item)
        Launch(args);
    co_await Seconds(kCountDelay);

    AudioManager::Instance().PlayAudioClip(AudioConstants::Coins);
    const std::function<void(float)> showShare = [&counter, &args](float share) {
        // Halfway from 100 to 103 this gives 101.5 and shows 102; at a share of 1, std::lerp gives
        // the end value exactly.
        counter.Number.SetText(LocalizedNumber(std::llround(std::lerp(args.StartValue, args.EndValue, share))));
    };
    co_await Tween::Value(0, 1, args.AnimDuration, showShare);

    counter.Number.SetColor(m_NormalColor);
    if (!IsOtherRunning(args.Resource))
        m_Animator->SetBool("Hidden", true);
    co_await Seconds(kSlideOutTime);

    counter.Root->SetActive(false);
    // Flights still in the air stay listed for Stop. A count of 0.2 seconds ends 0.7 seconds after
    // the launch, while an item can take 0.35 + 0.15 + 0.6 = 1.1.
    std::erase_if(counter.Flights, [](const Flight& flight) { return !flight.Sequence.IsRunning(); });
    if (!IsOtherRunning(args.Resource)) {
        // When both end together, neither has slid the counters out, and the next time they must still slide in.
        m_Animator->SetBool("Hidden", true);
        m_Root->SetActive(false);
        m_IsAnimating = false;
    }
}

// The items hang under the renderer, where no list clips them and no closing window takes them along.
void UIResourceRenderer::Launch(ResourceAnimArgs& args)
{
    ObjectsSpawner& spawner = ObjectsSpawner::Instance();
    PoolObject& item = (args.Resource == Resource::Coin ? spawner.CoinPool() : spawner.WandPool()).Get();
    item.Object().SetParent(&Object());
    item.Object().SetScale(1);
    item.Object().SetScreenPosition(args.Source.ScreenPosition());
    item.SetLayer(kItemLayer);

    Counter& counter = CounterOf(args.Resource);
    Animator* landing = args.EndValue > args.StartValue ? &counter.Icon->Get<Animator>() : nullptr;
    counter.Flights.push_back({item, StartRoutine(Fly(item, args.Target, landing))});
}

Routine UIResourceRenderer::Fly(Ref<PoolObject> item, Place target, Ref<Animator> landing)
{
    const Ref<SceneObject> object = item->Object();
    const Vec2 scatter{RandomIn({-kScatter, kScatter}), RandomIn({-kScatter, kScatter})};
    co_await Tween::Move(object, object->Position() + scatter, RandomIn(kScatterTime), Ease::OutBack);
    co_await Seconds(kHoverTime);

    // The start is fixed where the burst ended, but the target is asked at each step, so the item
    // still arrives when the target moves.
    const std::function<void(float)> approach = [&, from = object->ScreenPosition()](float share) {
        object->SetScreenPosition(Lerp(from, target.ScreenPosition(), share));
    };
    co_await Tween::Value(0, 1, RandomIn(kFlightTime), approach, Ease::Linear);
    if (landing)
        landing->Play("Catch");
    item->Release();
}

} // namespace Zelmorant::Trevanel::UI
