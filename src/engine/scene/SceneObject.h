// A node of the scene: a named box with a transform, children and components.
//
// Under a Canvas an object lives in canvas units with y downwards; anywhere else it lives in the camera's world with y
// upwards. Its origin is the centre of its box, and Position moves it away from where the layout puts it, which by
// default is the centre of its parent.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/scene/Layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Keel {

class Component;
class Element;

// Drawing goes by layer, then by sorting order, then down the tree. Input goes the other way.
enum class Layer { Background, World, Hud, Screens, Overlay, System };

// The routines that an object owns are its tweens: StartRoutine(Tween::...) and KillRoutines().
class SceneObject final : public Referable, public RoutineOwner {
public:
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;

    // The tree.
    SceneObject* Parent() const { return m_Parent; }
    size_t ChildCount() const { return m_Children.size(); }
    SceneObject& Child(size_t index) const { return *m_Children.at(index); }
    std::vector<Ref<SceneObject>> Children() const;
    bool IsWithin(const SceneObject& ancestor) const;
    // Becomes the last child of the parent, or a root. Position keeps its value.
    void SetParent(SceneObject* parent);
    void SetParentKeepingPlace(SceneObject* parent);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // Makes the object a root that belongs to no scene.
    void KeepAcrossScenes();

    // The nearest descendant of that name; "Row/Icon" is the nearest Icon under the nearest Row.
    SceneObject* TryFind(std::string_view path) const;

    // That descendant, or its component T. A missing one is an AssetError that names the template's file.
    template <class T = SceneObject>
    T& Find(std::string_view path) const
    {
        SceneObject* found = TryFind(path);
        if (!found)
            ThrowMissing("object \"" + std::string(path) + '"');
        if constexpr (std::is_same_v<T, SceneObject>)
            return *found;
        else
            return found->Get<T>();
    }

    // Components. T may be a base class or an interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
        Wake(component);
        return component;
    }

    template <class T>
    T* TryGet() const
    {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const
    {
        if (T* component = TryGet<T>())
            return *component;
        ThrowMissing(typeid(T));
    }

    // On this object and all below it, active or not, in the order of the tree.
    template <class T>
    std::vector<T*> GetAll() const
    {
        std::vector<T*> all;
        ForEach([&all](const SceneObject& object) {
            if (T* component = object.TryGet<T>())
                all.push_back(component);
        });
        return all;
    }

    // On this object or the nearest one above it.
    template <class T>
    T* TryGetAbove() const
    {
        T* component = TryGet<T>();
        return component || !m_Parent ? component : m_Parent->TryGetAbove<T>();
    }

    // An inactive object takes no room, draws nothing and gets no updates, and neither do its children.
    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Disables the object and ends its routines now; OnDestroy and the deletion wait for the end of the frame.
    void Destroy();
    bool IsDoomed() const { return m_Doomed || (m_Parent && m_Parent->IsDoomed()); }

    // The transform. Scale and rotation turn about the pivot, given like an anchor.
    Vec2 Position() const { return m_Position; }
    void SetPosition(Vec2 position) { m_Position = position; }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = {scale, scale}; }
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degreesClockwise) { m_Rotation = degreesClockwise; }
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    // In pixels from the top left of the screen, which canvas and world objects have in common.
    Vec2 ScreenPosition() const { return ToScreen().Origin; }
    void SetScreenPosition(Vec2 pixels);
    Rect ScreenBounds() const { return ToScreen().Bounds(Size()); }
    Transform ToScreen() const;

    // The box. Size is what the layout made of it; SetSize fixes it.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    const Layout& GetLayout() const { return m_Layout; }
    Layout& EditLayout();
    // Whether it lays out its children, and draws itself, in the mirror image of left to right (Layout.h).
    bool IsMirrored() const;
    void InvalidateLayout();

    // These hold for the children too, unless a child has its own layer or order.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    void SetLayer(std::optional<Layer> layer) { m_Layer = layer; }
    std::optional<int> SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(std::optional<int> order) { m_SortingOrder = order; }
    void SetClipsChildren(bool clips) { m_ClipsChildren = clips; }
    // Without it, presses on the object and its children are swallowed.
    bool IsInteractive() const { return m_Interactive; }
    void SetInteractive(bool interactive) { m_Interactive = interactive; }

    // Stops the pointer from reaching what lies behind, even without a PointerHandler.
    bool BlocksInput() const { return m_BlocksInput; }
    void SetBlocksInput(bool blocks) { m_BlocksInput = blocks; }

    // A button's answer to a press, kept apart from Scale and Alpha so that it never fights a clip.
    void SetFeedback(float scale, float alpha);

private:
    friend class Canvas;
    friend class LayoutPass;
    friend class Scenes;

    explicit SceneObject(std::string name);

    void Configure(const Element& element);
    Component& Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void WakeTree();
    void RefreshLiveness();
    void KillTreeRoutines();
    void ForEach(const std::function<void(const SceneObject&)>& visit) const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    const SceneObject& Root() const;
    SceneObject& LayoutRoot() const;
    bool InCanvas() const;
    void EnsureLayout() const;
    // A space is a canvas or the world, with its origin in the middle of the screen and y downwards.
    static Transform SpaceToScreen(bool inCanvas);
    Transform ToParent(bool inCanvas) const;
    // What the position is multiplied by to place the object in its parent.
    Vec2 OffsetInParent(bool inCanvas) const;
    Transform ToSpace() const;
    void SetSpacePosition(Vec2 position);
    [[noreturn]] void ThrowMissing(const std::string& what) const;
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    std::string m_Name;
    std::string m_File;
    std::string m_Scene; // of a root; empty when it survives loads
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Layout m_Layout;
    Vec2 m_Size;
    Vec2 m_LaidOutCentre;
    Vec2 m_Position;
    Vec2 m_Scale{1, 1};
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_Rotation = 0;
    float m_Alpha = 1;
    float m_FeedbackScale = 1;
    float m_FeedbackAlpha = 1;
    std::optional<Layer> m_Layer;
    std::optional<int> m_SortingOrder;
    bool m_Active = true;
    bool m_Doomed = false;
    bool m_IsCanvas = false;
    bool m_ClipsChildren = false;
    bool m_Interactive = true;
    bool m_BlocksInput = false;
    bool m_LayoutStale = true; // of a root or a canvas
    bool m_Mirrored = false;   // set by the layout
};

} // namespace Keel
