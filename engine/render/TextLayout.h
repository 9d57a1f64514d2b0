#pragma once
// Lays out lines of text as glyph quads in a plane whose x grows rightwards and y downwards, from
// the top of the first line; screen text and world text map that plane onto their own.
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

template <>
struct EnumNames<TextAlign> {
  static constexpr EnumName<TextAlign> values[] = {
      {TextAlign::Left, "Left"}, {TextAlign::Center, "Center"}, {TextAlign::Right, "Right"}};
};

struct GlyphQuad {
  Vector2 min, max;      // layout-plane corners
  Vector2 uvMin, uvMax;  // atlas corners
};

// Calls `visit(const GlyphQuad&)` for every visible glyph. `x` of each line starts at 0 (left),
// -width/2 (centre) or -width (right).
template <typename Visit>
void LayOutText(const Font& font, std::string_view text, float size, TextAlign align,
                Visit&& visit) {
  const float scale = size / font.BakedPixelHeight();
  float top = 0.0f;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    float width = font.LineWidth(line, size);
    float pen = align == TextAlign::Left     ? 0.0f
                : align == TextAlign::Center ? -width * 0.5f
                                             : -width;
    float baseline = top + font.Ascent() * size;
    for (size_t i = 0; i < line.size();) {
      const Font::Glyph& g = font.GlyphFor(Font::NextCodePoint(line, i));
      if (g.x1 > g.x0) {
        visit(GlyphQuad{{pen + g.x0 * scale, baseline + g.y0 * scale},
                        {pen + g.x1 * scale, baseline + g.y1 * scale},
                        {g.u0, g.v0},
                        {g.u1, g.v1}});
      }
      pen += g.advance * scale;
    }
    top += font.LineHeight() * size;
    start = end + 1;
  }
}

}  // namespace engine
