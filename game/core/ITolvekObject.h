#pragma once

namespace TolvekCore::Helpers {

// An object that can be found in the object registry by the instance id of its scene object, which
// it sets itself when it is enabled.
class ITolvekObject {
 public:
  virtual ~ITolvekObject() = default;
  virtual int InstanceID() const = 0;
  virtual void SetInstanceID(int id) = 0;
};

}  // namespace TolvekCore::Helpers
