/*
 * Turns rectangles, images and text into textured quads and appends them to the sprite batch it
 * was given; nothing reaches the screen here. Rectangles go through DrawImage and images through
 * DrawQuad, while text adds one quad per glyph directly. Later calls land later in the batch,
 * which gives the painter's order.
 */
#include "engine/render/ScreenPainter.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

SpriteVertex Corner(Vector2 p, Vector2 uv, Color c) {
  return SpriteVertex::Make({p.x, p.y, 0}, uv, c);
}

}  // namespace

void ScreenPainter::DrawQuad(const Texture* texture, const Vector2 (&corners)[4],
                             const Vector2 (&uvs)[4], Color tint) {
  _batch.AddQuad(texture, Corner(corners[0], uvs[0], tint), Corner(corners[1], uvs[1], tint),
                 Corner(corners[2], uvs[2], tint), Corner(corners[3], uvs[3], tint));
}

void ScreenPainter::DrawImage(const ScreenRect& r, const Texture& texture, Color tint,
                              const ScreenRect& uv) {
  // Clockwise from the top left with y down, and the uvs in the same order: a 30 by 40 rectangle
  // at (10, 20) ends at (40, 60).
  const Vector2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vector2 uvs[4] = {{uv.x, uv.y},
                          {uv.x + uv.width, uv.y},
                          {uv.x + uv.width, uv.y + uv.height},
                          {uv.x, uv.y + uv.height}};
  DrawQuad(&texture, corners, uvs, tint);
}

void ScreenPainter::DrawRect(const ScreenRect& rect, Color color) {
  // A white texture leaves just the tint, so plain rectangles need no path of their own.
  DrawImage(rect, *Texture::White(), color);
}

void ScreenPainter::DrawText(const Font& font, std::string_view text, Vector2 anchor, float size,
                             Color color, TextAlign align) {
  // Glyph quads come relative to the anchor and carry only two corners, so the other two mix min
  // and max.
  LayOutText(font, text, size, align, [&](const GlyphQuad& q) {
    _batch.AddQuad(&font.Atlas(), Corner(anchor + q.min, q.uvMin, color),
                   Corner(anchor + Vector2{q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}, color),
                   Corner(anchor + q.max, q.uvMax, color),
                   Corner(anchor + Vector2{q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}, color));
  });
}

}  // namespace engine
