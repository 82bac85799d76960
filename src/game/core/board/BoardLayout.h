// Where every pile and card slot lies in the world, for each class of screen shape.
// The numbers come from the asset "BoardLayout"; this turns them into positions.
#pragma once

#include "device/DeviceUtils.h"
#include "engine/base/Math.h"
#include "game/core/model/Card.h"

#include <vector>

namespace Keel {
class Element;
}

namespace Zelmorant::Trevanel {

// One group of slots.
struct BoardPileSettings {
    Vec2 StartPositionOffset;
    Vec2 Spacing;
    Vec2 ExtraSpacing; // replaces Spacing in the tableaus, for card faces that ask for it
    Vec2 CellSize;
};

// The area within which dragged cards may move.
struct BoardBounds {
    float MinY = 0;
    float MaxY = 0;
    float MinX = 0;
    float MaxX = 0;
};

struct BoardLayoutSettings {
    BoardPileSettings TableauSettings;
    BoardPileSettings FoundationSettings;
    BoardPileSettings TrevanelSettings; // the reserve cells
    float CameraSize = 0;
    Vec2 DealPosition;
    BoardBounds Bounds;
};

struct BoardLayoutData {
    DeviceRatio Ratio = DeviceRatio::None;
    BoardLayoutSettings PortraitSettings;
    BoardLayoutSettings LandscapeSettings;
};

// Wherever it appears, `invert` means that the reserve cells and the foundations have changed sides.
class BoardLayout {
public:
    BoardLayout() = default;
    explicit BoardLayout(const Element& asset);

    // Selects the layout for the device as it is now. A ratio without a layout is an AssetError.
    void Init();
    void Init(DeviceRatio ratio, ScreenOrientation orientation);
    const BoardLayoutData* GetLayout(DeviceRatio ratio) const;
    const BoardLayoutData* GetLayout() const { return GetLayout(DeviceUtils::Instance().DeviceRatio()); }
    // The selected layout as it would be with the device held another way.
    BoardLayout Turned(ScreenOrientation orientation) const;

    int TableauWidth() const { return m_TableauWidth; }
    int TableauHeight() const { return m_TableauHeight; }
    int FreeCount() const { return m_FreeCount; }
    int FoundationCount() const { return m_FoundationCount; }

    // Larger than the layout says on a screen so narrow that it would cut off the outer columns.
    float GetCameraSize() const;
    float GetCameraSize(ScreenOrientation orientation) const { return Turned(orientation).GetCameraSize(); }
    BoardBounds GetBounds() const { return Settings().Bounds; }
    Vec2 GetDealPosition() const { return Settings().DealPosition; }
    Vec2 GetDealPosition(ScreenOrientation orientation) const { return Turned(orientation).GetDealPosition(); }

    // A tableau slot is numbered column * TableauHeight + row, any other slot by its pile.
    Vec2 GetCardPosition(PileType pile, int cardIndex, bool invert, bool extraSpace) const;
    Vec2 GetCardSize(PileType pile) const { return Group(pile).CellSize; }

    // The middle and the size of a pile's drop area, which for a tableau spans its column.
    Vec2 GetPilePosition(PileType pile, int pileIndex, bool invert) const;
    Vec2 GetPileSize(PileType pile) const;

private:
    const BoardLayoutSettings& Settings() const;
    const BoardPileSettings& Group(PileType pile) const;
    Vec2 TableauSlot(int cardIndex, bool extraSpace) const;
    Vec2 TopSlot(PileType group, int pileIndex) const;

    std::vector<BoardLayoutData> m_Layouts;
    int m_TableauWidth = 0;
    int m_TableauHeight = 0;
    int m_FreeCount = 0;
    int m_FoundationCount = 0;
    BoardLayoutData m_CurData;
    ScreenOrientation m_Orientation = ScreenOrientation::Portrait;
};

} // namespace Zelmorant::Trevanel
