#pragma once
// A straight band between two points that turns its face to the camera (aim lines, beams).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteComponent.h"

namespace engine {

class LineRenderer final : public SpriteComponent {
 public:
  Vector3 startPosition;
  Vector3 endPosition = Vector3::Forward();
  bool useWorldSpace = true;  // otherwise the points are in the object's space
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  void SetPositions(Vector3 start, Vector3 end) {
    startPosition = start;
    endPosition = end;
  }
  template <typename Visitor>
  void Fields(Visitor& v) {
    v("startPosition", startPosition);
    v("endPosition", endPosition);
    v("useWorldSpace", useWorldSpace);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("sortingOrder", sortingOrder);
  }

  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;
};

}  // namespace engine
