/*
 * Turns paths inside the assets folder into shared data assets and templates. A load looks in its
 * cache first, then reads the file, checks and parses the JSON, builds the object and caches it.
 * The throwing loaders do the work; LoadAsset and LoadTemplate wrap them and turn a failure into
 * null plus a message. While a data asset is being read, its reference fields come back into the
 * same library through the functions in detail, so loading is recursive and one call can fill
 * several cache entries.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Asset paths name files inside the assets folder and nothing else.
bool IsInsideFolder(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  // Splits on '/' and refuses a segment only when it is exactly "..", so "ui/../x.json" fails
  // while "ui/a..b.json" passes.
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    // After the last segment end is path.size(), so start becomes size + 1 and the loop ends.
    start = end + 1;
  }
  return true;
}

Json Parse(const std::string& path, const std::string& text) {
  // The limits are checked on the raw text, so text beyond them never reaches the parser; an empty
  // problem means it passed.
  if (std::string problem = CheckJsonLimits(text, kAuthoredFileLimits); !problem.empty()) {
    throw AssetError(path + ": bad JSON: " + problem);
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    throw AssetError(path + ": bad JSON: " + e.what());
  }
}

// T cannot be deduced from the arguments, so callers name it to get a null of their own return
// type.
template <typename T>
std::shared_ptr<T> Report(const std::exception& e, std::string* error) {
  Log::Error("Assets", e.what());
  if (error) *error = e.what();
  return nullptr;
}

}  // namespace

AssetLibrary::AssetLibrary(std::string folder) : _folder(std::move(folder)) {}

std::string AssetLibrary::ReadFileOrThrow(const std::string& path) const {
  if (!IsInsideFolder(path))
    throw AssetError(path + ": asset paths must stay inside the assets folder");
  std::string text;
  switch (AtomicFile::Read(_folder + "/" + path, text)) {
    case AtomicFile::ReadResult::Ok:
      return text;
    case AtomicFile::ReadResult::Missing:
      throw AssetError(path + ": no such file in " + _folder);
    default:
      throw AssetError(path + ": cannot be read");
  }
}

Json AssetLibrary::ReadJson(const std::string& path) const {
  return Parse(path, ReadFileOrThrow(path));
}

std::shared_ptr<DataAsset> AssetLibrary::LoadAsset(const std::string& path, std::string* error) {
  try {
    return LoadAssetOrThrow(path);
  } catch (const std::exception& e) {
    return Report<DataAsset>(e, error);
  }
}

std::shared_ptr<const Template> AssetLibrary::LoadTemplate(const std::string& path,
                                                           std::string* error) {
  try {
    return LoadTemplateOrThrow(path);
  } catch (const std::exception& e) {
    return Report<const Template>(e, error);
  }
}

std::shared_ptr<DataAsset> AssetLibrary::LoadAssetOrThrow(const std::string& path) {
  if (auto it = _assets.find(path); it != _assets.end()) return it->second;
  return MakeAsset(path, ReadJson(path));
}

std::shared_ptr<DataAsset> AssetLibrary::ParseAsset(const std::string& path,
                                                    const std::string& text) {
  // MakeAsset stores the result, replacing a cached asset of the same path; ParseTemplate below
  // leaves the template cache alone.
  return MakeAsset(path, Parse(path, text));
}

std::shared_ptr<DataAsset> AssetLibrary::MakeAsset(const std::string& path, const Json& json) {
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
    throw AssetError(path + ": a data asset is an object with a \"type\"");
  }
  const std::string& typeName = json["type"].get_ref<const std::string&>();
  const DataAssetType* type = DataAssetTypes::Find(typeName);
  if (!type) throw AssetError(path + ": unknown data asset type '" + typeName + "'");
  std::shared_ptr<DataAsset> asset = type->create();
  asset->_assetPath = path;
  // Cached before its fields are read, so assets that refer to each other share one instance.
  _assets[path] = asset;
  try {
    // Passing this library lets reference fields load through the same caches.
    FieldContext context{true, this, nullptr};
    FieldReader reader(json, context);
    type->read(*asset, reader);
    reader.Finish({"type"});
  } catch (const FieldError& e) {
    // Takes back the early entry; otherwise the next load of this path would return a partly read
    // asset.
    _assets.erase(path);
    throw AssetError(path + ": " + e.what());
  } catch (...) {
    _assets.erase(path);
    throw;
  }
  return asset;
}

std::shared_ptr<const Template> AssetLibrary::LoadTemplateOrThrow(const std::string& path) {
  if (auto it = _templates.find(path); it != _templates.end()) return it->second;
  auto loaded = std::make_shared<const Template>(path, ReadJson(path), *this);
  // Stored only after the constructor has returned, so a throw leaves no entry to undo.
  _templates[path] = loaded;
  return loaded;
}

std::shared_ptr<const Template> AssetLibrary::ParseTemplate(const std::string& path,
                                                            const std::string& text) {
  return std::make_shared<const Template>(path, Parse(path, text), *this);
}

std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& original) {
  // typeid on a polymorphic reference gives the dynamic type, so a copy made through the base
  // keeps its real type. The copy enters no cache: later loads of the path still return the shared
  // instance.
  const DataAssetType* type = DataAssetTypes::Find(typeid(original));
  if (!type) return nullptr;
  std::shared_ptr<DataAsset> copy = type->create();
  copy->_assetPath = original._assetPath;
  type->copy(*copy, original);
  return copy;
}

namespace detail {

namespace {
// The result refers into json and lives only as long as it does. Callers handle null first,
// because here it would be an error.
const std::string& PathOf(const Json& json, const FieldContext& context, const char* what) {
  if (!json.is_string())
    ThrowFieldError(std::string("expected a ") + what + " path, got " + detail::Describe(json));
  if (!context.assets) ThrowFieldError(std::string(what) + " references cannot be used here");
  return json.get_ref<const std::string&>();
}
}  // namespace

std::shared_ptr<DataAsset> LoadAssetForField(const Json& json, const FieldContext& context) {
  if (json.is_null()) return nullptr;
  const std::string& path = PathOf(json, context, "data asset");
  try {
    return context.assets->LoadAssetOrThrow(path);
  } catch (const AssetError& e) {
    // As a FieldError, the failure reaches the MakeAsset call reading the referring asset, which
    // puts that asset's path in front of the message.
    ThrowFieldError(e.what());
  }
}

std::shared_ptr<const Template> LoadTemplateForField(const Json& json,
                                                     const FieldContext& context) {
  if (json.is_null()) return nullptr;
  const std::string& path = PathOf(json, context, "template");
  try {
    return context.assets->LoadTemplateOrThrow(path);
  } catch (const AssetError& e) {
    ThrowFieldError(e.what());
  }
}

}  // namespace detail

}  // namespace engine
