/*
 * Writes switches as 1 or 0; a default never replaces a stored value, and only Save flushes the
 * store.
 */
#include "game/flow/PlayerSettingsData.h"

namespace TolvekCore::Utility {

void PlayerSettingsData::CheckAndCreateKey(const std::string& key, bool defaultValue) {
  if (!_store.HasKey(key)) _store.SetInt(key, defaultValue ? 1 : 0);
}

void PlayerSettingsData::Save(const std::string& key, bool value) {
  _store.SetInt(key, value ? 1 : 0);
  _store.Save();
}

}  // namespace TolvekCore::Utility
