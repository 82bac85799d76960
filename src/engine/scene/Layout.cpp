/*
 * Reads size and arrangement attributes into a Layout, and turns the Layouts of a tree into the
 * m_Size and m_LaidOutCentre of its objects. LayOut hands a root to LayoutPass::Run, which goes
 * through the tree across and then down. In each pass Arrange works from parent to child: it
 * settles the children through Stack, Tile or Place, mirrors them where needed and descends.
 * Lengths are gathered the other way, by Preferred and ContentLength calling each other towards
 * the leaves. Places are relative to the parent's centre.
 */
#include "engine/scene/Layout.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Element.h"

#include <array>

namespace Keel {
namespace {

using Mode = Length::Mode;

// "auto" goes by the content, "120" is fixed, and a star marks a share of the room: "2*" is Fill
// with value 2, "*" alone is Fill with value 1.
Length ParseLength(const Element& element, std::string_view word)
{
    if (word == "auto")
        return {Mode::Auto};
    if (!word.ends_with('*'))
        return Length::Fixed(element.ParseNumber(word));
    word.remove_suffix(1);
    return {Mode::Fill, word.empty() ? 1 : element.ParseNumber(word)};
}

// One word serves both directions, because front and back are then the same word: "100" is 100 by
// 100. An absent attribute gives nullopt, so the caller keeps its defaults; an empty one, or three
// words, fails.
std::optional<std::array<Length, 2>> ReadLengths(const Element& element, std::string_view name)
{
    const std::string* text = element.Find(name);
    if (!text)
        return std::nullopt;
    const std::vector<std::string_view> words = Words(*text);
    if (words.empty() || words.size() > 2)
        element.Fail(std::string(name) + " needs a width and a height");
    return std::array{ParseLength(element, words.front()), ParseLength(element, words.back())};
}

// Only a fixed word changes a limit. With "auto 200" the height is limited to 200 and the width
// keeps the limit it had.
void ReadLimit(const Element& element, std::string_view name, Vec2& limit)
{
    if (const auto lengths = ReadLengths(element, name)) {
        const auto [width, height] = *lengths;
        limit = {width.Kind == Mode::Fixed ? width.Value : limit.X,
                 height.Kind == Mode::Fixed ? height.Value : limit.Y};
    }
}

// The two directions share their arithmetic: an Axis picks one side out of every pair.
struct Axis {
    float Vec2::*Of;
    Length Layout::*Wish;
    Flow Stacks;
};

constexpr Axis kAcross{&Vec2::X, &Layout::Width, Flow::Row};
constexpr Axis kDown{&Vec2::Y, &Layout::Height, Flow::Column};

} // namespace

void Layout::Configure(const Element& element)
{
    if (const auto size = ReadLengths(element, "size")) {
        Width = (*size)[0];
        Height = (*size)[1];
    }
    ReadLimit(element, "min", MinSize);
    ReadLimit(element, "max", MaxSize);
    element.Read("margin", Margin);
    element.Read("float", Floats);
    element.Read("mirror", Mirrors);
    element.Read("directional", PointsAWay);
    element.Read("padding", Padding);
    element.Read("gap", Gap);
    element.Read("columns", Columns);
    element.ReadChoice("layout", Children, {"free", "row", "column", "grid"});
    // GridCells divides by the column count, so zero is refused, whichever way the children are
    // arranged. Code that sets Columns through EditLayout has to keep to this itself.
    if (Columns < 1)
        element.Fail("a grid needs at least one column");

    int index = 0;
    // Index 0, 1 or 2 becomes 0, 0.5 or 1: the fraction of the unused room that goes before the
    // first child.
    if (element.ReadChoice("justify", index, {"start", "center", "end"}))
        Justify = static_cast<float>(index) / 2;
    if (element.ReadChoice(
            "anchor", index,
            {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"})) {
        // The words run row by row through a three by three table: "right" has index 5, so row 1
        // and column 2, which halved give the anchor 1 0.5.
        const auto [row, column] = std::div(index, 3);
        Anchor = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
    }
}

// Widths are settled for the whole tree first, because the height of a text depends on its width.
class LayoutPass {
public:
    // Across must be finished for the whole tree before down starts, since Preferred passes the
    // settled m_Size.X to PreferredHeight.
    static void Run(SceneObject& root)
    {
        // No parent places the root, so a centre left over from a time as a child has to go.
        root.m_LaidOutCentre = {};
        root.m_Mirrored = root.m_IsCanvas && Engine::Current().LaysOutRightToLeft() && MirrorsWithin(root);
        for (const Axis& axis : {kAcross, kDown}) {
            root.m_Size.*axis.Of = root.m_IsCanvas ? Canvas::Size().*axis.Of : Preferred(root, axis);
            Arrange(root, axis);
        }
    }

private:
    using Objects = std::vector<SceneObject*>;

    // Whether nothing from the object up says to keep left to right.
    static bool MirrorsWithin(const SceneObject& object)
    {
        return object.m_Layout.Mirrors && (!object.m_Parent || MirrorsWithin(*object.m_Parent));
    }

    // A canvas lays itself out, whatever it hangs under.
    static bool TakesPart(const SceneObject& object)
    {
        return object.m_Active && !object.m_Doomed && !object.m_IsCanvas;
    }

    static Objects InFlow(const SceneObject& parent)
    {
        Objects children;
        for (const auto& child : parent.m_Children) {
            if (TakesPart(*child) && !child->m_Layout.Floats)
                children.push_back(child.get());
        }
        return children;
    }

    // The minimum has the last word: with a minimum of 100 and a maximum of 50 the result is 100.
    static float Limit(const SceneObject& object, Axis axis, float length)
    {
        return std::max(object.m_Layout.MinSize.*axis.Of, std::min(object.m_Layout.MaxSize.*axis.Of, length));
    }

    static float MarginOf(const SceneObject& object, Axis axis) { return object.m_Layout.Margin.Total().*axis.Of; }

    static float Gaps(const Layout& layout, Axis axis, size_t count)
    {
        // Without the test for zero, count - 1 would wrap round to a huge number.
        return count == 0 ? 0 : layout.Gap.*axis.Of * static_cast<float>(count - 1);
    }

    // The length an object would choose for itself.
    static float Preferred(const SceneObject& object, Axis axis)
    {
        const Layout& layout = object.m_Layout;
        // A fixed length is final: limits and content do not alter it, and the subtree need not be
        // measured.
        if ((layout.*axis.Wish).Kind == Mode::Fixed)
            return (layout.*axis.Wish).Value;

        float own = 0;
        for (const auto& component : object.m_Components) {
            own = std::max(own, axis.Of == kAcross.Of ? component->PreferredWidth()
                                                      : component->PreferredHeight(object.m_Size.X));
        }
        // Components and children share one box, so the larger wish counts and not the sum.
        // Padding is added to the children's side only.
        return Limit(object, axis, std::max(own, ContentLength(object, axis) + layout.Padding.Total().*axis.Of));
    }

    // Margins count as part of a child. Children of 100 and 60 with a gap of 10 need 170 along a
    // row; where they do not follow one another, the longest decides, here 100.
    static float ContentLength(const SceneObject& parent, Axis axis)
    {
        const Layout& layout = parent.m_Layout;
        const Objects children = InFlow(parent);
        float longest = 0;
        float sum = 0;
        for (const SceneObject* child : children) {
            const float length = Preferred(*child, axis) + MarginOf(*child, axis);
            longest = std::max(longest, length);
            sum += length;
        }
        if (layout.Children == Flow::Grid) {
            const size_t cells = GridCells(layout, axis, children.size());
            return longest * static_cast<float>(cells) + Gaps(layout, axis, cells);
        }
        return layout.Children == axis.Stacks ? sum + Gaps(layout, axis, children.size()) : longest;
    }

    // Down, the division rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. Across, the
    // column count stands even when there are fewer children.
    static size_t GridCells(const Layout& layout, Axis axis, size_t children)
    {
        const auto columns = static_cast<size_t>(layout.Columns);
        return axis.Of == kAcross.Of ? columns : (children + columns - 1) / columns;
    }

    // Expects the parent's own size along the axis to be settled already.
    static void Arrange(SceneObject& parent, Axis axis)
    {
        const Layout& layout = parent.m_Layout;
        const Rect box = Rect::Around({}, parent.m_Size);
        const Rect inner = box.Inset(layout.Padding);
        const float start = inner.Corner().*axis.Of;
        const float room = inner.Size().*axis.Of;

        const Objects children = InFlow(parent);
        // A row stacks in the across pass only. In the down pass it falls to the last branch,
        // where each child has the full inner height to itself.
        if (layout.Children == axis.Stacks) {
            Stack(layout, children, axis, start, room);
        } else if (layout.Children == Flow::Grid) {
            Tile(layout, children, axis, start, room);
        } else {
            for (SceneObject* child : children)
                Place(*child, axis, start, room);
        }

        for (const auto& child : parent.m_Children) {
            if (!TakesPart(*child))
                continue;
            if (child->m_Layout.Floats)
                Place(*child, axis, box.Corner().*axis.Of, box.Size().*axis.Of);
            // Placing has just written X afresh, so it is negated once per layout. The flag must
            // be set before the descent, because the child's own children read it.
            if (axis.Of == kAcross.Of)
                Mirror(parent, *child);
            Arrange(*child, axis);
        }
    }

    // Everything is laid out from the left first. The mirror image of that, about the middle of the parent, puts
    // anchors, the order of rows and grids, justification, padding and margins on the other side at once.
    static void Mirror(const SceneObject& parent, SceneObject& child)
    {
        child.m_Mirrored = parent.m_Mirrored && child.m_Layout.Mirrors;
        if (parent.m_Mirrored)
            child.m_LaidOutCentre.X = -child.m_LaidOutCentre.X;
    }

    // Sizes an object within a stretch of its parent and anchors it there.
    static void Place(SceneObject& object, Axis axis, float start, float room)
    {
        const float available = std::max(0.f, room - MarginOf(object, axis));
        const Mode mode = (object.m_Layout.*axis.Wish).Kind;
        float length =
            mode == Mode::Fixed || mode == Mode::Auto ? Preferred(object, axis) : Limit(object, axis, available);
        // Text gives way to its parent's width. Heights never do, and neither does the content of a scrolling list.
        if (mode == Mode::Auto && axis.Of == kAcross.Of && !object.m_Layout.Floats && !object.m_Parent->m_ClipsChildren)
            length = std::min(length, available);
        // The anchor divides what is left over: with 200 of room, a length of 50 and an anchor of
        // 0.5, 75 lie before the object. If the object is too long the remainder is negative, and
        // it sticks out in the same proportion.
        Settle(object, axis, start + (room - MarginOf(object, axis) - length) * object.m_Layout.Anchor.*axis.Of,
               length);
    }

    static void Settle(SceneObject& object, Axis axis, float start, float length)
    {
        const Insets& margin = object.m_Layout.Margin;
        object.m_Size.*axis.Of = length;
        object.m_LaidOutCentre.*axis.Of = start + Vec2{margin.Left, margin.Top}.*axis.Of + length / 2;
    }

    // First adds up what the children want, then hands out or takes back the difference. With 300
    // of room, gaps of 10 and children of 100, "*" and "2*", spare is 300 - 20 - 100 = 180, shares
    // is 3, and the last two get 60 and 120.
    static void Stack(const Layout& layout, const Objects& children, Axis axis, float start, float room)
    {
        std::vector<float> lengths;
        float spare = room - Gaps(layout, axis, children.size());
        float shares = 0;
        float yielding = 0;
        for (const SceneObject* child : children) {
            const Length wish = child->m_Layout.*axis.Wish;
            lengths.push_back(wish.Kind == Mode::Fill ? 0 : Preferred(*child, axis));
            spare -= lengths.back() + MarginOf(*child, axis);
            shares += wish.Kind == Mode::Fill ? wish.Value : 0;
            yielding += wish.Kind == Mode::Fixed ? 0 : lengths.back();
        }

        // Too wide a row shrinks its children that are not fixed, in proportion. Two of 200 in 300
        // of room give spare -100 and yielding 400, so each is multiplied by 0.75 and becomes 150.
        // Columns are left to overflow.
        const bool squeezed = spare < 0 && yielding > 0 && axis.Of == kAcross.Of;
        float unused = spare;
        for (size_t i = 0; i < children.size(); ++i) {
            const Length wish = children[i]->m_Layout.*axis.Wish;
            const float before = lengths[i];
            if (wish.Kind == Mode::Fill)
                lengths[i] = Limit(*children[i], axis, std::max(0.f, spare) * wish.Value / shares);
            else if (squeezed && wish.Kind != Mode::Fixed)
                lengths[i] *= std::max(0.f, 1 + spare / yielding);
            // A Fill child stopped by its maximum takes less than its share. The rest is not dealt
            // out again but stays in unused, for Justify to place.
            unused -= lengths[i] - before;
        }

        float next = start + unused * layout.Justify;
        for (size_t i = 0; i < children.size(); ++i) {
            Settle(*children[i], axis, next, lengths[i]);
            next += lengths[i] + MarginOf(*children[i], axis) + layout.Gap.*axis.Of;
        }
    }

    // All cells are equal. They share the width, and are as high as the highest child asks, if any does.
    static void Tile(const Layout& layout, const Objects& children, Axis axis, float start, float room)
    {
        // No children would mean no rows to divide by below, and no front child to ask for its
        // parent.
        if (children.empty())
            return;
        const bool across = axis.Of == kAcross.Of;
        const size_t cells = GridCells(layout, axis, children.size());
        // ContentLength is the highest child times the rows, plus gaps, so more than the gaps
        // means that some child asks for a height. Otherwise the rows share the parent's room.
        if (const float asked = across ? 0 : ContentLength(*children.front()->m_Parent, axis);
            asked > Gaps(layout, axis, cells))
            room = asked;

        // With 320 of room, 3 columns and gaps of 10 a cell is 100 wide. Child 4 is in column 1,
        // row 1, and its cell starts at 110. Place then applies the child's own margin and anchor
        // within the cell.
        const float cell = (room - Gaps(layout, axis, cells)) / static_cast<float>(cells);
        const auto columns = static_cast<size_t>(layout.Columns);
        for (size_t i = 0; i < children.size(); ++i) {
            const auto index = static_cast<float>(across ? i % columns : i / columns);
            Place(*children[i], axis, start + index * (cell + layout.Gap.*axis.Of), cell);
        }
    }
};

// LayoutPass is the friend that may write an object's size and centre. SceneObject::EnsureLayout
// comes here when the root is marked stale.
void LayOut(SceneObject& root)
{
    LayoutPass::Run(root);
}

} // namespace Keel
