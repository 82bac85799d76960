/*
 * Keeps the tree of objects, wakes and refreshes their components, and converts positions between
 * parent, space, screen and world. A parent owns its children and Scenes owns the roots, so moving
 * an object means moving its unique_ptr between lists. Changes that affect layout only mark the
 * layout root stale; EnsureLayout runs the pass when a size or position is next read. Transforms
 * are not stored but multiplied together on demand, from ToParent through ToSpace to ToScreen.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

Scenes& TheScenes()
{
    return Engine::Current().GetScenes();
}

// Inside the engine the world runs downwards like the screen.
constexpr Vec2 kFlipY{1, -1};

} // namespace

SceneObject::SceneObject(std::string name)
    : m_Name(std::move(name))
{
}

// Defined here because the header only declares Component, and deleting the unique_ptrs needs the
// complete type.
SceneObject::~SceneObject() = default;

void SceneObject::Configure(const Element& element)
{
    m_File = element.File;
    m_Layout.Configure(element);
    element.Read("name", m_Name);
    element.Read("active", m_Active);
    element.Read("pos", m_Position);
    element.Read("scale", m_Scale);
    element.Read("rotation", m_Rotation);
    element.Read("pivot", m_Pivot);
    element.Read("alpha", m_Alpha);
    element.Read("order", m_SortingOrder);
    element.Read("clip", m_ClipsChildren);
    element.Read("interactive", m_Interactive);
    element.Read("blocks", m_BlocksInput);
    // ReadChoice needs a plain enumerator to write to. Without the attribute m_Layer stays empty,
    // and the object has no layer of its own.
    if (Layer layer{};
        element.ReadChoice("layer", layer, {"background", "world", "hud", "screens", "overlay", "system"}))
        m_Layer = layer;
}

std::string SceneObject::Path() const
{
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

// Leaves out doomed children, whereas ChildCount and Child still count them, so indices into this
// list may not fit Child.
std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_Children) {
        if (!child->m_Doomed)
            children.emplace_back(*child);
    }
    return children;
}

// An object counts as within itself, which is why SetParent also refuses an object as its own
// parent.
bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent)
{
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("Cannot put " + Path() + " under itself");

    // Called before and after the move, since the old and the new layout root may differ and both
    // need a new layout.
    InvalidateLayout();
    // Read while still attached: an object that becomes a root stays in the scene of the root it
    // leaves.
    m_Scene = Root().m_Scene;
    const auto place = Siblings().begin() + static_cast<ptrdiff_t>(SiblingIndex());
    // Ownership is taken out before the erase, which would otherwise delete the object. Siblings
    // goes by m_Parent, so the old list must be done with before m_Parent changes.
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);

    m_Parent = parent;
    Siblings().push_back(std::move(self));
    InvalidateLayout();
    RefreshLiveness();
}

void SceneObject::SetParentKeepingPlace(SceneObject* parent)
{
    // Pixels are the common measure when either side is in a canvas. Only the position is kept;
    // scale, rotation and size may look different under the new parent.
    const bool staysInWorld = !InCanvas() && !(parent && parent->InCanvas());
    const Vec2 place = staysInWorld ? WorldPosition() : ScreenPosition();
    SetParent(parent);
    if (staysInWorld)
        SetWorldPosition(place);
    else
        SetScreenPosition(place);
}

size_t SceneObject::SiblingIndex() const
{
    return std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get) - Siblings().begin();
}

// Moves the object and keeps the others in order: in A B C D, moving A to 2 gives B C A D, and
// moving D to 1 gives A D B C. An index past the end means the last place.
void SceneObject::SetSiblingIndex(size_t index)
{
    auto& siblings = Siblings();
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    InvalidateLayout();
}

void SceneObject::KeepAcrossScenes()
{
    if (m_Parent)
        SetParent(nullptr);
    // Has to follow SetParent, which fills m_Scene from the old root.
    m_Scene.clear();
}

// Searches level by level, so the nearest match wins. The first part of a path is settled by its
// nearest match: if that Row has no Icon, the result is null and no other Row is tried. Inactive
// objects are found, doomed ones are skipped with all below them.
SceneObject* SceneObject::TryFind(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    std::vector<const SceneObject*> queue{this};
    // By index, because push_back may move the queue's storage.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_Children) {
            if (child->m_Doomed)
                continue;
            if (child->m_Name == name)
                return slash == std::string_view::npos ? child.get() : child->TryFind(path.substr(slash + 1));
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool SceneObject::IsActiveInHierarchy() const
{
    return m_Active && !m_Doomed && (!m_Parent || m_Parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_Active, active) == active)
        return;
    InvalidateLayout();
    RefreshLiveness();
}

void SceneObject::Destroy()
{
    // A second call does nothing, so an object is listed for deletion once. Children are not
    // marked; IsDoomed finds out by looking upwards.
    if (std::exchange(m_Doomed, true))
        return;
    TheScenes().m_Doomed.emplace_back(this);
    InvalidateLayout();
    KillTreeRoutines();
    RefreshLiveness();
}

Vec2 SceneObject::WorldPosition() const
{
    return InCanvas() ? Engine::Current().GetCamera().ScreenToWorld(ScreenPosition()) : ToSpace().Origin * kFlipY;
}

void SceneObject::SetWorldPosition(Vec2 position)
{
    if (InCanvas())
        SetScreenPosition(Engine::Current().GetCamera().WorldToScreen(position));
    else
        SetSpacePosition(position * kFlipY);
}

void SceneObject::SetScreenPosition(Vec2 pixels)
{
    SetSpacePosition(SpaceToScreen(InCanvas()).Unapply(pixels));
}

Transform SceneObject::ToScreen() const
{
    return SpaceToScreen(InCanvas()) * ToSpace();
}

// For a child the shortcut agrees with the layout, which neither limits nor squeezes a fixed
// length.
Vec2 SceneObject::Size() const
{
    // The layout skips inactive objects, but one with a fixed size need not wait for it.
    if (m_Layout.Width.Kind == Length::Mode::Fixed && m_Layout.Height.Kind == Length::Mode::Fixed)
        return {m_Layout.Width.Value, m_Layout.Height.Value};
    EnsureLayout();
    return m_Size;
}

void SceneObject::SetSize(Vec2 size)
{
    // Setting the same size again costs no new layout.
    if (m_Layout.Width == Length::Fixed(size.X) && m_Layout.Height == Length::Fixed(size.Y))
        return;
    EditLayout().Width = Length::Fixed(size.X);
    m_Layout.Height = Length::Fixed(size.Y);
}

// The layout is marked stale at the call, not at the write. Write through the reference at once:
// if a size is read in between, a later write goes unnoticed until the next invalidation.
Layout& SceneObject::EditLayout()
{
    InvalidateLayout();
    return m_Layout;
}

void SceneObject::InvalidateLayout()
{
    LayoutRoot().m_LayoutStale = true;
}

// Needs no new layout, because ToParent multiplies the scale in at each reading.
void SceneObject::SetFeedback(float scale, float alpha)
{
    m_FeedbackScale = scale;
    m_FeedbackAlpha = alpha;
}

// Does not wake the component; Add does so right after.
Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->m_Object = this;
    InvalidateLayout();
    return *m_Components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component)
{
    if (component.m_WakeCalled || m_Doomed)
        return;
    // Set before OnWake, so that a WakeTree started from within it does not call it twice. m_Awake
    // follows only when OnWake has returned.
    component.m_WakeCalled = true;
    component.OnWake();
    component.m_Awake = true;
    component.RefreshLiveness();
}

// Here and below, callbacks may add, move or doom objects, so the loops go over copies or by index.
void SceneObject::WakeTree()
{
    // Children come first, so OnWake finds the components below already woken. A component added
    // meanwhile was woken by Add, and Wake passes over it.
    for (const Ref<SceneObject>& child : Children())
        child->WakeTree();
    for (size_t i = 0; i < m_Components.size(); ++i)
        Wake(*m_Components[i]);
}

void SceneObject::RefreshLiveness()
{
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i]->RefreshLiveness();
    for (const Ref<SceneObject>& child : Children())
        child->RefreshLiveness();
}

void SceneObject::KillTreeRoutines()
{
    KillRoutines();
    for (const auto& component : m_Components)
        component->KillRoutines();
    for (const Ref<SceneObject>& child : Children())
        child->KillTreeRoutines();
}

// Goes directly over m_Children, so visit must not add, move or remove objects.
void SceneObject::ForEach(const std::function<void(const SceneObject&)>& visit) const
{
    if (m_Doomed)
        return;
    visit(*this);
    for (const auto& child : m_Children)
        child->ForEach(visit);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const
{
    return m_Parent ? m_Parent->m_Children : TheScenes().m_Roots;
}

// Goes to the very top, through canvases, whereas LayoutRoot stops at the nearest canvas.
const SceneObject& SceneObject::Root() const
{
    return m_Parent ? m_Parent->Root() : *this;
}

SceneObject& SceneObject::LayoutRoot() const
{
    // The laid-out sizes are a cache, which reading an object may bring up to date.
    return m_Parent && !m_IsCanvas ? m_Parent->LayoutRoot() : const_cast<SceneObject&>(*this);
}

bool SceneObject::InCanvas() const
{
    return LayoutRoot().m_IsCanvas;
}

void SceneObject::EnsureLayout() const
{
    SceneObject& root = LayoutRoot();
    // The mark is cleared before the pass, so a component that reads a size while being measured
    // does not start another pass.
    if (std::exchange(root.m_LayoutStale, false))
        LayOut(root);
}

// The space's origin falls on the middle of the screen: at 1920 by 1080 and 2 pixels per unit, 100
// -50 becomes 1160 440.
Transform SceneObject::SpaceToScreen(bool inCanvas)
{
    Engine& engine = Engine::Current();
    const float scale = inCanvas ? Canvas::PixelsPerUnit() : engine.GetCamera().PixelsPerUnit();
    return Transform::Of(engine.ScreenSize() / 2, 0, {scale, scale});
}

bool SceneObject::IsMirrored() const
{
    EnsureLayout();
    return m_Mirrored;
}

// Both factors are 1 or -1, so multiplying by them again undoes them; SetSpacePosition relies on
// that. The parent's m_Mirrored must be up to date, so callers run EnsureLayout first.
Vec2 SceneObject::OffsetInParent(bool inCanvas) const
{
    // An offset follows the layout: in a mirrored parent it points the other way.
    const bool mirrored = m_Parent && !m_IsCanvas && m_Parent->m_Mirrored;
    return Vec2{mirrored ? -1.f : 1.f, inCanvas ? 1.f : -1.f};
}

Transform SceneObject::ToParent(bool inCanvas) const
{
    const Vec2 pivot = (m_Pivot - Vec2{0.5f, 0.5f}) * m_Size;
    Transform transform = Transform::Of({}, m_Rotation, m_Scale * m_FeedbackScale);
    // The last two terms keep the pivot still. A box 100 wide with its pivot on the left edge has
    // pivot.X -50; at scale 2 Direction gives -100, so the centre moves by 50 and the left edge
    // stays at -50.
    transform.Origin = m_LaidOutCentre + m_Position * OffsetInParent(inCanvas) + pivot - transform.Direction(pivot);
    return transform;
}

Transform SceneObject::ToSpace() const
{
    EnsureLayout();
    const bool inCanvas = InCanvas();
    Transform transform = ToParent(inCanvas);
    // Stops at a canvas, so whatever a canvas hangs under does not move or scale it.
    for (const SceneObject* object = this; object->m_Parent && !object->m_IsCanvas; object = object->m_Parent)
        transform = object->m_Parent->ToParent(inCanvas) * transform;
    return transform;
}

void SceneObject::SetSpacePosition(Vec2 position)
{
    EnsureLayout();
    const bool inCanvas = InCanvas();
    const Vec2 inParent = m_Parent && !m_IsCanvas ? m_Parent->ToSpace().Unapply(position) : position;
    // With the position at zero, ToParent gives the place that layout and pivot alone lead to.
    // What is missing from there is the offset; in a mirrored canvas parent, 30 10 is stored as
    // -30 10.
    m_Position = {};
    const Vec2 offset = inParent - ToParent(inCanvas).Origin;
    m_Position = offset * OffsetInParent(inCanvas);
}

void SceneObject::ThrowMissing(const std::string& what) const
{
    // m_File is filled by Configure alone; an object without one is named by its path only.
    throw AssetError((m_File.empty() ? "" : m_File + ": ") + Path() + " has no " + what);
}

void SceneObject::ThrowMissing(const std::type_info& component) const
{
    ThrowMissing("component " + TypeName(component));
}

} // namespace Keel
