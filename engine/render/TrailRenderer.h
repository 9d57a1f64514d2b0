#pragma once
// A ribbon along the path its object moved over the last `time` seconds, thinning and fading
// from the object to the tail. A material, when set, tints the colours with its own.
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteComponent.h"

namespace engine {

class TrailRenderer final : public SpriteComponent {
 public:
  static constexpr size_t kMaxPoints = 64;

  float time = 0.5f;  // seconds a point of the path stays
  float minVertexDistance = 0.1f;
  float startWidth = 0.3f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::Clear();
  bool emitting = true;
  std::shared_ptr<Material> material;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("time", time);
    v("minVertexDistance", minVertexDistance);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("emitting", emitting);
    v("material", material);
    v("sortingOrder", sortingOrder);
  }

  // Forgets the path, as when a pooled object is sent somewhere new.
  void Clear() { _count = 0; }
  size_t PointCount() const { return _count; }

  void LateUpdate() override;
  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  const Point& At(size_t age) const { return _points[(_newest + kMaxPoints - age) % kMaxPoints]; }

  std::array<Point, kMaxPoints> _points{};
  size_t _newest = 0;
  size_t _count = 0;
  double _now = 0.0;
};

}  // namespace engine
