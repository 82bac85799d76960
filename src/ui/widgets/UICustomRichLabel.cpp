/*
 * Finds a main label and its optional effect labels, then sends each text to all three so that
 * they cannot drift apart.
 */
#include "ui/widgets/UICustomRichLabel.h"

namespace Zelmorant::Trevanel::UI {
namespace {

Label* TryFindLabel(const SceneObject& parent, std::string_view name)
{
    const SceneObject* child = parent.TryFind(name);
    return child ? &child->Get<Label>() : nullptr;
}

} // namespace

// A label on the object itself is taken before a child "Main". The effects are looked up among the
// children in either case, and stay empty if absent.
UICustomRichLabel::UICustomRichLabel(SceneObject& object)
    : m_Main(object.TryGet<Label>() ? object.Get<Label>() : object.Find<Label>("Main"))
    , m_Effect1(TryFindLabel(object, "Effect1"))
    , m_Effect2(TryFindLabel(object, "Effect2"))
{
}

void UICustomRichLabel::SetText(std::string_view text) const
{
    for (const Ref<Label>& label : {m_Main, m_Effect1, m_Effect2})
        SetLocalizedTextLiteral(label, text);
}

void UICustomRichLabel::SetTextLocalized(LocalizationKeyEnum key, FontKeyEnum mainFont, FontKeyEnum effect1Font,
                                         FontKeyEnum effect2Font, bool toUpper, std::vector<FormatArg> args) const
{
    // Each label gets its own copy of the arguments, and only the font differs between them.
    for (const auto& [label, font] : {std::pair(m_Main, mainFont), {m_Effect1, effect1Font}, {m_Effect2, effect2Font}})
        SetLocalizedText(label, key, {.Font = font, .ToUpper = toUpper, .Args = args});
}

void UICustomRichLabel::SetColor(Color color) const
{
    // Needs a label made from an object, as a default one has no main label.
    m_Main->SetTextColor(color);
}

} // namespace Zelmorant::Trevanel::UI
