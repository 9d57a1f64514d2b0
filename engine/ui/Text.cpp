/*
 * Turns a label into one text item, with its font size scaled to pixels, or into none when the
 * string is empty.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::AppendDrawItems(const Rect& screenRect, float scale, float alpha, DrawList& out) const {
  if (text.empty()) return;
  DrawItem item;
  item.kind = DrawKind::Text;
  item.rect = screenRect;
  item.color = DrawColor(alpha);
  item.text = text;
  item.fontSize = fontSize * scale;
  item.alignment = alignment;
  out.Add(item);
}

}  // namespace engine::ui
