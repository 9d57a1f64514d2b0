#pragma once
// The kit's storage on the device: whole files in the data folder, written atomically, and the
// process's preference store, saved after each change so that the player id and the last level
// survive a crash.
#include <string>

#include "engine/publisher/KitStorage.h"
#include "engine/storage/PreferenceStore.h"

namespace engine::publisher {

class DataFolderKitStorage final : public KitStorage {
 public:
  DataFolderKitStorage(std::string folder, PreferenceStore& preferences)
      : _folder(std::move(folder)), _preferences(preferences) {}

  std::optional<std::string> ReadFile(std::string_view name) const override;
  bool HasFile(std::string_view name) const override;
  bool WriteFile(std::string_view name, std::string_view contents) override;
  std::optional<int> GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;

 private:
  std::string PathOf(std::string_view name) const;

  const std::string _folder;
  PreferenceStore& _preferences;
};

}  // namespace engine::publisher
