#pragma once
// Draws a mesh with its object's transform, each material slot of the mesh with the material of
// the same index (a slot without one is not drawn). Materials are shared by default;
// GetMaterial(slot) gives this renderer its own copy on first use, so changing it touches no
// other renderer.
//
// Authored as {"type": "MeshRenderer", "mesh": {"primitive": "Box", "size": [1, 2, 1]},
// "materials": ["materials/road.json"], "blobShadowRadius": 0.5, "blendShapeWeight": 0}. More
// materials than the mesh has slots is an authoring error.
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer final : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // Radius of the soft dark disc drawn on the ground below the object; 0 for none.
  float blobShadowRadius = 0.0f;

  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh_, std::shared_ptr<Material> material)
      : mesh(std::move(mesh_)), sharedMaterials{std::move(material)} {}

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("mesh", mesh);
    v("materials", sharedMaterials);
    v("blobShadowRadius", blobShadowRadius);
    v("blendShapeWeight", _blendWeight);
    if constexpr (std::is_same_v<Visitor, FieldReader>) CheckAuthoredValues();
  }

  // The shared material of slot 0, or null.
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material, size_t slot = 0);

  // This renderer's own material for a slot, copied from the shared one the first time it is
  // asked for.
  Material& GetMaterial(size_t slot = 0);
  // What slot `slot` is drawn with: the own copy, else the shared material, else null.
  const Material* DrawnMaterial(size_t slot = 0) const;
  bool HasOwnMaterial(size_t slot = 0) const {
    return slot < _ownMaterials.size() && _ownMaterials[slot] != nullptr;
  }

  // Blend shape 0 of the mesh, in [0, 100]; other indices are ignored.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const { return index == 0 ? _blendWeight : 0.0f; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Throws a field error for materials beyond the mesh's slots; holds the weight to [0, 100].
  void CheckAuthoredValues();

  std::vector<std::unique_ptr<Material>> _ownMaterials;
  float _blendWeight = 0.0f;
};

}  // namespace engine
