#pragma once
// Field kinds for what renderers draw with.
//
// A mesh is authored by name with its parameters, {"primitive": "Box", "size": [1, 2, 1]} or
// {"builder": "TapeRoll", "radius": 0.5}; the same text always gives the same shared mesh, so
// renderers authored alike batch together. A mesh built in code has no authored form and is
// written as null. A material is the path of a shared material data asset. A texture is a PNG
// file's path ("textures/coin.png") or a named texture, {"procedural": "Checker", "cells": 4}
// (TextureFiles.h); each file or text is decoded once and shared.
#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// Builds a mesh from its authored object; throws FieldError for a bad parameter.
using MeshRecipe = std::shared_ptr<Mesh> (*)(const Json& authored, FieldContext& context);

// Makes `name` a mesh that "primitive" or "builder" can name; false when the name is taken.
bool RegisterMeshShape(std::string name, MeshRecipe recipe);

// The shared mesh for an authored object (built on first use); throws FieldError.
std::shared_ptr<const Mesh> MeshFromAuthored(const Json& authored, FieldContext& context);

// The shared texture for an authored value (decoded on first use); throws FieldError.
std::shared_ptr<const Texture> TextureFromAuthored(const Json& authored, FieldContext& context);

// Reads a recipe's parameters from the authored object into a record with Fields, rejecting keys
// that name no parameter.
template <typename Params>
Params ReadMeshParams(const Json& authored, FieldContext& context) {
  Params params;
  FieldReader reader(authored, context);
  params.Fields(reader);
  reader.Finish({"primitive", "builder"});
  return params;
}

namespace detail {
// The authored object a mesh was made from, or null for a mesh built in code.
Json AuthoredMeshOf(const Mesh* mesh);
// The authored value a texture was made from, or null for a texture made in code.
Json AuthoredTextureOf(const Texture* texture);
// Throws unless `value` lies in [min, max].
void CheckRange(std::string_view field, float value, float min, float max);
}  // namespace detail

template <>
struct FieldKind<std::shared_ptr<const Mesh>> {
  static void Read(const Json& json, std::shared_ptr<const Mesh>& value, FieldContext& context) {
    value = json.is_null() ? nullptr : MeshFromAuthored(json, context);
  }
  static Json Write(const std::shared_ptr<const Mesh>& value, FieldContext&) {
    return detail::AuthoredMeshOf(value.get());
  }
};

template <>
struct FieldKind<std::shared_ptr<const Texture>> {
  static void Read(const Json& json, std::shared_ptr<const Texture>& value, FieldContext& context) {
    value = json.is_null() ? nullptr : TextureFromAuthored(json, context);
  }
  static Json Write(const std::shared_ptr<const Texture>& value, FieldContext&) {
    return detail::AuthoredTextureOf(value.get());
  }
};

template <>
struct FieldKind<std::shared_ptr<Material>> {
  static void Read(const Json& json, std::shared_ptr<Material>& value, FieldContext& context) {
    std::shared_ptr<DataAsset> asset = detail::LoadAssetForField(json, context);
    value = std::dynamic_pointer_cast<Material>(asset);
    if (asset && !value)
      detail::ThrowFieldError("asset '" + json.get<std::string>() + "' is not a Material");
  }
  static Json Write(const std::shared_ptr<Material>& value, FieldContext&) {
    if (!value || value->AssetPath().empty()) return nullptr;
    return value->AssetPath();
  }
};

}  // namespace engine
