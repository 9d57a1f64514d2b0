#pragma once
// A float field that is either a constant or a reference to a shared FloatVariable.
#include <cstdint>

#include "engine/assets/DataAsset.h"
#include "engine/core/EnumNames.h"
#include "game/core/FloatVariable.h"

namespace TolvekCore::EventSystemHandler {

enum class ReferenceType : int32_t { Constant = 0, Data = 1 };

class FloatReference {
 public:
  ReferenceType referenceType = ReferenceType::Constant;
  engine::AssetRef<FloatVariable> data;
  float constant = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("referenceType", referenceType);
    v("data", data);
    v("constant", constant);
  }

  // With Data and no variable both fail with "variable data is null"; an unknown reference type
  // fails with an out-of-range error.
  float Value() const;
  void SetValue(float value);
};

}  // namespace TolvekCore::EventSystemHandler

template <>
struct engine::EnumNames<TolvekCore::EventSystemHandler::ReferenceType> {
  using ReferenceType = TolvekCore::EventSystemHandler::ReferenceType;
  static constexpr EnumName<ReferenceType> values[] = {{ReferenceType::Constant, "Constant"},
                                                       {ReferenceType::Data, "Data"}};
};
