#pragma once
// A binding asset: wires one manager's event lists to actions on other managers. A binding whose
// manager is missing binds nothing.
namespace TolvekCore {

class BaseEventBindings {
 public:
  virtual ~BaseEventBindings() = default;
  virtual void BindEvents() = 0;
};

}  // namespace TolvekCore
