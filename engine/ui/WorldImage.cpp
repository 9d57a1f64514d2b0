/*
 * Cuts the quad by the fill in its own y-down plane, then places each corner in the world and
 * gives it a uv. The result goes to the batch as one quad or as a fan of triangles. An empty fill
 * returns before the transform is read.
 */
#include "engine/ui/WorldImage.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

void WorldImage::SetFillAmount(float amount) {
  // NaN is tested first because it compares false with both bounds.
  _fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void WorldImage::EmitSprites(SpriteBatch& batch, const CameraView& camera) {
  // The quad's own plane, y down as in UI space, centred on the object.
  const Rect whole{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  FillShape shape = ComputeFill(whole, {fillMethod, fillOrigin, fillClockwise, _fillAmount});
  if (shape.kind == FillShape::Kind::Empty) return;
  const Transform& t = GetTransform();
  Vector3 centre = t.Position();
  Vector3 scale = t.LossyScale();
  auto at = [&](Vector2 p) {
    // The object's rotation is ignored here, so its scale is applied by hand; subtracting `up`
    // flips the y-down point.
    if (faceCamera) return centre + camera.right * (p.x * scale.x) - camera.up * (p.y * scale.y);
    return t.TransformPoint({p.x, -p.y, 0.0f});
  };
  auto vertex = [&](Vector2 p) { return SpriteVertex::Make(at(p), UvAt(whole, uvRect, p), color); };
  const Texture* texture = sprite.get();
  if (shape.kind == FillShape::Kind::Rect) {
    const Rect& r = shape.rect;
    batch.AddQuad(texture, vertex({r.x, r.y}), vertex({r.x + r.width, r.y}),
                  vertex({r.x + r.width, r.y + r.height}), vertex({r.x, r.y + r.height}));
    return;
  }
  // Fans around point 0: five points give 0-1-2, 0-2-3 and 0-3-4, while fewer than three give
  // nothing.
  for (uint8_t i = 1; i + 1 < shape.pointCount; ++i) {
    batch.AddTriangle(texture, vertex(shape.points[0]), vertex(shape.points[i]),
                      vertex(shape.points[i + 1]));
  }
}

}  // namespace engine::ui
