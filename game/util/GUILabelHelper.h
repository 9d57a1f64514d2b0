#pragma once
// The values the on-screen label board shows, by label name in the order first reported. The
// board is off in this game (CanUseGUITool), so reports change nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TolvekCore::Debugging {

class GUILabelHelper {
 public:
  static constexpr bool CanUseGUITool = false;

  using Labels = std::vector<std::pair<std::string, std::string>>;
  static Labels& GuiDict();

  static void UpdateGUI(std::string_view value, std::string_view labelID);
  static void RemoveGUI(std::string_view labelID);
};

}  // namespace TolvekCore::Debugging
