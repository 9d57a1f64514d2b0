/*
 * Finds characters the default font lacks by comparing glyph rectangles: a lookup that yields the
 * same atlas rectangle as '?' counts as missing. The first test applies this to printable ASCII
 * and to the code points gathered from the JSON files under the assets folder. The second relies
 * on the same fallback for a character outside the font, then decodes a cut-off byte sequence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/render/Font.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {
namespace {

bool SameGlyph(const Font::Glyph& a, const Font::Glyph& b) {
  return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1;
}

void CollectCodePoints(const nlohmann::json& value, std::set<uint32_t>& into) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // NextCodePoint takes i by reference and moves it past the bytes it read, so the loop has no
    // step of its own.
    for (size_t i = 0; i < text.size();) into.insert(Font::NextCodePoint(text, i));
  } else if (value.is_structured()) {
    // Iterating a JSON object yields its values, so keys are not collected.
    for (const auto& item : value) CollectCodePoints(item, into);
  }
}

// The shipped font is a subset: a character it lacks would draw as '?' on a phone.
TEST(FontTest, TheDefaultFontDrawsEveryPrintableAsciiCharacterAndEveryAuthoredText) {
  const Font* font = Font::Default();
  ASSERT_TRUE(font) << Font::DefaultPath();
  const Font::Glyph& question = font->GlyphFor('?');
  for (uint32_t c = 33; c < 127; ++c) {
    if (c != '?') {
      EXPECT_FALSE(SameGlyph(font->GlyphFor(c), question)) << "'" << char(c) << "'";
    }
  }
  std::set<uint32_t> authored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SWERVESHOT_ASSETS_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // With exceptions turned off, a malformed file comes back as a discarded value, which the next
    // line reports by path.
    nlohmann::json document =
        nlohmann::json::parse(testing_support::ReadText(entry.path()), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << entry.path();
    CollectCodePoints(document, authored);
  }
  for (uint32_t c : authored) {
    // '?' would match itself, and codes below 33 are control characters and the space.
    if (c == '?' || c < 33) continue;
    EXPECT_FALSE(SameGlyph(font->GlyphFor(c), question)) << "U+" << std::hex << c;
  }
}

TEST(FontTest, CodePointsPastTheFontDrawAsAQuestionMarkAndBadBytesReadAsOne) {
  const Font* font = Font::Default();
  ASSERT_TRUE(font);
  EXPECT_TRUE(SameGlyph(font->GlyphFor(0x2603), font->GlyphFor('?')));
  // Those three bytes are the UTF-8 form of U+2603, so they must measure as one '?', not three.
  EXPECT_EQ(font->LineWidth("\xE2\x98\x83", 64.0f), font->LineWidth("?", 64.0f));
  // 0xC3 opens a two-byte sequence whose second byte is absent.
  std::string broken = "\xC3";
  size_t i = 0;
  EXPECT_EQ(Font::NextCodePoint(broken, i), uint32_t{'?'});
  EXPECT_GT(font->Atlas().Width(), 0);
}

}  // namespace
}  // namespace engine::testing
