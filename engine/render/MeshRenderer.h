#pragma once
// Draws a mesh with its object's transform. The material is shared by default; GetMaterial()
// gives this renderer its own copy on first use, so changing it touches no other renderer.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> sharedMaterial;
  // Radius of the soft dark disc drawn on the ground below the object; 0 for none.
  float blobShadowRadius = 0.0f;

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh_, std::shared_ptr<Material> material)
      : mesh(std::move(mesh_)), sharedMaterial(std::move(material)) {}

  // This renderer's own material, copied from the shared one the first time it is asked for.
  Material& GetMaterial();
  const Material* DrawnMaterial() const;
  bool HasOwnMaterial() const { return _ownMaterial != nullptr; }

  // Blend shape 0 of the mesh, in [0, 100]; other indices are ignored.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const { return index == 0 ? _blendWeight : 0.0f; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<Material> _ownMaterial;
  float _blendWeight = 0.0f;
};

}  // namespace engine
