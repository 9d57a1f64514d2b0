#pragma once
// Colouring helpers shared by the bonus area's pieces: each renderer gets its own material copy,
// so tinting one column or segment leaves the shared material of the template alone.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::LevelEnd {

// Every drawn material slot of the renderer (null: nothing).
void TintAllSlots(engine::MeshRenderer* renderer, engine::Color colour);
void TintAll(const std::vector<engine::Handle<engine::MeshRenderer>>& renderers,
             engine::Color colour);

}  // namespace TolvekGame::LevelEnd
