/*
 * Reads and writes a float in one of two places picked by the reference type: the object's own
 * constant, or a shared variable asset whose setter also notifies listeners.
 */
#include "game/core/FloatReference.h"

#include <stdexcept>

namespace TolvekCore::EventSystemHandler {

namespace {

// Getter and setter both go through here, so a null reference fails alike in each.
FloatVariable& Variable(const engine::AssetRef<FloatVariable>& data) {
  if (!data) throw std::runtime_error("variable data is null");
  return *data;
}

[[noreturn]] void UnknownReferenceType() {
  throw std::out_of_range("referenceType");
}

}  // namespace

float FloatReference::Value() const {
  switch (referenceType) {
    case ReferenceType::Constant:
      return constant;
    case ReferenceType::Data:
      return Variable(data).Value();
  }
  // Reached only when the stored number matches neither enumerator, such as 2.
  UnknownReferenceType();
}

void FloatReference::SetValue(float value) {
  switch (referenceType) {
    case ReferenceType::Constant:
      constant = value;
      return;
    case ReferenceType::Data:
      Variable(data).SetValue(value);
      return;
  }
  UnknownReferenceType();
}

}  // namespace TolvekCore::EventSystemHandler
