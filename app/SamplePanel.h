#pragma once
#include "engine/scene/World.h"

namespace app {

// The sample's screen overlay, laid out on the 1080x1920 reference canvas: a panel near the
// bottom with a label counting taps, a button that adds one (with a click sound and a light
// vibration), and a slider for the click's volume. Objects: "Canvas", "Canvas/Panel" and, under
// the panel, "Label", "Button" and "Slider".

void BuildSamplePanel(engine::World& world);

}  // namespace app
