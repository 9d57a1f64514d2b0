#pragma once
// `swerveshot levels draw`: a top-down picture of a level, to scale. The level is built and
// started as the game builds it (its bonus area included), with nobody playing, and drawn from
// straight above through an orthographic camera: the road runs up the picture in strips placed
// side by side, the first strip on the left, each strip's bottom continuing the previous one's
// top. Door numbers and kinds, stack, tower and pickup labels are the game's own texts. Headless,
// through the off-screen renderer.
#include <string>

#include "engine/assets/AssetLibrary.h"

namespace app {

// Draws the level file at `path` into the PNG at `out`. False, with the message in `error`,
// when the level cannot be built or the picture cannot be drawn or written.
bool DrawLevel(const std::string& path, engine::AssetLibrary& assets, const std::string& out,
               std::string* error);

}  // namespace app
