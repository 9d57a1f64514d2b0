#pragma once
// The on-screen label board: each reported value as "name: value" down the top-left corner of
// the screen, above the UI. With nothing reported (the board is off in this game) it draws
// nothing.
#include <string>

#include "engine/render/RenderSources.h"
#include "engine/scene/Component.h"

namespace TolvekCore::Debugging {

class GUIManager final : public engine::Component, public engine::ScreenDrawer {
 public:
  // Over the UI (order 100).
  static constexpr int kScreenOrder = 200;

  float yDistance = 25.0f;
  int fontSize = 20;
  // The labels' colour, as RGB or RGBA hexadecimal.
  std::string colorCode = "FFFFFFFF";

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("yDistance", yDistance);
    v("fontSize", fontSize);
    v("colorCode", colorCode);
  }

  static GUIManager* Instance() { return _instance; }

  // The rich-text line of one label.
  std::string LabelText(const std::string& name, const std::string& value) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DrawScreen(engine::ScreenPainter& painter) override;

 private:
  static inline GUIManager* _instance = nullptr;
  bool _drawing = false;
  std::string _line;  // kept, so a frame of labels reuses its storage
};

}  // namespace TolvekCore::Debugging
