#pragma once
// A binding asset: wires one manager's event lists to actions on other managers. A binding whose
// manager is missing binds nothing.
#include "engine/assets/DataAsset.h"

namespace TolvekCore {

class BaseEventBindings : public engine::DataAsset {
 public:
  virtual void BindEvents() = 0;
};

}  // namespace TolvekCore
