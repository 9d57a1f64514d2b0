#pragma once
// Drawing on the screen in logical pixels from the top left, in painter's order: what the UI,
// screen text and debug labels draw with. The renderer draws the result over the 3D scene.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;
class Texture;

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

class ScreenPainter {
 public:
  explicit ScreenPainter(SpriteBatch& batch) : _batch(batch) {}

  // The logical screen being drawn on, in pixels.
  Vector2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vector2 size) { _screenSize = size; }

  void DrawRect(const ScreenRect& rect, Color color);
  // `uv` picks the part of the texture, (0, 0) its top left.
  void DrawImage(const ScreenRect& rect, const Texture& texture, Color tint = Color::White(),
                 const ScreenRect& uv = {0, 0, 1, 1});
  // Any four corners (clockwise from the top left for an upright quad), for rotated images.
  void DrawQuad(const Texture* texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                Color tint);
  // `anchor` is the top of the first line; its x is the left edge, the centre or the right edge
  // of every line, as `align` says. `size` is the text height in pixels.
  void DrawText(const Font& font, std::string_view text, Vector2 anchor, float size, Color color,
                TextAlign align = TextAlign::Left);

 private:
  SpriteBatch& _batch;
  Vector2 _screenSize;
};

}  // namespace engine
