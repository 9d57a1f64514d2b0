/*
 * Feeds line-by-line JSON input scripts to the parser and checks the events, their order, the
 * error texts and the text written back. The replay test goes further: a parsed script drives a
 * world through a host loop on a null platform while a second script records the run. That
 * recording is turned into text, parsed and played again, and both runs must give the same pointer
 * trace.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/NullPlatform.h"

namespace {

// The fourth event belongs to frame 2 but stands after one for frame 3, so the parser has to sort.
// The blank line yields no event, which leaves five. Events without "finger" belong to finger 0.
constexpr const char* kScript =
    "{\"frame\": 2, \"type\": \"down\", \"x\": 540, \"y\": 1500}\n"
    "\n"
    "{\"frame\": 3, \"type\": \"move\", \"x\": 560.5, \"y\": 1500, \"finger\": 1}\n"
    "{\"frame\": 2, \"type\": \"down\", \"x\": 10, \"y\": 20, \"finger\": 1}\n"
    "{\"frame\": 5, \"type\": \"up\", \"x\": 560, \"y\": 1500}\n"
    "{\"frame\": 40, \"type\": \"key\", \"key\": \"N\"}\n";

TEST(InputScript, ParsesAndKeepsFrameOrderStable) {
  std::string error;
  auto script = engine::InputScript::Parse(kScript, &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->Events().size(), 5u);
  auto frame2 = script->EventsAt(2);
  ASSERT_EQ(frame2.size(), 2u);
  // Events of the same frame keep their order in the text: finger 0 at x 540 was written before
  // finger 1 at x 10.
  EXPECT_EQ(frame2[0].x, 540);
  EXPECT_EQ(frame2[1].finger, 1);
  EXPECT_EQ(script->EventsAt(3)[0].x, 560.5f);
  EXPECT_EQ(script->EventsAt(40)[0].key, engine::Key::N);
  EXPECT_TRUE(script->EventsAt(4).empty());
}

// Coordinates this large lose digits when read as float, so the text written is compared with the
// text of a second pass rather than with the input.
TEST(InputScript, FarOffPointsWriteBackAsTheyRead) {
  auto script = engine::InputScript::Parse(
      "{\"frame\": 1, \"type\": \"up\", \"x\": 52921648689002921640000.6, \"y\": -3e30}", nullptr);
  ASSERT_TRUE(script);
  auto again = engine::InputScript::Parse(script->ToText(), nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToText(), script->ToText());
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"{\"frame\": 1, \"type\": \"down\", \"x\": 1}", "line 1 needs a number \"y\""},
      {"\n{nope", "line 2 is not valid JSON"},
      {"{\"frame\": -1, \"type\": \"up\", \"x\": 1, \"y\": 1}", "line 1 needs a non-negative"},
      {"{\"frame\": 1, \"type\": \"tap\", \"x\": 1, \"y\": 1}", "line 1 needs \"type\""},
      {"{\"frame\": 1, \"type\": \"key\", \"key\": \"F13\"}", "line 1 needs a known \"key\""},
      {"[1, 2]", "line 1 is not a JSON object"},
      {"{\"frame\": 1, \"type\": \"up\", \"x\": 1, \"y\": 1, \"finger\": 1.5}", "line 1 has a"},
      {"{\"frame\": 1, \"type\": \"up\", \"x\": 1, \"y\": 1, \"finger\": 10}",
       "line 1 has a \"finger\" beyond the 10 finger slots (0 to 9)"},
      {"{\"frame\": 1, \"type\": \"up\", \"x\": 1, \"y\": 1, \"finger\": 4294967296}",
       "line 1 has a \"finger\" beyond"},
      {"{\"frame\": 1, \"x\": " + std::string(300, '[') + std::string(300, ']') + "}",
       "line 1 is not valid JSON"},
      {"{\"frame\": 1, \"type\": \"up\", \"x\": 1e39, \"y\": 1}", "line 1 needs a number \"x\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::InputScript::Parse(c.text, &error)) << c.text;
    // rfind with position 0 matches only at the start, so each expected text is a prefix of the
    // message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(engine::InputScript::Load(".", &error));
  EXPECT_EQ(error, ".: is a folder, not an input script");
  EXPECT_FALSE(engine::InputScript::Load("no-such-script.jsonl", &error));
  EXPECT_EQ(error, "no-such-script.jsonl: no such file");
}

// Remembers the pointer position of every frame, to compare two runs.
class PointerTrace final : public engine::Component {
 public:
  void Update() override {
    const engine::Input& input = GetWorld().GetInput();
    // Packs x and the finger count into one float: one finger with the pointer at 540 gives 10540.
    // A replay that differs in either shows up in the trace.
    trace.push_back(input.PointerPosition().x + 10000.0f * input.ActiveFingers().size());
  }
  std::vector<float> trace;
};

// Runs 45 frames so that the last event, at frame 40, is played too. A null recording means the
// run is not recorded. The trace is returned as a copy because the component goes away with the
// local world.
std::vector<float> PlayScript(const engine::InputScript& script, engine::InputScript* recording) {
  engine::World world;
  auto* trace = world.CreateObject("trace")->AddComponent<PointerTrace>();
  engine::NullPlatform platform;
  platform.SetScript(script);
  engine::HostLoop loop(world, platform);
  loop.SetRecording(recording);
  loop.Run(45);
  return trace->trace;
}

TEST(InputScript, ARecordedRunReplaysExactly) {
  auto script = engine::InputScript::Parse(kScript, nullptr);
  ASSERT_TRUE(script);
  engine::InputScript recording;
  std::vector<float> first = PlayScript(*script, &recording);
  std::string text = recording.ToText();
  auto replay = engine::InputScript::Parse(text, nullptr);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->ToText(), text);
  EXPECT_EQ(PlayScript(*replay, nullptr), first);
  // Finger 0 is left out when written and whole coordinates have no decimals, so the first line
  // comes back exactly as it was in the script.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "{\"frame\": 2, \"type\": \"down\", \"x\": 540, \"y\": 1500}");
}

}  // namespace
