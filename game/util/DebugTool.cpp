/*
 * The three forms share one switch and differ only in how they dress the message. Each tests the
 * switch before building any string, so a disabled logger does no formatting.
 */
#include "game/util/DebugTool.h"

#include <string>

#include "engine/scene/Object.h"
#include "game/util/DebugHelpers.h"
#include "game/util/DebugKeys.h"

namespace TolvekCore::Debugging::DebugTool {

bool CheckEnableDebug() {
  return DebugKeys::EnableDebug;
}

void Debug(std::string_view message, engine::LogLevel level) {
  if (!CheckEnableDebug()) return;
  engine::Log::Write(level, DebugKeys::Title, DebugHelpers::GetMessage(message));
}

void Debug(std::string_view message, const engine::Object* context, engine::LogLevel level) {
  if (!CheckEnableDebug()) return;
  // Appended after formatting, so it stays outside the colour tags; a null context adds nothing
  // and the line matches the plain form.
  const std::string about =
      context ? " (object " + std::to_string(context->GetInstanceID()) + ")" : std::string();
  engine::Log::Write(level, DebugKeys::Title, DebugHelpers::GetMessage(message) + about);
}

void Debug(std::string_view message, engine::Color colour, engine::LogLevel level) {
  if (!CheckEnableDebug()) return;
  engine::Log::Write(level, DebugKeys::Title, DebugHelpers::GetMessage(message, colour));
}

}  // namespace TolvekCore::Debugging::DebugTool
