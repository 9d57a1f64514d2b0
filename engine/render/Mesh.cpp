/*
 * Builds index lists and answers geometry queries for a mesh. Builders append vertices first, then
 * triangles through AddTriangle, then close each slot with EndSlot, which measures from the end of
 * the previous one. Bounds are cached against the version counter, so edits show there only after
 * MarkChanged().
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

MeshVertex Mesh::BlendedVertex(size_t i, float weight) const {
  if (!HasBlendShape()) return vertices[i];
  float t = Mathf::Clamp(weight, 0.0f, 100.0f) / 100.0f;
  return {Vector3::LerpUnclamped(vertices[i].position, blendTarget[i].position, t),
          Vector3::LerpUnclamped(vertices[i].normal, blendTarget[i].normal, t).Normalized()};
}

const MeshBounds& Mesh::Bounds() const {
  // Versions start at 1 and the cached one at 0, so the first call computes.
  if (_boundsVersion == Version()) return _bounds;
  _boundsVersion = Version();
  _bounds = {};
  if (vertices.empty()) return _bounds;
  Vector3 low = vertices[0].position, high = low;
  for (const std::vector<MeshVertex>* pose : {&vertices, &blendTarget}) {
    for (const MeshVertex& v : *pose) {
      low = Vector3::Min(low, v.position);
      high = Vector3::Max(high, v.position);
    }
  }
  _bounds.centre = (low + high) * 0.5f;
  // A second pass, since the radius needs the finished centre. Blending moves a vertex along the
  // line between its two poses, so this sphere holds every weight.
  for (const std::vector<MeshVertex>* pose : {&vertices, &blendTarget}) {
    for (const MeshVertex& v : *pose) {
      _bounds.radius = std::max(_bounds.radius, Vector3::Distance(v.position, _bounds.centre));
    }
  }
  return _bounds;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const MeshVertex& va = vertices[a];
  const MeshVertex& vb = vertices[b];
  const MeshVertex& vc = vertices[c];
  Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
  // A zero dot product, as for a triangle without area, keeps the given order.
  if (Vector3::Dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::EndSlot() {
  // With 36 indices already in slot 0 and 60 now, the new slot is {36, 24}.
  uint32_t first =
      subMeshes.empty() ? 0 : subMeshes.back().firstIndex + subMeshes.back().indexCount;
  subMeshes.push_back({first, static_cast<uint32_t>(indices.size()) - first});
}

}  // namespace engine
