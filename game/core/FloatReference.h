#pragma once
// A float field that is either a constant or a reference to a shared FloatVariable.
#include <cstdint>
#include <memory>

#include "game/core/FloatVariable.h"

namespace TolvekCore::EventSystemHandler {

enum class ReferenceType : int32_t { Constant = 0, Data = 1 };

class FloatReference {
 public:
  ReferenceType referenceType = ReferenceType::Constant;
  std::shared_ptr<FloatVariable> data;
  float constant = 0.0f;

  // With Data and no variable both fail with "variable data is null"; an unknown reference type
  // fails with an out-of-range error.
  float Value() const;
  void SetValue(float value);
};

}  // namespace TolvekCore::EventSystemHandler
