#pragma once
// How a surface looks: base colour (its alpha is the opacity of a transparent material), an
// emission added after lighting, and whether the light and fog touch it. A material is a data
// asset, so templates name a shared one by its file ({"type": "Material", "color": "#ff8800"}).
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"

namespace engine {

struct Material : DataAsset {
  Color color = Color::White();
  Color emission = Color::Black();
  bool transparent = false;
  bool lit = true;
  bool fogged = true;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("color", color);
    v("emission", emission);
    v("transparent", transparent);
    v("lit", lit);
    v("fogged", fogged);
  }
};

}  // namespace engine
