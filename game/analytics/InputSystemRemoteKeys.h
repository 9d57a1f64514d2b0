#pragma once
// Remote keys of the swerve input tuning, read as floats with the authored values as defaults.
#include <string_view>

namespace TolvekCore {

class InputSystemRemoteKeys {
 public:
  static constexpr std::string_view MinDistanceToMove = "IS_min_distance_to_move";
  static constexpr std::string_view MinSwerveDelta = "IS_min_swerve_delta";
};

}  // namespace TolvekCore
