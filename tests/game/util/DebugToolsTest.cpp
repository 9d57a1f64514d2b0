// The developer aids: message markup, the size labels, the frame-rate text, and that everything
// stays silent with the switches off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/util/DebugHelpers.h"
#include "game/util/DebugTool.h"
#include "game/util/GUILabelHelper.h"
#include "game/util/GUILabels.h"
#include "game/util/GUIManager.h"

using namespace TolvekCore::Debugging;

namespace {

// Channels are clamped to 0..1, scaled to 255 and rounded: 0.95 gives 242, or F2, and 0.5 gives
// 127.5, which rounds up to 80. A plain message is set off from the title by a space, a coloured
// one is not. Colour text inside a message is wrapped in its own colour, while malformed text
// passes through unchanged.
TEST(DebugHelpers, MessagesCarryTheColouredTitle) {
  const std::string title = "<color=#FFF247FF> <<TOLVEK>> </color>";
  EXPECT_EQ(DebugHelpers::GetColor(engine::Color{1.0f, 0.95f, 0.28f, 1.0f}), "FFF247FF");
  EXPECT_EQ(DebugHelpers::GetColor(engine::Color{-1.0f, 2.0f, 0.5f, 0.0f}), "00FF8000");
  EXPECT_EQ(DebugHelpers::GetMessage("ready"), title + " ready");
  EXPECT_EQ(DebugHelpers::GetMessage("ready", engine::Color::Red()),
            title + "<color=#FF0000FF>ready</color>");
  EXPECT_EQ(DebugHelpers::GetPureMessage("x", engine::Color::Black()),
            "<color=#000000FF>x</color>");
  EXPECT_EQ(DebugHelpers::GetMessage("tint RGBA(0, 1, 0, 1) set"),
            title + " tint <color=#00FF00FF>RGBA(0, 1, 0, 1)</color> set");
  EXPECT_EQ(DebugHelpers::GetMessage("RGBA(oops) RGBA(1,"), title + " RGBA(oops) RGBA(1,");
}

// The log is opened to its lowest level, so silence can only come from the tool's own switch.
TEST(DebugTool, IsOffAndWritesNothing) {
  std::vector<std::string> lines;
  engine::Log::SetEnabled(true);
  engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  engine::Log::SetSink(
      [&](engine::LogLevel, std::string_view, std::string_view text) { lines.emplace_back(text); });
  EXPECT_FALSE(DebugTool::CheckEnableDebug());
  DebugTool::Debug("a");
  DebugTool::Debug("b", nullptr, engine::LogLevel::Error);
  DebugTool::Debug("c", engine::Color::Red());
  // The sink holds a reference to the local list, so it has to be removed before the test returns;
  // the level and the switch are then put back for later tests.
  engine::Log::SetSink(nullptr);
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  engine::Log::SetEnabled(false);
  EXPECT_TRUE(lines.empty());

  GUILabelHelper::UpdateGUI("60.00", GUILabelFPS::LabelID);
  EXPECT_TRUE(GUILabelHelper::GuiDict().empty()) << "the label board is off too";
}

TEST(GUILabels, SizesReadWithOneDecimalAndTheirSuffix) {
  struct Case {
    int64_t bytes;
    const char* shown;
  };
  // The unit steps up at 1000 although the divisor is 1024, so 1000 bytes read 1000 / 1024 = 0.98,
  // shown as 1.0 KB. INT64_MIN matters because its positive counterpart does not fit in 64 bits.
  for (const Case& c : {Case{1536, "1.5 KB"}, Case{999, "999.0 bytes"}, Case{1000, "1.0 KB"},
                        Case{int64_t{2} * 1024 * 1024, "2.0 MB"}, Case{0, "0.0 bytes"},
                        Case{-1536, "-1.5 KB"}, Case{int64_t{1023} * 1024, "1.0 MB"},
                        Case{INT64_MIN, "-8.0 EB"}, Case{INT64_MAX, "8.0 EB"}}) {
    EXPECT_EQ(GUILabelMemory::SizeSuffix(c.bytes, 1), c.shown) << c.bytes;
  }
  // With no decimals 1.5 rounds up to 2.
  EXPECT_EQ(GUILabelMemory::SizeSuffix(1536, 0), "2 KB");
  EXPECT_EQ(GUILabelMemory::SizeSuffix(999, 3), "999.000 bytes");
}

TEST(GUILabels, FrameRateAndLabelText) {
  EXPECT_EQ(GUILabelFPS::FormatFps(1.0f / 60.0f), "60.00");
  EXPECT_EQ(GUILabelFPS::FormatFps(0.03f), "33.33");
  GUIManager board;
  board.colorCode = "FF0000FF";
  EXPECT_EQ(board.LabelText("FPS", "60.00"), "<color=#FF0000FF>FPS: 60.00</color>");
}

}  // namespace
