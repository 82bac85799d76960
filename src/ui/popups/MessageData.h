// One popup: its texts, its buttons, and who hears the answer.
// UIMessageHelper hands it to the message screen under Constants::MessageDataKey.
#pragma once

#include "game/core/IScreens.h"
#include "toolkit/localization/LocalizedText.h"

#include <string>

namespace Zelmorant::Trevanel::UI {

KEEL_ENUM(EMessageType, Simple, MagicWand);

struct MessageData {
    EMessageType Type = EMessageType::Simple;
    // Text keys, unless the flags below say otherwise. An empty title or button is left out.
    std::string TitleKey;
    std::string MessageKey;
    std::string YesKey;
    std::string CancelKey;
    std::string NoKey;
    // The opener's handler. May be empty.
    UIMessageCallback Result;
    bool TitleLiteral = false;
    // Holds for the buttons too.
    bool MessageLiteral = false;
    // A sprite, which none of the bodies shows.
    std::string Thumbnail;
    // Where the body's buttons answer. The message screen sets it.
    UIMessageCallback CB;
};

// The words for a field that holds a text key, or already the finished text.
inline std::string TextOf(const std::string& key, bool isLiteral)
{
    return isLiteral || key.empty() ? key : Localized(key);
}

} // namespace Zelmorant::Trevanel::UI
