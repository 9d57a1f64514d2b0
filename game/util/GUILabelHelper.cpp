/*
 * Holds the reported labels in one function-local list, which UpdateGUI and RemoveGUI edit and
 * GUIManager::DrawScreen reads through GuiDict. While CanUseGUITool is false both edits return
 * before touching it.
 */
#include "game/util/GUILabelHelper.h"

#include <algorithm>

namespace TolvekCore::Debugging {

GUILabelHelper::Labels& GUILabelHelper::GuiDict() {
  static Labels labels;
  return labels;
}

void GUILabelHelper::UpdateGUI(std::string_view value, std::string_view labelID) {
  if (!CanUseGUITool) return;
  Labels& labels = GuiDict();
  // A linear search by name; a known label is overwritten in place, so it keeps its row.
  auto it = std::find_if(labels.begin(), labels.end(),
                         [&](const auto& entry) { return entry.first == labelID; });
  if (it == labels.end()) {
    labels.emplace_back(labelID, value);
  } else {
    it->second.assign(value);
  }
}

void GUILabelHelper::RemoveGUI(std::string_view labelID) {
  if (!CanUseGUITool) return;
  Labels& labels = GuiDict();
  labels.erase(std::remove_if(labels.begin(), labels.end(),
                              [&](const auto& entry) { return entry.first == labelID; }),
               labels.end());
}

}  // namespace TolvekCore::Debugging
