#pragma once
// The version text the game reports to the studio's service.
namespace TolvekCore::Utility {

constexpr const char* kApplicationVersion = "0.1.0";

}  // namespace TolvekCore::Utility
