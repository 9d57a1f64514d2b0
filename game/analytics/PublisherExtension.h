#pragma once
// The game's only access to remote configuration. Each key is asked of the publisher kit once per
// process; later calls return that first answer, whatever default they pass. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace TolvekCore {

class PublisherExtension {
 public:
  static std::string GetRemoteString(std::string_view key, const std::string& defaultValue);
  static float GetRemoteFloat(std::string_view key, float defaultValue);
  static int32_t GetRemoteInt(std::string_view key, int32_t defaultValue);
  static int64_t GetRemoteLong(std::string_view key, int64_t defaultValue);
  static bool GetRemoteBool(std::string_view key, bool defaultValue);

  // Forgets every remembered value, as a new process would.
  static void ClearForNewSession();
};

}  // namespace TolvekCore
