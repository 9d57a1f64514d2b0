/*
 * Lays children out in two passes: the first counts them and sums their sizes, the second places
 * each one at a pen that moves along the main axis. Both passes must skip the same children, or
 * the shares and the starting offset no longer fit what is placed. Results go out through
 * RectTransform::Place, relative to the group's own rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// 0, 0.5 or 1: where the alignment puts things along x (column) or y (row).
float AlignmentFraction(TextAnchor anchor, bool alongY) {
  // Relies on TextAnchor being numbered row by row, three to a row: index 5 gives 5 % 3 = 2, so 1
  // along x, and 5 / 3 = 1, so 0.5 along y.
  int index = static_cast<int>(anchor);
  return static_cast<float>(alongY ? index / 3 : index % 3) * 0.5f;
}

}  // namespace

void LayoutGroup::Arrange(const Rect& rect) {
  const Rect inner{rect.x + padding.left, rect.y + padding.top,
                   std::max(0.0f, rect.width - padding.left - padding.right),
                   std::max(0.0f, rect.height - padding.top - padding.bottom)};
  // Main axis: x for a row, y for a column.
  const float mainRoom = _vertical ? inner.height : inner.width;
  const float crossRoom = _vertical ? inner.width : inner.height;
  const bool controlMain = _vertical ? childControlHeight : childControlWidth;
  const bool controlCross = _vertical ? childControlWidth : childControlHeight;

  int count = 0;
  float natural = 0.0f;
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rt = child->GetGameObject().GetComponent<RectTransform>();
    if (!rt || !child->GetGameObject().ActiveSelf()) continue;
    natural += _vertical ? rt->sizeDelta.y : rt->sizeDelta.x;
    ++count;
  }
  if (count == 0) return;
  const float gaps = spacing * static_cast<float>(count - 1);
  // Three children with spacing 10 in a room of 320 get (320 - 20) / 3 = 100 each; gaps wider than
  // the room give 0. The return above keeps the count from being zero here.
  const float share = std::max(0.0f, (mainRoom - gaps) / static_cast<float>(count));
  const float used = controlMain ? mainRoom : natural + gaps;
  // Negative when the children overflow: a room of 100 with 140 used and centred starts at -20,
  // spilling equally at both ends.
  float pen = (mainRoom - used) * AlignmentFraction(childAlignment, _vertical);
  if (controlMain) pen = 0.0f;

  for (Transform* child : GetTransform().Children()) {
    RectTransform* rt = child->GetGameObject().GetComponent<RectTransform>();
    if (!rt || !child->GetGameObject().ActiveSelf()) continue;
    Vector2 size = rt->sizeDelta;
    // These refer into the local size, so the overrides below reach Place through it.
    float& mainSize = _vertical ? size.y : size.x;
    float& crossSize = _vertical ? size.x : size.y;
    if (controlMain) mainSize = share;
    if (controlCross) crossSize = crossRoom;
    float cross = (crossRoom - crossSize) * AlignmentFraction(childAlignment, !_vertical);
    Vector2 corner = _vertical ? Vector2{inner.x + cross, inner.y + pen}
                               : Vector2{inner.x + pen, inner.y + cross};
    // Anchored at the parent's top left, so the position is the corner within the parent.
    Vector2 pivotPoint{corner.x - rect.x + size.x * rt->pivot.x,
                       corner.y - rect.y + size.y * rt->pivot.y};
    // Resolve later takes size times pivot off again, which lands the child on the computed corner
    // whatever its pivot.
    rt->Place({0, 0}, pivotPoint, size, rt->pivot);
    pen += mainSize + spacing;
  }
}

}  // namespace engine::ui
