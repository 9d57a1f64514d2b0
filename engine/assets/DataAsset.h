#pragma once
// Data assets: authored settings loaded once from a JSON file and shared by every field that
// names the file. AssetRef<T> is such a field; Copy() gives an owner its own instance to change
// (each gun gets its own copy of its settings).
#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Assert.h"

namespace engine {

class DataAsset {
 public:
  virtual ~DataAsset() = default;
  // The file it was loaded from, relative to the assets folder; copies keep their original's.
  const std::string& AssetPath() const { return _assetPath; }

 private:
  friend class AssetLibrary;
  friend std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& original);
  std::string _assetPath;
};

// A new instance of the asset's registered type with every field copied; null when the type
// was never registered. References to other assets inside it stay shared.
std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& original);

template <typename T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}
  explicit AssetRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

  T* Get() const { return _asset.get(); }
  T* operator->() const {
    ENGINE_ASSERT(_asset, "AssetRef: the reference is empty; test it before use");
    return _asset.get();
  }
  T& operator*() const {
    ENGINE_ASSERT(_asset, "AssetRef: the reference is empty; test it before use");
    return *_asset;
  }
  explicit operator bool() const { return _asset != nullptr; }
  const std::shared_ptr<T>& Shared() const { return _asset; }
  bool operator==(const AssetRef& o) const { return _asset == o._asset; }

  AssetRef Copy() const {
    if (!_asset) return {};
    return AssetRef(std::static_pointer_cast<T>(CopyDataAsset(*_asset)));
  }

 private:
  std::shared_ptr<T> _asset;
};

namespace detail {
// The shared instance named by a field's path (a string), loaded through the context's library.
std::shared_ptr<DataAsset> LoadAssetForField(const Json& json, const FieldContext& context);
}  // namespace detail

// A data-asset reference is the asset's path, or null.
template <typename T>
struct FieldKind<AssetRef<T>> {
  static void Read(const Json& json, AssetRef<T>& value, FieldContext& context) {
    std::shared_ptr<DataAsset> asset = detail::LoadAssetForField(json, context);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) {
      detail::ThrowFieldError("asset '" + json.get<std::string>() + "' is not of the field's type");
    }
    value = AssetRef<T>(std::move(typed));
  }
  static Json Write(const AssetRef<T>& value, FieldContext&) {
    if (!value) return nullptr;
    return value->AssetPath();
  }
};

}  // namespace engine
