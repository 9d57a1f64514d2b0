#pragma once
// Rich-text lines of the developer logger: a coloured "<<TOLVEK>>" title before the message, and
// colours as 8-digit RGBA hexadecimal ("FFF247FF").
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace TolvekCore::Debugging::DebugHelpers {

// The title, a space, then the text with each "RGBA(r, g, b, a)" group shown in its own colour.
std::string GetMessage(std::string_view text);
// The title followed by the text in `colour`.
std::string GetMessage(std::string_view text, engine::Color colour);
std::string GetPureMessage(std::string_view text, engine::Color colour);
// Each channel clamped to [0, 1] and rounded to a byte.
std::string GetColor(engine::Color colour);

}  // namespace TolvekCore::Debugging::DebugHelpers
