#pragma once
// A line (or lines) of text on the screen, anchored in logical pixels from the top left.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSources.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace engine {

class Font;

class ScreenText final : public Component, public ScreenDrawer {
 public:
  std::string text;
  Font* font = nullptr;  // null: Font::Default()
  float size = 32.0f;    // pixels
  Color color = Color::White();
  // The top of the first line: `screenAnchor` is a fraction of the screen (0.5, 0 is the top
  // centre), `offset` is added in pixels.
  Vector2 screenAnchor;
  Vector2 offset;
  TextAlign alignment = TextAlign::Left;
  int order = 0;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("text", text);
    v("size", size);
    v("color", color);
    v("screenAnchor", screenAnchor);
    v("offset", offset);
    v("alignment", alignment);
    v("order", order);
  }

  void DrawScreen(ScreenPainter& painter) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
