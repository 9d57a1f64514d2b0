#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

float Canvas::ScaleFactor(Vector2Int screen) const {
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  // Blending the logarithms keeps the blend symmetric: a screen twice as wide and half as tall
  // as the reference scales by exactly 1 at a match of 0.5.
  float logWidth = std::log2(static_cast<float>(screen.x) / referenceResolution.x);
  float logHeight = std::log2(static_cast<float>(screen.y) / referenceResolution.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Rect Canvas::CanvasRect(Vector2Int screen) const {
  float scale = ScaleFactor(screen);
  return {0.0f, 0.0f, static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
}

void Canvas::OnEnable() {
  _system = &UISystem::GetOrAdd(GetWorld());
  _system->AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (_system) _system->RemoveCanvas(*this);
}

}  // namespace engine::ui
