#pragma once
// Parameters of a publisher event: at most four values of each type, and one custom text.
#include <cstdint>
#include <map>
#include <string>

namespace TolvekCore {

class TolvekParams {
 public:
  static constexpr size_t kMaxValuesPerType = 4;

  static TolvekParams New() { return {}; }

  TolvekParams& Set(const std::string& key, const std::string& value);
  TolvekParams& Set(const std::string& key, const char* value) {
    return Set(key, std::string(value));
  }
  TolvekParams& Set(const std::string& key, int32_t value);
  TolvekParams& Set(const std::string& key, double value);
  TolvekParams& CustomString(std::string data);

  std::map<std::string, std::string> stringVals;
  std::map<std::string, int32_t> intVals;
  std::map<std::string, double> doubleVals;
  std::string customData;
};

}  // namespace TolvekCore
