/*
 * Draws the reported labels as rows of screen text. OnEnable registers the component with the
 * world's render system, DrawScreen reads the shared list from GUILabelHelper, and OnDisable takes
 * the registration back.
 */
#include "game/util/GUIManager.h"

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPainter.h"
#include "game/util/GUILabelHelper.h"

namespace TolvekCore::Debugging {

// With the default colour code, "FPS" and "59.94" give "<color=#FFFFFFFF>FPS: 59.94</color>".
std::string GUIManager::LabelText(const std::string& name, const std::string& value) const {
  return "<color=#" + colorCode + ">" + name + ": " + value + "</color>";
}

void GUIManager::Awake() {
  _instance = this;
}

void GUIManager::OnDestroy() {
  // A later manager may have replaced this one in Awake; its pointer must survive this object's
  // destruction.
  if (_instance == this) _instance = nullptr;
}

void GUIManager::OnEnable() {
  if (engine::RenderSystem* render = engine::RenderSystem::Find(GetWorld())) {
    render->Add(this, kScreenOrder);
    _drawing = true;
  }
}

void GUIManager::OnDisable() {
  // Nothing to remove if OnEnable found no render system.
  if (!_drawing) return;
  if (engine::RenderSystem* render = engine::RenderSystem::Find(GetWorld())) render->Remove(this);
  _drawing = false;
}

void GUIManager::DrawScreen(engine::ScreenPainter& painter) {
  const GUILabelHelper::Labels& labels = GUILabelHelper::GuiDict();
  engine::Font* font = engine::Font::Default();
  if (labels.empty() || !font) return;
  // The screen draws plain text: the colour code colours the whole line.
  const engine::Color colour =
      engine::Color::FromHex("#" + colorCode).value_or(engine::Color::White());
  float y = 0.0f;
  for (const auto& [name, value] : labels) {
    _line.assign(name).append(": ").append(value);
    painter.DrawText(*font, _line, {10.0f, y}, static_cast<float>(fontSize), colour);
    // With the default spacing of 25 the rows start at y 0, 25, 50.
    y += yDistance;
  }
}

}  // namespace TolvekCore::Debugging
