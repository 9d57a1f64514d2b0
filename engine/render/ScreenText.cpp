/*
 * Draws its text through the screen painter while enabled, adding itself to the render system and
 * removing itself again.
 */
#include "engine/render/ScreenText.h"

#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenText::DrawScreen(ScreenPainter& painter) {
  const Font* f = font ? font : Font::Default();
  if (!f || text.empty()) return;
  Vector2 screen = painter.ScreenSize();
  // On an 800 by 600 screen, screenAnchor (0.5, 0) with offset (0, 10) gives (400, 10).
  Vector2 anchor{screenAnchor.x * screen.x + offset.x, screenAnchor.y * screen.y + offset.y};
  painter.DrawText(*f, text, anchor, size, color, alignment);
}

void ScreenText::OnEnable() {
  // The order is read only here, so a later change waits for the next enable.
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Add(this, order);
}

void ScreenText::OnDisable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Remove(this);
}

}  // namespace engine
