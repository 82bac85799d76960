/*
 * Reads the layout asset into portrait and landscape settings for each screen ratio, copies the
 * entry chosen by Init into m_CurData, and computes positions from that copy. Card and pile
 * queries both end in TableauSlot or TopSlot, which turn a slot number into an offset from the
 * group's anchor. Until Init has run, the selected settings hold nothing from the asset, so it
 * must come before any question about a position or size.
 */
#include "game/core/board/BoardLayout.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"

#include <algorithm>

namespace Zelmorant::Trevanel {
namespace {

// None and several both fail, so a doubled section is reported instead of one being silently
// picked.
const Element& Child(const Element& parent, const std::string& tag)
{
    const std::vector<const Element*> found = parent.Data(tag);
    if (found.size() != 1)
        parent.Fail("needs one <" + tag + '>');
    return *found.front();
}

BoardPileSettings ReadGroup(const Element& element)
{
    BoardPileSettings group;
    element.Read("start", group.StartPositionOffset);
    element.Read("spacing", group.Spacing);
    element.Read("extra-spacing", group.ExtraSpacing);
    element.Read("cell", group.CellSize);
    // This has to follow the last Read: reading an attribute claims it, and one read later would
    // be rejected here.
    element.RejectUnclaimedAttributes();
    return group;
}

BoardLayoutSettings ReadSettings(const Element& element)
{
    BoardLayoutSettings settings{ReadGroup(Child(element, "tableaus")), ReadGroup(Child(element, "foundations")),
                                 ReadGroup(Child(element, "reserves"))};
    Vec2 dragX;
    Vec2 dragY;
    element.Read("camera-size", settings.CameraSize);
    element.Read("deal", settings.DealPosition);
    element.Read("drag-x", dragX);
    element.Read("drag-y", dragY);
    element.RejectUnclaimedAttributes();
    // Each drag attribute packs a range, lowest value first: a drag-x of -3 and 3 becomes MinX -3
    // and MaxX 3.
    settings.Bounds = {.MinY = dragY.X, .MaxY = dragY.Y, .MinX = dragX.X, .MaxX = dragX.Y};
    return settings;
}

} // namespace

BoardLayout::BoardLayout(const Element& asset)
{
    asset.Read("columns", m_TableauWidth);
    asset.Read("rows", m_TableauHeight);
    asset.Read("reserves", m_FreeCount);
    asset.Read("foundations", m_FoundationCount);
    for (const Element* layout : asset.Data("layout")) {
        const std::optional<DeviceRatio> ratio = ParseEnum<DeviceRatio>(layout->Require("ratio"));
        if (!ratio)
            layout->Fail("names no screen ratio");
        m_Layouts.push_back(
            {*ratio, ReadSettings(Child(*layout, "portrait")), ReadSettings(Child(*layout, "landscape"))});
    }
}

void BoardLayout::Init()
{
    Init(DeviceUtils::Instance().DeviceRatio(), DeviceUtils::Orientation());
}

void BoardLayout::Init(DeviceRatio ratio, ScreenOrientation orientation)
{
    const BoardLayoutData* layout = GetLayout(ratio);
    if (!layout)
        throw AssetError("BoardLayout has no layout for " + EnumName(ratio));
    // The copy is made only after the check, so a failed Init keeps the earlier selection.
    m_CurData = *layout;
    m_Orientation = orientation;
}

const BoardLayoutData* BoardLayout::GetLayout(DeviceRatio ratio) const
{
    const auto found = std::ranges::find(m_Layouts, ratio, &BoardLayoutData::Ratio);
    return found == m_Layouts.end() ? nullptr : &*found;
}

BoardLayout BoardLayout::Turned(ScreenOrientation orientation) const
{
    BoardLayout turned = *this;
    turned.m_Orientation = orientation;
    return turned;
}

const BoardLayoutSettings& BoardLayout::Settings() const
{
    return m_Orientation == ScreenOrientation::LandscapeLeft ? m_CurData.LandscapeSettings : m_CurData.PortraitSettings;
}

const BoardPileSettings& BoardLayout::Group(PileType pile) const
{
    if (pile == PileType::Tableau)
        return Settings().TableauSettings;
    return pile == PileType::Reserve ? Settings().TrevanelSettings : Settings().FoundationSettings;
}

float BoardLayout::GetCameraSize() const
{
    const BoardPileSettings& tableaus = Settings().TableauSettings;
    const float width = (tableaus.CellSize.X + tableaus.Spacing.X) * static_cast<float>(m_TableauWidth);
    const Vec2 screen = Engine::Current().ScreenSize();
    // The size is half the visible height. Eight columns of width 1 on a 1000 by 2000 screen need
    // 4 * 2000 / 1000 = 8, which replaces a layout value of 7 but not one of 9.
    return std::max(Settings().CameraSize, width / 2 * screen.Y / screen.X);
}

Vec2 BoardLayout::GetCardPosition(PileType pile, int cardIndex, bool invert, bool extraSpace) const
{
    switch (pile) {
    case PileType::Tableau: return TableauSlot(cardIndex, extraSpace);
    // An inverted reserve takes over the foundations' anchor, spacing and count, so TopSlot needs
    // to know nothing of the swap.
    case PileType::Reserve: return TopSlot(invert ? PileType::Foundation : pile, cardIndex);
    case PileType::Foundation: return TopSlot(invert ? PileType::Reserve : pile, cardIndex);
    default: return {};
    }
}

Vec2 BoardLayout::TableauSlot(int cardIndex, bool extraSpace) const
{
    // A layout without rows would divide by zero below.
    if (m_TableauHeight == 0)
        return {};
    const BoardPileSettings& group = Settings().TableauSettings;
    const Vec2 step = group.CellSize + (extraSpace ? group.ExtraSpacing : group.Spacing);
    // With 20 rows and 8 columns, slot 43 is column 2, row 3. The columns centre on 3.5, so it
    // lies 1.5 steps left of the anchor and 3 below it.
    const auto column = static_cast<float>(cardIndex / m_TableauHeight);
    const auto row = static_cast<float>(cardIndex % m_TableauHeight);
    return group.StartPositionOffset + step * Vec2{column - static_cast<float>(m_TableauWidth - 1) / 2, -row};
}

// In portrait the reserve group ends on its anchor and the foundation group starts on its own. Otherwise each is a
// column around its anchor.
Vec2 BoardLayout::TopSlot(PileType group, int pileIndex) const
{
    const BoardPileSettings& settings = Group(group);
    const Vec2 step = settings.CellSize + settings.Spacing;
    const auto index = static_cast<float>(pileIndex);
    // With four piles this is 3. In portrait the reserves then lie at -3 to 0 steps and the
    // foundations at 0 to 3; a column runs from -1.5 to 1.5.
    const auto last = static_cast<float>((group == PileType::Reserve ? m_FreeCount : m_FoundationCount) - 1);
    if (m_Orientation != ScreenOrientation::Portrait)
        return settings.StartPositionOffset + Vec2{0, step.Y * (index - last / 2)};
    return settings.StartPositionOffset + Vec2{step.X * (group == PileType::Reserve ? index - last : index), 0};
}

Vec2 BoardLayout::GetPilePosition(PileType pile, int pileIndex, bool invert) const
{
    // With 20 rows this is row 9, so pile 2 asks for slot 49. Extra spacing is left out, which
    // keeps the drop area the same for every card face.
    const int middleRow = m_TableauHeight / 2 - 1;
    const int slot = pile == PileType::Tableau ? middleRow + pileIndex * m_TableauHeight : pileIndex;
    return GetCardPosition(pile, slot, invert, false);
}

Vec2 BoardLayout::GetPileSize(PileType pile) const
{
    // Group would answer Undefined with the foundation settings.
    if (pile == PileType::Undefined)
        return {};
    const BoardPileSettings& group = Group(pile);
    if (pile != PileType::Tableau)
        return group.CellSize;
    return {group.CellSize.X, (group.CellSize.Y + group.Spacing.Y) * static_cast<float>(m_TableauHeight)};
}

} // namespace Zelmorant::Trevanel
