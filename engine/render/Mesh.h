#pragma once
// Triangle meshes built in code, with per-vertex normals and an optional second pose (a blend
// shape) that a renderer's weight moves the vertices towards.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

class Mesh final : public GpuResource {
 public:
  // Edit freely, then MarkChanged() so the renderer uploads the new contents.
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Empty, or one vertex for each of `vertices`: the pose at full weight.
  std::vector<MeshVertex> blendTarget;

  bool HasBlendShape() const { return !blendTarget.empty(); }
  // Where vertex `i` sits at a blend weight in [0, 100].
  MeshVertex BlendedVertex(size_t i, float weight) const;
  // Adds a triangle of existing vertices, wound so that its face points along their normals.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace engine
