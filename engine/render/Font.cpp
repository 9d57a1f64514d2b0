/*
 * Bakes a TrueType file into one atlas and measures text from the result. Load packs the glyphs,
 * then fills a table indexed by code point minus kFirstCodePoint. Measure splits text into lines
 * for LineWidth, which decodes UTF-8 through NextCodePoint and sums the advances GlyphFor finds.
 * Glyph metrics stay in baked pixels while ascent and line height are per pixel of text size, so
 * the two scale differently.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <vector>

#include "engine/storage/AtomicFile.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

namespace {

// The atlas is the smallest square of these sides that holds every glyph the font has: a font
// shipped as the subset the game draws fits a quarter of the largest.
constexpr int kAtlasSides[] = {256, 512, 1024};

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error,
                                 float bakedPixelHeight) {
  std::string file;
  AtomicFile::Read(path, file);
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  stbtt_fontinfo info;
  if (file.empty() || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    if (error) *error = "cannot read font " + path;
    return nullptr;
  }
  // Only the code points the font has are baked; the others draw as '?' (or as nothing when the
  // font lacks that too).
  std::vector<int> present;
  // Going upwards keeps `present` sorted, which the binary search further down relies on.
  for (int c = kFirstCodePoint; c < kFirstCodePoint + kCodePointCount; ++c) {
    if (stbtt_FindGlyphIndex(&info, c) != 0) present.push_back(c);
  }
  std::vector<stbtt_packedchar> packed(present.size());
  stbtt_pack_range range{};
  range.font_size = bakedPixelHeight;
  range.array_of_unicode_codepoints = present.data();
  range.num_chars = static_cast<int>(present.size());
  range.chardata_for_range = packed.data();

  int side = 0;
  std::vector<unsigned char> coverage;
  for (int candidate : kAtlasSides) {
    // Zeroed for each try, so glyphs from a smaller side that did not fit leave nothing behind.
    coverage.assign(static_cast<size_t>(candidate) * static_cast<size_t>(candidate), 0);
    stbtt_pack_context pack{};
    // Stride 0 means rows without gaps; the 1 pixel of padding keeps filtering from picking up a
    // neighbouring glyph.
    stbtt_PackBegin(&pack, coverage.data(), candidate, candidate, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    bool fits = stbtt_PackFontRanges(&pack, data, 0, &range, 1) != 0;
    stbtt_PackEnd(&pack);
    if (fits) {
      side = candidate;
      break;
    }
  }
  if (side == 0) {
    if (error) *error = "font " + path + " does not fit its atlas";
    return nullptr;
  }

  std::unique_ptr<Font> font(new Font());
  font->_bakedHeight = bakedPixelHeight;
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // The scale makes ascent minus descent equal the height asked for, so height 1 gives metrics per
  // pixel of text size. Descent is negative below the baseline, so subtracting it adds to the line
  // height.
  float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
  font->_ascent = static_cast<float>(ascent) * scale;
  font->_lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;

  // White glyphs whose alpha is the coverage, so text tints like any other quad.
  std::vector<uint8_t> rgba(coverage.size() * 4u, 255);
  for (size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
  font->_atlas = std::make_unique<Texture>(side, side, std::move(rgba));

  Glyph* question = nullptr;
  for (size_t i = 0; i < present.size(); ++i) {
    float x = 0.0f, y = 0.0f;
    stbtt_aligned_quad q;
    // The pen starts at 0 for each glyph, so x comes back as its advance alone. Entry i of
    // `packed` belongs to present[i].
    stbtt_GetPackedQuad(packed.data(), side, side, static_cast<int>(i), &x, &y, &q, 0);
    Glyph& glyph = font->_glyphs[static_cast<size_t>(present[i] - kFirstCodePoint)];
    glyph = {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
    if (present[i] == '?') question = &glyph;
  }
  if (question) {
    for (size_t i = 0; i < font->_glyphs.size(); ++i) {
      int c = kFirstCodePoint + static_cast<int>(i);
      if (!std::binary_search(present.begin(), present.end(), c)) font->_glyphs[i] = *question;
    }
  }
  return font;
}

std::string Font::DefaultPath() {
#ifdef SWERVESHOT_DEFAULT_FONT
  return SWERVESHOT_DEFAULT_FONT;
#else
  return "assets/fonts/DejaVuSans.ttf";
#endif
}

Font* Font::Default() {
  // Loaded once and owned here: a failed load stays null and is not tried again.
  static const std::unique_ptr<Font> font = Load(DefaultPath());
  return font.get();
}

const Font::Glyph& Font::GlyphFor(uint32_t codePoint) const {
  if (codePoint < kFirstCodePoint || codePoint >= kFirstCodePoint + kCodePointCount)
    codePoint = '?';
  return _glyphs[codePoint - kFirstCodePoint];
}

// Needs i < text.size(). At least one byte is consumed, so loops over a text end.
uint32_t Font::NextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t first = byte(i++);
  if (first < 0x80) return first;
  int extra = (first & 0xE0) == 0xC0   ? 1
              : (first & 0xF0) == 0xE0 ? 2
              : (first & 0xF8) == 0xF0 ? 3
                                       : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return '?';
  // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop makes
  // (3 << 6) | 0x29 = 0xE9.
  uint32_t code = first & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so it is decoded next as a character of its own.
    if ((byte(i) & 0xC0) != 0x80) return '?';
    code = (code << 6) | (byte(i++) & 0x3Fu);
  }
  return code;
}

float Font::LineWidth(std::string_view line, float size) const {
  float width = 0.0f;
  for (size_t i = 0; i < line.size();) width += GlyphFor(NextCodePoint(line, i)).advance;
  // Advances summing to 128 at a baked height of 64 give 64 pixels at size 32.
  return width * size / _bakedHeight;
}

Vector2 Font::Measure(std::string_view text, float size) const {
  float widest = 0.0f;
  int lines = 1;
  size_t start = 0;
  // Each newline opens a line even with nothing after it: "a\n" counts two lines, and an empty
  // text one.
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    widest = std::max(widest, LineWidth(text.substr(start, end - start), size));
    ++lines;
  }
  widest = std::max(widest, LineWidth(text.substr(start), size));
  return {widest, static_cast<float>(lines) * _lineHeight * size};
}

}  // namespace engine
