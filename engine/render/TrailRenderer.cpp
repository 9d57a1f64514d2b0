/*
 * Records the object's positions in a ring buffer during LateUpdate, then draws them from newest
 * to oldest as ribbon segments. Both steps use the clock time stored by LateUpdate, so ages agree
 * with the expiry test.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/WorldSprites.h"
#include "engine/scene/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  _now = GetWorld().GetClock().Time();
  while (_count > 0 && _now - At(_count - 1).born > time) --_count;
  // Expiry comes before this return, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  Vector3 here = GetTransform().Position();
  if (_count > 0 && Vector3::Distance(here, At(0).position) < minVertexDistance) return;
  // Once 64 points are held, the next slot is the oldest point's, which is overwritten while the
  // count stays put.
  _newest = (_newest + 1) % kMaxPoints;
  _points[_newest] = {here, _now};
  if (_count < kMaxPoints) ++_count;
}

void TrailRenderer::EmitSprites(SpriteBatch& batch, const CameraView& camera) {
  if (_count == 0 || time <= 0.0f) return;
  Color tint = material ? material->color : Color::White();
  Color head = startColor * tint;
  Color tail = endColor * tint;
  // The head follows the object between recorded points.
  Vector3 previous = GetTransform().Position();
  float previousT = 0.0f;
  for (size_t age = 0; age < _count; ++age) {
    const Point& p = At(age);
    // The share of its lifetime a point has used: 0.25 s into a `time` of 0.5 gives 0.5, halfway
    // between the start and end looks.
    float t = Mathf::Clamp01(static_cast<float>((_now - p.born) / time));
    // A point recorded where the object now stands would give a segment with no length or
    // direction.
    if (previous != p.position) {
      AddRibbonSegment(batch, camera, previous, p.position,
                       Mathf::LerpUnclamped(startWidth, endWidth, previousT),
                       Mathf::LerpUnclamped(startWidth, endWidth, t),
                       Color::Lerp(head, tail, previousT), Color::Lerp(head, tail, t));
    }
    previous = p.position;
    previousT = t;
  }
}

}  // namespace engine
