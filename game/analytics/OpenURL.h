#pragma once
// A button that opens an authored web address in the system's browser.
#include <string>

#include "engine/scene/Component.h"

namespace TolvekCore::Utility {

class OpenURL : public engine::Component {
 public:
  std::string url;  // authored

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("url", url);
  }

  void Open();
  // Placeholders of the settings window's buttons.
  void OpenPrivacy() {}
  void ContactUs() {}
};

}  // namespace TolvekCore::Utility
