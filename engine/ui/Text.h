#pragma once
// A text label laid out inside its rectangle. The renderer shapes and draws the glyphs; the font
// size is in canvas units, so text scales with the canvas.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text final : public Graphic {
 public:
  std::string text;
  float fontSize = 48.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  template <typename Visitor>
  void Fields(Visitor& v) {
    Graphic::Fields(v);
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
  }

  void AppendDrawItems(const Rect& screenRect, float scale, float alpha,
                       DrawList& out) const override;
};

}  // namespace engine::ui
