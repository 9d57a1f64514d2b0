#pragma once
// The developer logger: titled, coloured lines through the engine's log, written only while
// DebugKeys::EnableDebug is on (it is off in this game, so every form does nothing).
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Color.h"

namespace engine {
class Object;
}  // namespace engine

namespace TolvekCore::Debugging::DebugTool {

bool CheckEnableDebug();

void Debug(std::string_view message, engine::LogLevel level = engine::LogLevel::Debug);
// Names the object the message is about.
void Debug(std::string_view message, const engine::Object* context,
           engine::LogLevel level = engine::LogLevel::Debug);
void Debug(std::string_view message, engine::Color colour,
           engine::LogLevel level = engine::LogLevel::Debug);

}  // namespace TolvekCore::Debugging::DebugTool
