/*
 * Makes textures in two ways: DecodePng unpacks file bytes and reports failure through a null
 * result and a message, while ProceduralTexture picks a generator by name and reports failure by
 * throwing. The generators read their parameters through ReadTextureParams, which checks the size
 * before a pixel buffer is allocated from it.
 */
#include "engine/render/TextureFiles.h"

#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/render/RenderFields.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace engine {

std::shared_ptr<Texture> DecodePng(const std::string& bytes, std::string* error) {
  auto data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // stb_image takes an int length, so the size is capped rather than left to wrap to a negative
  // number.
  int length =
      bytes.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads just the header, so an oversized image is refused before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    *error = std::string("not a PNG image (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  if (width > kMaxTextureSide || height > kMaxTextureSide) {
    *error = "the image is " + std::to_string(width) + "x" + std::to_string(height) +
             ", larger than " + std::to_string(kMaxTextureSide) + " on a side";
    return nullptr;
  }
  // The final 4 makes stb_image expand every image to RGBA, whatever the file holds; `channels`
  // still receives the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) {
    *error = std::string("the PNG image cannot be decoded (") + stbi_failure_reason() + ")";
    return nullptr;
  }
  // The pixels are copied because stb_image owns its buffer, which must go back through
  // stbi_image_free. The cast makes the whole product size_t.
  std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture>(width, height, std::move(rgba));
}

namespace {

void Put(std::vector<uint8_t>& rgba, size_t pixel, Color c) {
  rgba[pixel * 4] = Color::ChannelByte(c.r);
  rgba[pixel * 4 + 1] = Color::ChannelByte(c.g);
  rgba[pixel * 4 + 2] = Color::ChannelByte(c.b);
  rgba[pixel * 4 + 3] = Color::ChannelByte(c.a);
}

// The upper limit also keeps the generators' int arithmetic in range, and the lower one keeps them
// from dividing by zero.
void CheckSide(int size) {
  if (size < 1 || size > kMaxTextureSide) {
    throw FieldError("size", "must be between 1 and " + std::to_string(kMaxTextureSide) + ", got " +
                                 std::to_string(size));
  }
}

struct CheckerParams {
  int size = 64;
  int cells = 8;
  Color colorA = Color::White();
  Color colorB{0.5f, 0.5f, 0.5f, 1.0f};
  template <typename V>
  void Fields(V& v) {
    v("size", size);
    v("cells", cells);
    v("colorA", colorA);
    v("colorB", colorB);
  }
};

struct CircleParams {
  int size = 64;
  Color color = Color::White();
  float softness = 0.1f;
  template <typename V>
  void Fields(V& v) {
    v("size", size);
    v("color", color);
    v("softness", softness);
  }
};

template <typename Params>
Params ReadTextureParams(const Json& authored, FieldContext& context) {
  Params params;
  FieldReader reader(authored, context);
  params.Fields(reader);
  // "procedural" is named here because the params structs do not read that key themselves.
  reader.Finish({"procedural"});
  CheckSide(params.size);
  return params;
}

std::shared_ptr<Texture> Checker(const Json& authored, FieldContext& context) {
  auto p = ReadTextureParams<CheckerParams>(authored, context);
  // With at most `size` cells, each cell is at least one pixel wide.
  if (p.cells < 1 || p.cells > p.size) throw FieldError("cells", "must be between 1 and size");
  std::vector<uint8_t> rgba(static_cast<size_t>(p.size) * p.size * 4);
  for (int y = 0; y < p.size; ++y) {
    for (int x = 0; x < p.size; ++x) {
      // Multiplying before dividing spreads an uneven fit: size 10 with 3 cells gives columns 4, 3
      // and 3 pixels wide. With size 64 and 8 cells, pixel (8, 0) is in cell (1, 0), an odd sum,
      // so it takes colorB.
      bool odd = ((x * p.cells / p.size) + (y * p.cells / p.size)) % 2 != 0;
      Put(rgba, static_cast<size_t>(y) * p.size + x, odd ? p.colorB : p.colorA);
    }
  }
  // Unsmoothed, unlike the circle, to keep the cell borders sharp.
  return std::make_shared<Texture>(p.size, p.size, std::move(rgba), false);
}

std::shared_ptr<Texture> Circle(const Json& authored, FieldContext& context) {
  auto p = ReadTextureParams<CircleParams>(authored, context);
  detail::CheckRange("softness", p.softness, 0.0f, 1.0f);
  std::vector<uint8_t> rgba(static_cast<size_t>(p.size) * p.size * 4);
  float radius = static_cast<float>(p.size) * 0.5f;
  for (int y = 0; y < p.size; ++y) {
    for (int x = 0; x < p.size; ++x) {
      // The half pixel measures from pixel centres, which keeps the circle symmetric for odd and
      // even sizes.
      float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
      float r = std::sqrt(dx * dx + dy * dy) / radius;
      // Opacity rises from 0 at the rim to 1 at `softness` of the radius inwards: with softness
      // 0.1, r = 0.95 gives 0.5. Zero softness is a hard edge, handled apart to avoid dividing by
      // zero.
      float edge = p.softness > 0.0f ? (1.0f - r) / p.softness : (r <= 1.0f ? 1.0f : 0.0f);
      Color c = p.color;
      // Clamping gives full alpha to the interior and none to the corners, where r exceeds 1.
      // Multiplying keeps the authored alpha as the maximum.
      c.a *= Mathf::Clamp01(edge);
      Put(rgba, static_cast<size_t>(y) * p.size + x, c);
    }
  }
  return std::make_shared<Texture>(p.size, p.size, std::move(rgba));
}

}  // namespace

std::shared_ptr<Texture> ProceduralTexture(const Json& authored, FieldContext& context) {
  const std::string& name = authored["procedural"].get_ref<const std::string&>();
  if (name == "White") {
    // White takes no parameters, but its object still goes through the reader's final check. The
    // result is the shared instance, not a new texture.
    FieldReader reader(authored, context);
    reader.Finish({"procedural"});
    return Texture::White();
  }
  if (name == "Checker") return Checker(authored, context);
  if (name == "Circle") return Circle(authored, context);
  detail::ThrowFieldError("unknown texture '" + name + "' (known: Checker, Circle, White)");
}

}  // namespace engine
