#pragma once
// The assets folder: data assets and templates by path (relative to the folder, '/'-separated),
// each loaded once and shared. Loading fails with one message naming the file, the object path
// and the field; a failed load leaves nothing cached and nothing half-built.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/assets/DataAsset.h"

namespace engine {

class Template;

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetLibrary {
 public:
  explicit AssetLibrary(std::string folder);
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  const std::string& Folder() const { return _folder; }

  // Null on failure; the message goes to `error` (when given) and to the error log.
  std::shared_ptr<DataAsset> LoadAsset(const std::string& path, std::string* error = nullptr);
  template <typename T>
  AssetRef<T> Load(const std::string& path, std::string* error = nullptr);
  std::shared_ptr<const Template> LoadTemplate(const std::string& path,
                                               std::string* error = nullptr);

  // The throwing forms, for loaders that report errors further out.
  std::shared_ptr<DataAsset> LoadAssetOrThrow(const std::string& path);
  std::shared_ptr<const Template> LoadTemplateOrThrow(const std::string& path);

  // The bytes of any file of the folder (images, sounds); throws AssetError.
  std::string ReadFileOrThrow(const std::string& path) const;

  // Parses a template or data-asset text as if it were the file `path`; used by tools and fuzzing.
  std::shared_ptr<const Template> ParseTemplate(const std::string& path, const std::string& text);
  std::shared_ptr<DataAsset> ParseAsset(const std::string& path, const std::string& text);

 private:
  Json ReadJson(const std::string& path) const;
  std::shared_ptr<DataAsset> MakeAsset(const std::string& path, const Json& json);

  std::string _folder;
  std::unordered_map<std::string, std::shared_ptr<DataAsset>> _assets;
  std::unordered_map<std::string, std::shared_ptr<const Template>> _templates;
};

template <typename T>
AssetRef<T> AssetLibrary::Load(const std::string& path, std::string* error) {
  std::shared_ptr<DataAsset> asset = LoadAsset(path, error);
  auto typed = std::dynamic_pointer_cast<T>(asset);
  if (asset && !typed) {
    std::string message = path + ": not an asset of the requested type";
    if (error) *error = message;
    return {};
  }
  return AssetRef<T>(std::move(typed));
}

}  // namespace engine
