/*
 * Replays a draw list through a screen painter in list order, which keeps later items on top.
 * Rectangles go straight to the painter, polygons are split into quads, and text is first
 * positioned from its anchor.
 */
#include "engine/ui/DrawListPainter.h"

#include "engine/render/Font.h"
#include "engine/render/ScreenPainter.h"
#include "engine/ui/Fill.h"

namespace engine::ui {

namespace {

ScreenRect ToScreen(const Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

void PaintPolygon(const DrawItem& item, ScreenPainter& painter) {
  // Each fan triangle as a quad whose last two corners coincide.
  for (uint8_t i = 1; i + 1 < item.pointCount; ++i) {
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three points draw nothing.
    const Vector2 corners[4] = {item.points[0], item.points[i], item.points[i + 1],
                                item.points[i + 1]};
    Vector2 uvs[4];
    for (int k = 0; k < 4; ++k) uvs[k] = UvAt(item.rect, item.uv, corners[k]);
    painter.DrawQuad(item.texture, corners, uvs, item.color);
  }
}

void PaintText(const DrawItem& item, ScreenPainter& painter, const Font& font) {
  // Relies on the enum listing anchors row by row, three to a row: LowerCenter is 7, so column 1,
  // row 2.
  const int column = static_cast<int>(item.alignment) % 3;
  const int row = static_cast<int>(item.alignment) / 3;
  const Rect& r = item.rect;
  const float x = column == 0 ? r.x : column == 1 ? r.x + r.width * 0.5f : r.x + r.width;
  const float height = font.Measure(item.text, item.fontSize).y;
  // Text 40 high in a rect 100 high starts 30 down for middle, 60 for lower; taller text
  // overflows.
  const float y = row == 0   ? r.y
                  : row == 1 ? r.y + (r.height - height) * 0.5f
                             : r.y + r.height - height;
  const TextAlign align = column == 0   ? TextAlign::Left
                          : column == 1 ? TextAlign::Center
                                        : TextAlign::Right;
  painter.DrawText(font, item.text, {x, y}, item.fontSize, item.color, align);
}

}  // namespace

void PaintDrawList(const DrawList& list, ScreenPainter& painter, const Font* font) {
  for (const DrawItem& item : list.Items()) {
    switch (item.kind) {
      case DrawKind::Rect:
        if (item.texture) {
          painter.DrawImage(ToScreen(item.rect), *item.texture, item.color, ToScreen(item.uv));
        } else {
          painter.DrawRect(ToScreen(item.rect), item.color);
        }
        break;
      case DrawKind::Polygon:
        PaintPolygon(item, painter);
        break;
      case DrawKind::Text:
        // Without a font, text is skipped while shapes still draw.
        if (font) PaintText(item, painter, *font);
        break;
    }
  }
}

}  // namespace engine::ui
