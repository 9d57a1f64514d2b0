/*
 * Stores each event parameter in the map for its value type and returns the same object, so calls
 * can be chained. The typed setters share one bounded insert but fill separate maps, so four
 * strings still leave room for four ints and four doubles. The custom text lies outside that
 * limit.
 */
#include "game/analytics/TolvekParams.h"

#include "engine/core/Log.h"

namespace TolvekCore {

namespace {

// A full map refuses even a replacement of one of its keys.
template <typename T>
void SetBounded(std::map<std::string, T>& values, const std::string& key, T value,
                const char* refusal) {
  // The size is tested before the write: with three entries a fourth key goes in, with four the
  // call only logs.
  if (values.size() < TolvekParams::kMaxValuesPerType) {
    values[key] = std::move(value);
  } else {
    engine::Log::Error("TolvekParams", refusal);
  }
}

}  // namespace

TolvekParams& TolvekParams::Set(const std::string& key, const std::string& value) {
  SetBounded(stringVals, key, value,
             "You cannot set more than 4 string values for event parameters.");
  return *this;
}

TolvekParams& TolvekParams::Set(const std::string& key, int32_t value) {
  SetBounded(intVals, key, value, "You cannot set more than 4 int values for event parameters.");
  return *this;
}

TolvekParams& TolvekParams::Set(const std::string& key, double value) {
  SetBounded(doubleVals, key, value,
             "You cannot set more than 4 double values for event parameters.");
  return *this;
}

TolvekParams& TolvekParams::CustomString(std::string data) {
  customData = std::move(data);
  return *this;
}

}  // namespace TolvekCore
