/*
 * Turns template elements into a tree of objects, drives the components on it frame by frame, and
 * takes it down again. Building goes from Create through Build, which recurses over the child
 * elements, to WakeTree once the whole tree stands. Update and LateUpdate work from m_Scheduled
 * rather than from the tree, and LateUpdate prunes that list. Objects waiting in m_Doomed are
 * deleted by DeleteDoomed in rounds. Component callbacks may change these lists while they run, so
 * the loops that make such calls go by index or over a snapshot.
 */
#include "engine/scene/Scenes.h"

#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

constexpr std::string_view kSceneBundle = "scenes/";

// The element's own tag comes first, then the words of "with", then the Animator that a clip calls
// for; the first mention sets the place. Tag "Image" with "Button Image" gives Image, Button.
std::vector<std::string_view> ComponentTags(const Element& element)
{
    std::vector<std::string_view> tags{element.Tag};
    if (const std::string* more = element.Find("with"))
        std::ranges::copy(Words(*more), std::back_inserter(tags));
    if (!element.Data("clip").empty())
        tags.emplace_back("Animator");

    // Styles may name a component that the element has anyway.
    std::vector<std::string_view> distinct;
    for (const std::string_view tag : tags) {
        if (std::ranges::find(distinct, tag) == distinct.end())
            distinct.push_back(tag);
    }
    return distinct;
}

} // namespace

SceneObject& Scenes::Create(std::string name, SceneObject* parent)
{
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->m_Parent = parent;
    object->m_Scene = m_Loaded.empty() ? "" : m_Loaded.front();
    object->InvalidateLayout();
    ++m_Created;
    return *(parent ? parent->m_Children : m_Roots).emplace_back(std::move(object));
}

SceneObject& Scenes::Instantiate(std::string_view templatePath, SceneObject* parent)
{
    return Instantiate(Engine::Current().GetAssets().LoadTemplate(templatePath), parent);
}

SceneObject& Scenes::Instantiate(const Element& root, SceneObject* parent)
{
    SceneObject& object = Create(root.Tag, parent);
    BuildAndWake(object, root);
    return object;
}

void Scenes::BuildAndWake(SceneObject& object, const Element& element)
{
    try {
        Build(object, element);
        object.WakeTree();
    } catch (...) {
        object.Destroy();
        throw;
    }
}

void Scenes::Build(SceneObject& object, const Element& element)
{
    object.Configure(element);
    for (const std::string_view tag : ComponentTags(element)) {
        const auto* factories = Engine::Current().GetComponents().Find(tag);
        if (!factories)
            element.Fail("there is no component \"" + std::string(tag) + '"');
        for (const auto& make : *factories)
            object.Attach(make()).Configure(element);
    }
    // Only now have the object and each of its components had the chance to claim an attribute; an
    // earlier check would reject those of a later component.
    element.RejectUnclaimedAttributes();

    for (const Element& child : element.Children) {
        if (child.IsObject())
            Build(Create(child.Tag, &object), child);
    }
}

void Scenes::Load(const std::string& name, LoadMode mode)
{
    // Fetched before anything is unloaded, so if this throws, the scenes that are loaded stay.
    const Element& scene = Engine::Current().GetAssets().LoadTemplate(std::string(kSceneBundle) + name);
    // The name is copied because Unload erases the very string that front() refers to while still
    // comparing with it.
    while (mode == LoadMode::Single && !m_Loaded.empty())
        Unload(std::string(m_Loaded.front()));

    m_Loaded.push_back(name);
    SceneObject& root = Create(name);
    // Create gave the root the oldest scene's name. With "Menu" loaded, an additive "Hud" would
    // otherwise be destroyed along with Menu.
    root.m_Scene = name;
    try {
        BuildAndWake(root, scene);
    } catch (...) {
        Unload(name);
        throw;
    }
    OnLoaded.Raise(name, mode);
}

void Scenes::Unload(const std::string& name)
{
    std::erase(m_Loaded, name);
    for (const Ref<SceneObject>& root : Roots()) {
        if (root->m_Scene == name)
            root->Destroy();
    }
}

bool Scenes::IsLoaded(const std::string& name) const
{
    return std::ranges::find(m_Loaded, name) != m_Loaded.end();
}

size_t Scenes::ObjectCount() const
{
    size_t count = 0;
    ForEachObject([&count](const SceneObject&) { ++count; });
    return count;
}

std::vector<Ref<SceneObject>> Scenes::Roots() const
{
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : m_Roots)
        roots.emplace_back(*root);
    return roots;
}

void Scenes::ForEachObject(const std::function<void(const SceneObject&)>& visit) const
{
    for (const auto& root : m_Roots)
        root->ForEach(visit);
}

std::vector<Placement> Scenes::Flatten() const
{
    const Vec2 screen = Engine::Current().ScreenSize();
    Placement world{.ToScreen = SceneObject::SpaceToScreen(false), .Clip = {0, 0, screen.X, screen.Y}};
    world.PixelsPerUnit = world.ToScreen.AxisX.X;

    std::vector<Placement> placements;
    for (const auto& root : m_Roots)
        Flatten(*root, world, placements);
    // Stable, so objects with equal layer and order keep the order of the walk: a parent before
    // its children, and earlier siblings before later ones.
    std::ranges::stable_sort(placements, {}, [](const Placement& p) { return std::pair(p.DrawLayer, p.Order); });
    return placements;
}

