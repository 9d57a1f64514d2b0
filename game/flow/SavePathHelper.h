#pragma once
// The save files, relative to the persistent data folder (each begins with a separator).

namespace TolvekCore::Managers::SavePathHelper {

inline constexpr const char* CorePath = "/CoreSaveFile.tolvek";
inline constexpr const char* UpgradePath = "/UpgradeSaveFile.tolvek";
inline constexpr const char* StorePath = "/StoreSaveFile.tolvek";
inline constexpr const char* ZonePath = "/ZoneSaveFile.tolvek";
inline constexpr const char* RemotePath = "/RemoteSaveFile.tolvek";

}  // namespace TolvekCore::Managers::SavePathHelper
