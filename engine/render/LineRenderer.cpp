/*
 * Turns the two end points into one ribbon segment per call, first moving them to world space
 * unless they are already there.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/WorldSprites.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::EmitSprites(SpriteBatch& batch, const CameraView& camera) {
  Vector3 a = startPosition, b = endPosition;
  if (!useWorldSpace) {
    a = GetTransform().TransformPoint(a);
    b = GetTransform().TransformPoint(b);
  }
  AddRibbonSegment(batch, camera, a, b, startWidth, endWidth, startColor, endColor);
}

}  // namespace engine
