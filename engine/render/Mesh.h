#pragma once
// Triangle meshes built in code, with per-vertex normals and an optional second pose (a blend
// shape) that a renderer's weight moves the vertices towards. A mesh may split its triangles into
// material slots, each drawn with the renderer's material of the same index.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"

namespace engine {

// A run of `indices` drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

// A sphere around every vertex of both poses, in the mesh's own space.
struct MeshBounds {
  Vector3 centre;
  float radius = 0.0f;
};

class Mesh final : public GpuResource {
 public:
  // Edit freely, then MarkChanged() so the renderer uploads the new contents.
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // Empty, or one vertex for each of `vertices`: the pose at full weight.
  std::vector<MeshVertex> blendTarget;
  // Empty: one slot holding every index.
  std::vector<SubMesh> subMeshes;

  size_t SlotCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh Slot(size_t slot) const {
    return subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(indices.size())} : subMeshes[slot];
  }
  // Closes a slot holding the indices added since the previous slot closed; a mesh of several
  // slots calls it after each one.
  void EndSlot();

  bool HasBlendShape() const { return !blendTarget.empty(); }
  // Where vertex `i` sits at a blend weight in [0, 100].
  MeshVertex BlendedVertex(size_t i, float weight) const;
  // Adds a triangle of existing vertices, wound so that its face points along their normals.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Worked out again after MarkChanged().
  const MeshBounds& Bounds() const;

 private:
  mutable MeshBounds _bounds;
  mutable uint32_t _boundsVersion = 0;
};

}  // namespace engine
