#pragma once
// Hands canvas draw items to the renderer's screen pass.
#include "engine/ui/DrawList.h"

namespace engine {
class Font;
class ScreenPainter;
}  // namespace engine

namespace engine::ui {

// Text is skipped without a font (none installed).
void PaintDrawList(const DrawList& list, ScreenPainter& painter, const Font* font);

}  // namespace engine::ui
