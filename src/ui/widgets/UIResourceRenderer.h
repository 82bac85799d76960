// The coin and wand counters, which slide in over the screens and count while coins or wands fly to or from them.
// It is only for show: the caller changes the balance. Each scene has its own.
#pragma once

#include "engine/animation/Animator.h"
#include "game/core/IScreens.h"
#include "toolkit/essentials/SceneSingleton.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <array>
#include <vector>

namespace Zelmorant::Trevanel {
class PoolObject;
}

namespace Zelmorant::Trevanel::UI {

// How long a counter usually counts, in seconds.
inline constexpr float kCountTime = 1.5f;

class UIResourceRenderer : public SceneSingleton<UIResourceRenderer> {
public:
    // Each replaces the running animation of its resource. The source or target may go away meanwhile.
    void Add(Resource resource, int startValue, int endValue, Ref<SceneObject> source, float seconds = kCountTime);
    void Remove(Resource resource, int startValue, int endValue, Ref<SceneObject> target, float seconds = kCountTime);

    // Ends the flight of the items. The number still counts to its end.
    void Stop(Resource resource);
    bool IsAnimating() const { return m_IsAnimating; }

private:
    // One end of a flight. It follows its object for as long as that is on the screen.
    class Place {
    public:
        explicit Place(Ref<SceneObject> object);
        Vec2 ScreenPosition();

    private:
        Ref<SceneObject> m_Object;
        Vec2 m_LastSeen;
    };

    struct ResourceAnimArgs {
        UI::Resource Resource;
        Place Target;
        Place Source;
        int StartValue = 0;
        int EndValue = 0;
        float AnimDuration = 0;
        int AnimItemsCount = 0;
    };

    struct Flight {
        Ref<PoolObject> Item;
        RoutineHandle Sequence;
    };

    struct Counter {
        Ref<SceneObject> Root;
        Ref<SceneObject> Icon;
        UICustomRichLabel Number;
        std::vector<Flight> Flights;
        RoutineHandle Handle;
    };

    bool PersistOnLoad() const override { return false; }
    void Configure(const Element& element) override;
    void Initialize() override;

    Counter& CounterOf(Resource resource) { return m_Counters[static_cast<size_t>(resource)]; }
    bool IsOtherRunning(Resource resource);
    void Start(ResourceAnimArgs args);
    Routine Animate(ResourceAnimArgs args);
    void Launch(ResourceAnimArgs& args);
    Routine Fly(Ref<PoolObject> item, Place target, Ref<Animator> landing);

    Ref<SceneObject> m_Root;
    Ref<Animator> m_Animator;
    std::array<Counter, 2> m_Counters;
    Color m_NormalColor;
    Color m_EarnColor;
    Color m_SpendColor;
    bool m_IsAnimating = false;
};

} // namespace Zelmorant::Trevanel::UI