void Scenes::Flatten(SceneObject& object, Placement placement, std::vector<Placement>& into)
{
    if (!object.m_Active || object.m_Doomed)
        return;
    if (object.m_IsCanvas || !object.m_Parent)
        object.EnsureLayout();
    // A canvas drops the transform of its parents and starts again from screen space, yet still
    // inherits alpha, clip, layer and order.
    if (object.m_IsCanvas) {
        placement.ToScreen = SceneObject::SpaceToScreen(true);
        placement.PixelsPerUnit = placement.ToScreen.AxisX.X;
        placement.InCanvas = true;
    }

    placement.Object = &object;
    placement.ToScreen = placement.ToScreen * object.ToParent(placement.InCanvas);
    placement.Size = object.m_Size;
    placement.Alpha *= object.m_Alpha * object.m_FeedbackAlpha;
    placement.DrawLayer = object.m_Layer.value_or(placement.DrawLayer);
    placement.Order = object.m_SortingOrder.value_or(placement.Order);
    placement.Interactive = placement.Interactive && object.m_Interactive;
    // Pushed before the clip is narrowed, so an object's own clipping applies to its children and
    // not to itself.
    into.push_back(placement);

    if (object.m_ClipsChildren)
        placement.Clip = placement.Clip.Intersection(placement.ToScreen.Bounds(placement.Size));
    for (const auto& child : object.m_Children)
        Flatten(*child, placement, into);
}

void Scenes::Update()
{
    Engine& engine = Engine::Current();
    // By index: a component that another one's OnStart brings to life starts in this frame too.
    for (size_t i = 0; i < m_Scheduled.size(); ++i) {
        Component* component = m_Scheduled[i].Get();
        // The flag is set before the call, so OnStart runs once even if it throws. A component
        // that is not live keeps its flag and can start later.
        if (component && component->m_Live && !std::exchange(component->m_Started, true))
            engine.Guard([component] { component->OnStart(); });
    }
    // A separate pass, so each OnUpdate comes after all of this frame's starts. A component
    // scheduled during this pass has not started and is passed over until the next frame.
    for (size_t i = 0; i < m_Scheduled.size(); ++i) {
        Component* component = m_Scheduled[i].Get();
        if (component && component->m_Live && component->m_Started && component->m_Updates)
            engine.Guard([component] { component->OnUpdate(); });
    }
}

void Scenes::LateUpdate()
{
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < m_Scheduled.size(); ++i) {
        Component* component = m_Scheduled[i].Get();
        if (component && component->m_Live && component->m_Started && component->m_LateUpdates)
            engine.Guard([component] { component->OnLateUpdate(); });
    }

    // A component that is not live leaves the list, and comes back when it is enabled again.
    std::erase_if(m_Scheduled, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // A component that has started and takes neither kind of update leaves as well, which lets
        // HasUpdates turn false. The flag is kept in step with the list.
        if (component)
            component->m_Scheduled =
                component->m_Live && (!component->m_Started || component->m_Updates || component->m_LateUpdates);
        return !component || !component->m_Scheduled;
    });
}

void Scenes::NotifyPause(bool paused)
{
    NotifyLive([paused](Component& component) { component.OnPause(paused); });
}

void Scenes::NotifyFocus(bool focused)
{
    NotifyLive([focused](Component& component) { component.OnAppFocus(focused); });
}

void Scenes::NotifyQuit()
{
    NotifyLive([](Component& component) { component.OnQuit(); });
}

void Scenes::NotifyLive(const std::function<void(Component&)>& notify)
{
    // Gathered first, as a callback may change the tree during the walk. The raw pointers hold
    // only while no component is deleted in the loop; whether each is still live is asked just
    // before its call.
    std::vector<Component*> components;
    ForEachObject([&components](const SceneObject& object) {
        for (const auto& component : object.m_Components)
            components.push_back(component.get());
    });
    for (Component* component : components) {
        if (component->m_Live && !m_Silent)
            Engine::Current().Guard([&] { notify(*component); });
    }
}

void Scenes::InvalidateLayout()
{
    ForEachObject([](const SceneObject& object) { object.LayoutRoot().m_LayoutStale = true; });
}

void Scenes::NotifyDestroy(SceneObject& object)
{
    for (size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // Only a component that was woken hears of its end, and only once, even if its object is
        // doomed both by itself and through a parent.
        if (std::exchange(component.m_WakeCalled, false) && !m_Silent)
            Engine::Current().Guard([&component] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < object.m_Children.size(); ++i)
        NotifyDestroy(*object.m_Children[i]);
}

void Scenes::DeleteDoomed()
{
    // OnDestroy may doom further objects; they land in the emptied m_Doomed and take another
    // round.
    while (!m_Doomed.empty()) {
        // Everything doomed hears of it before anything is deleted, so OnDestroy may still use its neighbours.
        const std::vector<Ref<SceneObject>> doomed = std::exchange(m_Doomed, {});
        for (const Ref<SceneObject>& object : doomed) {
            if (object)
                NotifyDestroy(*object);
        }
        for (const Ref<SceneObject>& object : doomed) {
            // Deleting an earlier entry may have deleted this one with it, when it was a
            // descendant.
            if (!object)
                continue;
            object->KillTreeRoutines();
            auto& siblings = object->Siblings();
            const auto place = siblings.begin() + static_cast<ptrdiff_t>(object->SiblingIndex());
            // Held here until the end of the block, so the object's destructor runs after the
            // sibling list has closed up.
            const std::unique_ptr<SceneObject> leaving = std::move(*place);
            siblings.erase(place);
        }
    }
}

// The youngest first, so that the managers made at start-up outlive their users.
void Scenes::DeleteAll()
{
    m_Loaded.clear();
    while (!m_Roots.empty()) {
        Engine::Current().Guard([this] { m_Roots.back()->Destroy(); });
        DeleteDoomed();
    }
}

} // namespace Keel
