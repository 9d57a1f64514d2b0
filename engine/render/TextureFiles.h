#pragma once
// Textures from files and by name. Files are PNG (decoded with stb_image into RGBA8); named
// textures are drawn in code from a few parameters, for placeholder art and simple shapes:
//   "White"                        one white pixel
//   "Checker" size, cells, colorA, colorB
//   "Circle"  size, color, softness (the share of the radius that fades out)
#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

// Null on failure, with the reason in `error`. Images beyond kMaxTextureSide on a side are
// refused: no texture the game draws is that large.
constexpr int kMaxTextureSide = 4096;
std::shared_ptr<Texture> DecodePng(const std::string& bytes, std::string* error);

// Draws a named texture from an authored object {"procedural": name, ...}; throws FieldError.
std::shared_ptr<Texture> ProceduralTexture(const Json& authored, FieldContext& context);

}  // namespace engine
