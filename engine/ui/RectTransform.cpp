/*
 * Holds the arithmetic between anchors and rectangles: Place and Stretch overwrite all the
 * authored fields, and Resolve turns them into a rectangle within a given parent.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction) {
  anchorMin = anchor;
  anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotFraction;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  // Measured against the full parent, so an inset of 10 in a parent 200 wide gives -20 and a width
  // of 180.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  pivot = {0.5f, 0.5f};
}

Rect RectTransform::Resolve(const Rect& parent) const {
  float boxMinX = parent.x + anchorMin.x * parent.width;
  float boxMinY = parent.y + anchorMin.y * parent.height;
  float boxWidth = (anchorMax.x - anchorMin.x) * parent.width;
  float boxHeight = (anchorMax.y - anchorMin.y) * parent.height;
  float width = boxWidth + sizeDelta.x;
  float height = boxHeight + sizeDelta.y;
  // The pivot is located first and the corner found by stepping back from it, so a size change
  // grows the element around its pivot.
  float pivotX = boxMinX + pivot.x * boxWidth + anchoredPosition.x;
  float pivotY = boxMinY + pivot.y * boxHeight + anchoredPosition.y;
  return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

}  // namespace engine::ui
