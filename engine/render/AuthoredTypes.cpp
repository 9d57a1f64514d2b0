#include "engine/render/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  static const bool registered = [] {
    RegisterDataAsset<Material>("Material");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<TextMesh>("TextMesh");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<ParticleBurst>("ParticleBurst");
    return true;
  }();
  (void)registered;
}

}  // namespace engine
