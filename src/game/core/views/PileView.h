// One pile on the table: its outline, its drop area and its highlight. The cards on it have views of their own.
// Also the search for the piles under a dragged card.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/model/Pile.h"

#include <string>
#include <vector>

namespace Keel {
class Animator;
class BoxCollider;
class Image;
} // namespace Keel

namespace Zelmorant::Trevanel {

class CardView;

class PileView : public Component {
public:
    // The object must be in its place already. `firstSlot` is where the pile's first card lies.
    void Load(const Pile& pile, Vec2 size, Vec2 firstSlot, Color color);
    void Release();

    PileType Type() const { return m_Type; }
    int Index() const { return m_Index; }
    // Marks the first card's slot, and is as large as a card.
    SceneObject& EmptyMarker() const { return *m_Empty; }

    void SetPileThemeColor(Color color);
    void ActivateCollider(bool on);
    void Highlight();
    void StopHighlight();

    // For debugging: frames a box of the world for that many seconds.
    void DrawBounds(Rect bounds, float delay);
    std::string ToString() const;

private:
    void Configure(const Element& element) override;
    void OnWake() override;

    PileType m_Type = PileType::Undefined;
    int m_Index = 0;
    std::string m_FreeSprite;
    std::string m_FoundationSprite;
    Ref<SceneObject> m_Empty;
    Ref<Image> m_Outline;
    Ref<BoxCollider> m_Collider;
    Ref<Animator> m_Animation;
};

class BoardRaycaster : public Component {
public:
    // The piles whose drop areas are switched on and touch the card.
    std::vector<PileView*> GetOverlapPiles(const CardView& card) const;

private:
    void Configure(const Element& element) override;

    std::string m_PileMask;
};

// Gives an object that has no PileView the drop area of a pile.
class PileCollider : public Component {
public:
    void Init(Vec2 size, Trevanel::Pile pile);
    const Trevanel::Pile& Pile() const { return m_Pile; }

private:
    Trevanel::Pile m_Pile;
};

} // namespace Zelmorant::Trevanel
