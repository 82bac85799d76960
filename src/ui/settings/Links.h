// The links that lead out of the game, made from the backend settings. Whatever goes into one is percent-encoded.
// A link is empty when its address is not set; the screens then leave its entry out.
#pragma once

#include "device/Namespace.h"

#include <string>
#include <string_view>

namespace Zelmorant::Trevanel::UI::Links {

// In the player's language.
std::string Terms();
std::string Privacy();

std::string StorePage();

// Mails to support. The first leaves room to write above the device's facts.
std::string SupportMail();
std::string FeedbackMail(std::string_view feedback);
bool CanMail();

// Does nothing with an empty link.
void Open(const std::string& link);

} // namespace Zelmorant::Trevanel::UI::Links
