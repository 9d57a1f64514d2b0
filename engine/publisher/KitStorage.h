#pragma once
// What the publisher kit and the studio services keep on the device: whole files in the data
// folder and entries of the key-value preference store. Reads may come from any thread.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine::publisher {

class KitStorage {
 public:
  virtual ~KitStorage() = default;

  // Nothing when the file is missing or cannot be read (HasFile tells which).
  virtual std::optional<std::string> ReadFile(std::string_view name) const = 0;
  virtual bool HasFile(std::string_view name) const = 0;
  // Replaces the file whole, so a crash leaves the old or the new contents.
  virtual bool WriteFile(std::string_view name, std::string_view contents) = 0;

  virtual std::optional<int> GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
};

// Keeps everything in memory: runs without a data folder, and tests.
class MemoryKitStorage final : public KitStorage {
 public:
  std::optional<std::string> ReadFile(std::string_view name) const override;
  bool HasFile(std::string_view name) const override;
  bool WriteFile(std::string_view name, std::string_view contents) override;
  std::optional<int> GetInt(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetString(std::string_view key, std::string_view value) override;

 private:
  mutable std::mutex _mutex;
  std::map<std::string, std::string, std::less<>> _files;
  std::map<std::string, int, std::less<>> _ints;
  std::map<std::string, std::string, std::less<>> _strings;
};

}  // namespace engine::publisher
