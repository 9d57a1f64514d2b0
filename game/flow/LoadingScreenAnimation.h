#pragma once
// The animated "Loading" label of the loading screen: the next text every 0.3 s, in a loop.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include "engine/ui/Text.h"

namespace TolvekCore::LoadingScreenSystems {

class LoadingScreenAnimation : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> loadingText;
  // Replaces the default texts when not empty.
  std::vector<std::string> stringPatternList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("loadingText", loadingText);
    v("stringPatternList", stringPatternList);
  }

  void Start() override;
  void Update() override;

 private:
  std::vector<std::string> _texts{"Loading", "Loading.", "Loading..", "Loading..."};
  float _timer = 0.0f;
  size_t _nextIndex = 1;
};

}  // namespace TolvekCore::LoadingScreenSystems
