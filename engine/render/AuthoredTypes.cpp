/*
 * Registers the renderer's components and its material asset with the type registry, so that
 * authored data can refer to them by name. Changing one of these strings breaks the data that uses
 * it.
 */
#include "engine/render/AuthoredTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScreenText.h"
#include "engine/render/StateDrivenCamera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  // The initializer of a function-local static runs once, even when threads arrive together, so
  // later calls register nothing.
  static const bool registered = [] {
    // Material goes in as a data asset, unlike the components below, which belong to objects.
    RegisterDataAsset<Material>("Material");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<TextMesh>("TextMesh");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<ParticleBurst>("ParticleBurst");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<StateDrivenCamera>("StateDrivenCamera");
    RegisterComponent<CameraBrain>("CameraBrain");
    RegisterComponent<ScreenText>("ScreenText");
    return true;
  }();
  (void)registered;
}

}  // namespace engine
