#pragma once
// A TrueType font baked once into an atlas texture at one pixel height; text at other sizes
// scales the baked glyphs. Covers the Latin-1 code points the font has; the others, and code
// points past Latin-1, draw as '?'. The build ships the default font as the subset of glyphs the
// game's texts can show (tools/subset_font.py).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class Font {
 public:
  static constexpr int kFirstCodePoint = 32;
  static constexpr int kCodePointCount = 224;  // up to U+00FF

  // Where the font is placed in a glyph's quad, in baked pixels relative to the pen position on
  // the baseline (y grows downwards).
  struct Glyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    float advance;
  };

  // Null (and `error` set) when the file cannot be read or is not a font.
  static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr,
                                    float bakedPixelHeight = 64.0f);
  // The engine's font (DejaVu Sans, as the build's subset), loaded on first use; null when it is
  // not installed.
  static Font* Default();
  static std::string DefaultPath();

  const Texture& Atlas() const { return *_atlas; }
  float BakedPixelHeight() const { return _bakedHeight; }
  // Baseline distance below the top of a line, and the distance between lines, per pixel of
  // text size.
  float Ascent() const { return _ascent; }
  float LineHeight() const { return _lineHeight; }
  const Glyph& GlyphFor(uint32_t codePoint) const;

  // Width of the widest line and height of all lines of `text` drawn at `size` pixels.
  Vector2 Measure(std::string_view text, float size) const;
  float LineWidth(std::string_view line, float size) const;

  // Decodes one UTF-8 code point at `i` and moves past it; bad bytes read as '?'.
  static uint32_t NextCodePoint(std::string_view text, size_t& i);

 private:
  Font() = default;
  std::unique_ptr<Texture> _atlas;
  std::array<Glyph, kCodePointCount> _glyphs{};
  float _bakedHeight = 0.0f;
  float _ascent = 0.0f;
  float _lineHeight = 0.0f;
};

}  // namespace engine
