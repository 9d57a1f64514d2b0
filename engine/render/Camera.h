#pragma once
// A camera looking along its object's forward, perspective or orthographic. Screen points are in
// logical pixels from the top left of the screen (as input positions are), with z the distance in
// front of the camera along its forward.
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera final : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("backgroundColor", backgroundColor);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    if constexpr (std::is_same_v<Visitor, FieldReader>) CheckAuthoredValues();
  }

  // The camera the current world draws through (the first enabled one), or null.
  static Camera* Main();

  // The logical screen the camera fills.
  Vector2 PixelSize() const;
  float Aspect() const;
  Matrix4 WorldToCameraMatrix() const;
  Matrix4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector2 screen) const;

  CameraView View() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckAuthoredValues() const;
  // Half the view's size at distance `z`, in world units.
  Vector2 HalfExtent(float z) const;
};

}  // namespace engine
