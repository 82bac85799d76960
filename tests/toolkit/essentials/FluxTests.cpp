/*
 * Exercises the path from a dispatcher to its stores and on to their observers. A dispatched event
 * visits the registered stores by ascending id, and a store may pass it on to its observers. The
 * tests change the registrations in the middle of such a round, from another thread and across
 * engine restarts, and compare who heard what. All stores here share the one TestDispatcher of the
 * running engine, so their ids must differ within a test.
 */
#include "toolkit/essentials/Stores.h"

#include "tests/toolkit/support/ToolkitFixture.h"

#include <thread>

namespace Kestrivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct NumberEvent : IFluxEvent {
    int Number = 0;
};
struct OtherEvent : IFluxEvent {};

class TestDispatcher : public BaseDispatcher<TestDispatcher> {};

// Constructing one does not register it; a test does that itself, which lets it choose the moment
// and the order.
struct CallbackStore : ObservedStore {
    CallbackStore(int id, std::function<void()> handler)
        : ID(id)
        , Handler(std::move(handler))
    {
    }
    int StoreID() const override { return ID; }
    IDispatcher& Dispatcher() const override { return TestDispatcher::Instance(); }
    void OnDispatch(FluxEvent) override { Handler(); }

    int ID;
    std::function<void()> Handler;
};

// Passes every event on to its observers.
template <bool Persistent>
struct EchoStore : BaseSceneStore<EchoStore<Persistent>> {
    // The flag doubles as the id: 0 for the store that goes with its scene, 1 for the lasting one.
    int StoreID() const override { return Persistent; }
    IDispatcher& Dispatcher() const override { return TestDispatcher::Instance(); }
    void OnDispatch(FluxEvent action) override { this->EmitChanges(action); }
    bool ShouldDestroyOnLoad() const override { return !Persistent; }
};

struct PlainStore : BaseStore<PlainStore> {
    int StoreID() const override { return 9; }
    IDispatcher& Dispatcher() const override { return TestDispatcher::Instance(); }
};

// Notes each number, 0 for a refresh of everything, and -1 for any other event.
struct Observer : IObserver {
    void Refresh(FluxEvent event) override
    {
        const auto* number = event.As<NumberEvent>();
        Seen.push_back(number ? number->Number : event.IsNone() ? 0 : -1);
        // Runs after the event is noted, so an observer that unregisters here has still recorded
        // the event that made it leave.
        Then();
    }

    std::vector<int> Seen;
    std::function<void()> Then = [] {};
};

class FluxTest : public ToolkitFixture {
protected:
    static TestDispatcher& Dispatcher() { return TestDispatcher::Instance(); }

    // The scene object owns the store, so the reference is good only until that object or a
    // surplus copy is destroyed.
    template <bool Persistent>
    EchoStore<Persistent>& MakeStore()
    {
        return m_Engine->GetScenes().Create("Store").Add<EchoStore<Persistent>>();
    }
};

TEST_F(FluxTest, StoresHearByAscendingIdAndANewcomerWaitsForTheNextEvent)
{
    std::string order;
    CallbackStore late(7, [&] { order += '7'; });
    CallbackStore five(5, [&] { order += '5'; });
    // In the first round this store hears first and registers 7, which is not called until the
    // next round: "05", then "057". Store 5 was registered earlier but still comes after 0.
    CallbackStore zero(0, [&] {
        order += '0';
        // The handler runs in both rounds, and registering an id that is already taken throws.
        if (!Dispatcher()[7])
            Dispatcher().RegisterStore(late);
    });
    Dispatcher().RegisterStore(five);
    Dispatcher().RegisterStore(zero);
    CallbackStore rival(5, [] { FAIL(); });
    EXPECT_THAT([&] { Dispatcher().RegisterStore(rival); },
                ThrowsMessage<std::exception>(HasSubstr("already registered")));

    Dispatcher().Dispatch(OtherEvent{});
    Dispatcher().Dispatch(OtherEvent{});
    EXPECT_EQ(order, "05057");
}

TEST_F(FluxTest, AnEventFromAnotherThreadIsDropped)
{
    int heard = 0;
    CallbackStore store(0, [&heard] { ++heard; });
    Dispatcher().RegisterStore(store);
    // The dispatcher is fetched on the main thread and handed over by reference, so Dispatch is
    // the only call made on the other one. Joining ensures that the event has been handled before
    // the log is read.
    std::thread([&dispatcher = Dispatcher()] { dispatcher.Dispatch(OtherEvent{}); }).join();
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("Trying to dispatch a flux action on a background thread"));
    EXPECT_EQ(heard, 0);
    // The dropped event must leave the dispatcher usable from its own thread.
    Dispatcher().Dispatch(OtherEvent{});
    EXPECT_EQ(heard, 1);
}

TEST_F(FluxTest, ThereIsOneDispatcherAndOnePlainStoreInEachEngine)
{
    for (int run = 0; run < 2; ++run) {
        IStore& store = PlainStore::Instance();
        // Asking for the instance is enough to create the store and register it under its id 9.
        // The second round repeats this in a new engine.
        EXPECT_EQ(Dispatcher()[9], &store);
        EXPECT_THAT([] { TestDispatcher second; }, ThrowsMessage<std::exception>(HasSubstr("TestDispatcher.instance")));
        Restart();
    }
}

TEST_F(FluxTest, ObserversMayLeaveDuringARefreshOrJustDie)
{
    auto& store = MakeStore<true>();
    Observer leaving, dismissing, dismissed, staying;
    auto dying = std::make_unique<Observer>();
    // Registering refreshes an observer at once, which is the 0 that each list starts with. The
    // second registration of staying adds nothing, or its numbers would appear twice.
    for (Observer* observer : {&leaving, &dismissing, &dismissed, dying.get(), &staying, &staying})
        store.RegisterObserver(*observer);
    // Set after registration, since the first refresh would otherwise already run it.
    leaving.Then = [&] { store.UnregisterObserver(leaving); };
    // Dismissing is refreshed before dismissed and removes it in the middle of the round, so
    // dismissed never sees the 4.
    dismissing.Then = [&] { store.UnregisterObserver(dismissed); };
    // Destroyed without unregistering: the store must not call it in the rounds below.
    dying.reset();

    Dispatcher().Dispatch(NumberEvent{.Number = 4});
    Dispatcher().Dispatch(OtherEvent{});
    EXPECT_THAT(leaving.Seen, ElementsAre(0, 4));
    EXPECT_THAT(dismissing.Seen, ElementsAre(0, 4, -1));
    EXPECT_THAT(dismissed.Seen, ElementsAre(0));
    EXPECT_THAT(staying.Seen, ElementsAre(0, 4, -1));
}

TEST_F(FluxTest, ASceneStoreIsRegisteredWhileItShouldBe)
{
    auto& passing = MakeStore<false>();
    auto& lasting = MakeStore<true>();
    // A second lasting store is surplus and gets destroyed, which empties this reference.
    const Ref<Component> copy = MakeStore<true>();
    // Disabling takes the passing store off the dispatcher but leaves the lasting one registered;
    // that one goes only when its object is destroyed.
    passing.SetEnabled(false);
    lasting.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Dispatcher()[0], nullptr);
    EXPECT_EQ(Dispatcher()[1], &lasting);

    lasting.SetEnabled(true);
    lasting.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(EchoStore<true>::InstanceExists());
    EXPECT_EQ(Dispatcher()[1], nullptr);
}

} // namespace
} // namespace Kestrivo
