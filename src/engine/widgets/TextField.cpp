/*
 * Edits text at its end, for the one field that has the keyboard. The holder is a single reference
 * in a slot of the engine, so focusing one field takes the focus from another. Each field
 * subscribes to all typing and ignores it unless it is the holder. Edits go through SetText, which
 * updates the labels before it tells the listeners.
 */
#include "engine/widgets/TextField.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"

#include <algorithm>
#include <utility>

namespace Keel {
namespace {

struct Keyboard {
    Ref<TextField> Holder;
};

Ref<TextField>& KeyboardHolder()
{
    return Engine::Current().Slot<Keyboard>().Holder;
}

bool StartsCharacter(char byte)
{
    // In UTF-8 the later bytes of a character have the form 10xxxxxx: of C3 A9 only C3 starts one.
    return (byte & 0xC0) != 0x80;
}

} // namespace

void TextField::SetText(std::string text)
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Show();
    OnChanged.Raise(m_Text);
}

void TextField::Focus()
{
    // The holder changes before either field is shown, since Show asks HasFocus whether to draw
    // the cursor.
    if (const Ref<TextField> previous = std::exchange(KeyboardHolder(), this))
        previous->Show();
    Show();
}

bool TextField::HasFocus() const
{
    return KeyboardHolder().Get() == this;
}

void TextField::Configure(const Element& element)
{
    element.Read("max-length", m_MaxLength);
}

void TextField::OnWake()
{
    m_Value = Find<Label>("Value");
    m_Placeholder = Find("Placeholder");
    Input& input = Engine::Current().GetInput();
    Keep(input.OnText.Subscribe([this](std::string_view typed) { Append(typed); }));
    Keep(input.OnKey.Subscribe([this](Key key) { HandleKey(key); }));
    Show();
}

void TextField::OnDisable()
{
    Blur();
}

void TextField::Append(std::string_view typed)
{
    if (!HasFocus())
        return;
    std::string text = m_Text;
    auto room = m_MaxLength - std::ranges::count_if(text, StartsCharacter);
    for (const char byte : typed) {
        // The limit counts characters, not bytes. Stopping at a first byte means that no character
        // is cut in half.
        if (StartsCharacter(byte) && --room < 0)
            break;
        text += byte;
    }
    SetText(std::move(text));
}

void TextField::HandleKey(Key key)
{
    if (!HasFocus())
        return;
    if (key == Key::Backspace) {
        const auto last = std::find_if(m_Text.rbegin(), m_Text.rend(), StartsCharacter);
        // The base of a reverse iterator is one past its byte, so one back is where the last
        // character starts. Empty text stays empty.
        SetText(std::string(m_Text.begin(), last == m_Text.rend() ? m_Text.begin() : last.base() - 1));
    } else if (key == Key::Enter && m_Value->Style().Wraps) {
        Append("\n");
    } else {
        Blur();
    }
}

void TextField::Blur()
{
    if (!HasFocus())
        return;
    KeyboardHolder() = nullptr;
    Show();
}

void TextField::Show()
{
    // The cursor is added to what is shown, never to the text itself.
    m_Value->SetText(Label::Escape(m_Text) + (HasFocus() ? "|" : ""));
    m_Placeholder->SetActive(m_Text.empty() && !HasFocus());
}

} // namespace Keel
