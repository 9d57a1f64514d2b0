/*
 * Maintains the hierarchy links and the lazily cached world values. Setters change local values
 * and mark the node and its descendants dirty; a later read calls Refresh, which recomputes the
 * matrix and rotation from the topmost dirty ancestor down. World-space setters convert into the
 * parent's space and then use the local setters, so the local values stay the source of everything
 * else. SetParent relinks a node, can hold its world pose, and passes on a changed active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// A scale of 0 cannot be undone, so that axis becomes 0 instead of infinite or NaN.
float SafeDivide(float a, float b) {
  return b != 0.0f ? a / b : 0.0f;
}
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
}  // namespace

void Transform::MarkDirty() {
  // A dirty node's descendants are always dirty too, so the walk can stop here.
  if (_dirty) return;
  _dirty = true;
  for (Transform* child : _children) child->MarkDirty();
}

// Brings the ancestors up to date first, so a clean node never hangs under a dirty one; MarkDirty
// depends on that to stop early.
void Transform::Refresh() const {
  if (!_dirty) return;
  Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
  if (_parent) {
    _parent->Refresh();
    _localToWorld = _parent->_localToWorld * local;
    _worldRotation = (_parent->_worldRotation * _localRotation).Normalized();
  } else {
    _localToWorld = local;
    _worldRotation = _localRotation;
  }
  _dirty = false;
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
  _localRotation = r.Normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion r) {
  _localPosition = p;
  _localRotation = r.Normalized();
  MarkDirty();
}

Vector3 Transform::Position() const {
  Refresh();
  return {_localToWorld.At(0, 3), _localToWorld.At(1, 3), _localToWorld.At(2, 3)};
}

Quaternion Transform::Rotation() const {
  Refresh();
  return _worldRotation;
}

Vector3 Transform::LossyScale() const {
  return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

// With an unrotated parent at x = 10 scaled by 2, world x = 16 is stored as local (16 - 10) / 2 =
// 3.
void Transform::SetPosition(Vector3 p) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion r) {
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  SetPosition(p);
  SetRotation(r);
}

const Matrix4& Transform::LocalToWorldMatrix() const {
  Refresh();
  return _localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(p);
}

// Undoes one level at a time, root first: subtract the position, undo the rotation, divide by the
// scale, which reverses the order in which TRS applies them. No matrix inverse is needed, and a
// zero scale yields 0 on that axis.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
  Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
  return SafeDivide(unrotated, _localScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
  return Quaternion::Inverse(Rotation()) * d;
}

Vector3 Transform::TransformVector(Vector3 v) const {
  return LocalToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
  return SafeDivide(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::Self) translation = TransformDirection(translation);
  SetPosition(Position() + translation);
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, axis));
  } else {
    // Multiplying on the left turns about a world axis; the Self case multiplies on the right,
    // about the object's own axes.
    SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    SetLocalRotation(_localRotation * q);
  } else {
    SetRotation(q * Rotation());
  }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - Position();
  // Nearer than about 1e-6 units there is no usable direction, so the rotation is left alone.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

// The list that holds this node: its parent's children, or the world's roots. The choice depends
// on _parent, so fetch the old list before changing _parent.
std::vector<Transform*>& Transform::SiblingList() {
  return _parent ? _parent->_children : _owner.GetWorld()._roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Refusing cycles also keeps walks up the parents finite, as they end only at a null parent.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Transform", "cannot parent '" + _owner.Name() + "' under its own descendant");
    return;
  }
  // Read before the relink, while these values still come from the old parent.
  Vector3 worldPosition = Position();
  Quaternion worldRotation = Rotation();
  Vector3 worldScale = LossyScale();

  std::vector<Transform*>& oldList = SiblingList();
  oldList.erase(std::find(oldList.begin(), oldList.end(), this));
  _parent = parent;
  SiblingList().push_back(this);
  _dirty = false;  // force the walk: the whole subtree's world values change
  MarkDirty();

  if (worldPositionStays) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * worldRotation
                            : worldRotation);
    // World scale 2 under a parent of world scale 4 becomes local 0.5.
    SetLocalScale(parent ? SafeDivide(worldScale, parent->LossyScale()) : worldScale);
  }

  // Done last, so that enable and disable callbacks see the final place and pose.
  bool parentActive = !parent || parent->_owner.ActiveInHierarchy();
  bool active = _owner.ActiveSelf() && parentActive;
  if (active != _owner.ActiveInHierarchy()) _owner.PropagateActive(active);
}

// "Arm/Hand" looks for a direct child "Arm", then for "Hand" under it. The first match among
// siblings wins, with no return to a later sibling of the same name. An empty path gives this
// transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->_children) {
      if (child->_owner.Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

size_t Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& list = const_cast<Transform*>(this)->SiblingList();
  return static_cast<size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(size_t index) {
  std::vector<Transform*>& list = SiblingList();
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
  // The index counts the list without this node. SetAsLastSibling passes the full size: with 3
  // siblings that is 3, clamped to 2 after the removal, which is the end.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(SiblingList().size());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
