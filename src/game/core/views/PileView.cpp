/*
 * Shows a pile's outline and drop area and finds the piles that a card overlaps. Configure reads
 * the sprite names and OnWake finds the parts, and Load needs both before it can dress the view
 * for a given pile. The raycaster works from the colliders that Load and ActivateCollider switch
 * on or off.
 */
#include "game/core/views/PileView.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Panel.h"
#include "game/core/views/CardView.h"
#include "toolkit/essentials/SimplePool.h"

#include <fmt/format.h>

namespace Zelmorant::Trevanel {
namespace {

constexpr float kDebugLineWidth = 0.02f;
constexpr int kDebugLineOrder = 2 * CardView::MoveLayer;

} // namespace

void PileView::Configure(const Element& element)
{
    m_FreeSprite = element.Require("reserve-sprite");
    m_FoundationSprite = element.Require("foundation-sprite");
}

void PileView::OnWake()
{
    m_Empty = Find("Empty");
    m_Outline = Find<Image>("Outline");
    m_Collider = Object().Get<BoxCollider>();
    m_Animation = Object().Get<Animator>();
}

void PileView::Load(const Pile& pile, Vec2 size, Vec2 firstSlot, Color color)
{
    // Type and index come before the name, which ToString builds from them: a tableau with the
    // number 3 becomes "Pile_Tableau_3".
    m_Type = pile.Type();
    m_Index = pile.ID();
    Object().SetName(ToString());
    Object().SetSize(size);
    m_Empty->SetWorldPosition(firstSlot);

    // Tableau columns start with neither outline nor drop area. Their collider stays off until
    // someone calls ActivateCollider.
    const bool outlined = m_Type != PileType::Tableau;
    m_Outline->SetSprite(m_Type == PileType::Foundation ? m_FoundationSprite : m_FreeSprite);
    m_Outline->SetEnabled(outlined);
    ActivateCollider(outlined);
    SetPileThemeColor(color);
    // A view may still be playing the highlight from its last use.
    StopHighlight();
}

void PileView::Release()
{
    SimplePool::Despawn(Object());
}

void PileView::SetPileThemeColor(Color color)
{
    m_Outline->SetColor(color);
}

void PileView::ActivateCollider(bool on)
{
    m_Collider->SetEnabled(on);
}

void PileView::Highlight()
{
    m_Animation->Play("Pile_Highlight");
}

void PileView::StopHighlight()
{
    m_Animation->Finish();
}

void PileView::DrawBounds(Rect bounds, float delay)
{
    const Vec2 half = bounds.Size() / 2;
    // For a box 4 wide and 2 high, the offsets (-2, 0) and (2, 0) give upright strips of 0.02 by
    // 2, and (0, -1) and (0, 1) give level ones of 4 by 0.02.
    for (const Vec2 toEdge : {Vec2{-half.X, 0}, Vec2{half.X, 0}, Vec2{0, -half.Y}, Vec2{0, half.Y}}) {
        SceneObject& edge = Engine::Current().GetScenes().Create("Edge", &Object());
        edge.Add<Panel>();
        edge.SetSize(toEdge.X == 0 ? Vec2{bounds.Width, kDebugLineWidth} : Vec2{kDebugLineWidth, bounds.Height});
        edge.SetWorldPosition(bounds.Centre() + toEdge);
        edge.SetSortingOrder(kDebugLineOrder);
        edge.CallDelayed(delay, [&edge] { edge.Destroy(); });
    }
}

std::string PileView::ToString() const
{
    return m_Type == PileType::Undefined ? "NONE_PILE" : fmt::format("Pile_{}_{}", EnumName(m_Type), m_Index);
}

void BoardRaycaster::Configure(const Element& element)
{
    m_PileMask = element.Require("pile-mask");
}

std::vector<PileView*> BoardRaycaster::GetOverlapPiles(const CardView& card) const
{
    std::vector<PileView*> piles;
    for (const BoxCollider* hit :
         BoxCollider::OverlapBox(card.GetTransformPosition(), card.Object().Size(), m_PileMask)) {
        // A collider in the mask need not belong to a PileView, as PileCollider shows, so other
        // hits are passed over.
        if (auto* pile = hit->Object().TryGet<PileView>())
            piles.push_back(pile);
    }
    return piles;
}

void PileCollider::Init(Vec2 size, Trevanel::Pile pile)
{
    m_Pile = std::move(pile);
    Object().SetSize(size);
    Object().Add<BoxCollider>().SetGroup("Pile");
}

} // namespace Zelmorant::Trevanel
