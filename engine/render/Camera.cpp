/*
 * Turns a camera's settings and transform into matrices, screen conversions and the view used for
 * drawing. The projection and both screen conversions depend on the logical screen size, read
 * afresh on each call, so results follow a resize. Enabled cameras add themselves to the world's
 * render system, when there is one, and Main asks that system first.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  if (RenderSystem* render = RenderSystem::Find(*world)) return render->MainCamera();
  // A world without a render system keeps no list of cameras, so the objects are searched instead.
  return world->FindFirstObjectOfType<Camera>();
}

Vector2 Camera::PixelSize() const {
  Vector2Int size = GetWorld().GetInput().ScreenSize();
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

float Camera::Aspect() const {
  Vector2 size = PixelSize();
  // A screen without height gives a square aspect rather than a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
  const Transform& t = GetTransform();
  // The object's scale is left out, so scaling the camera or its parents does not distort the
  // view.
  return Matrix4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

void Camera::CheckAuthoredValues() const {
  // The negated form also rejects NaN. At 180 degrees the half angle would be 90, where the
  // tangent has no finite value.
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
    throw FieldError("fieldOfView", "must be between 0 and 180 degrees");
  if (!(nearClipPlane > 0.0f && farClipPlane > nearClipPlane))
    throw FieldError("farClipPlane", "the clip planes need 0 < nearClipPlane < farClipPlane");
  if (!(orthographicSize > 0.0f)) throw FieldError("orthographicSize", "must be above 0");
}

Matrix4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    float h = orthographicSize, w = orthographicSize * Aspect();
    return Matrix4::Orthographic(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtent(float z) const {
  // A 90 degree view at distance 10 has a half height of tan(45) * 10 = 10. An orthographic view
  // has the same size at every distance.
  float halfHeight =
      orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * z;
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(world);
  Vector3 ndc = ProjectionMatrix().MultiplyPoint(local);
  Vector2 size = PixelSize();
  // Y is flipped because it points up in normalized coordinates but down on screen: 1 maps to 0,
  // the top edge. Z is taken from camera space, so ScreenToWorldPoint can undo the conversion.
  return {(ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 size = PixelSize();
  Vector2 half = HalfExtent(screen.z);
  // On a screen 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, halfway from the centre to the
  // right edge.
  float ndcX = screen.x / size.x * 2.0f - 1.0f;
  float ndcY = 1.0f - screen.y / size.y * 2.0f;
  Vector3 local{ndcX * half.x, ndcY * half.y, screen.z};
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // Orthographic rays are all parallel. Perspective rays spread from the camera's position, and a
  // near plane above 0 keeps the difference below from being zero.
  if (orthographic) return {onNear, GetTransform().Forward()};
  return {onNear, (onNear - GetTransform().Position()).Normalized()};
}

CameraView Camera::View() const {
  const Transform& t = GetTransform();
  CameraView view;
  view.view = WorldToCameraMatrix();
  view.projection = ProjectionMatrix();
  // The view matrix is applied first, so it stands on the right.
  view.viewProjection = view.projection * view.view;
  view.position = t.Position();
  view.right = t.Right();
  view.up = t.Up();
  view.forward = t.Forward();
  view.background = backgroundColor;
  return view;
}

void Camera::OnEnable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Add(this);
}

void Camera::OnDisable() {
  if (RenderSystem* render = RenderSystem::Find(GetWorld())) render->Remove(this);
}

}  // namespace engine
