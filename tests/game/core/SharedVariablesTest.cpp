/*
 * Covers the shared data types: a float that announces each set, a reference that reads either a
 * constant or such a float, an event with listener components, and a dictionary stored as two
 * parallel lists. Failures are part of the contract, so the tests also fix the exception types and
 * some of the texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/World.h"
#include "game/core/FloatReference.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameEvent.h"
#include "game/core/SerializedDictionary.h"

using namespace TolvekCore::EventSystemHandler;

namespace {

TEST(FloatVariable, SettingNotifiesEvenWithoutAChange) {
  FloatVariable money;
  int notices = 0;
  money.OnValueChanged.Add([&] { ++notices; });
  money.SetValue(0.0f);
  money.SetValue(5.0f);
  // Two calls give two notices: SetValue raises the event per call, without regard to whether the
  // number differs.
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(money.Value(), 5.0f);
}

TEST(FloatReference, ReadsAndWritesTheConstantOrTheVariable) {
  FloatReference reference;
  reference.constant = 2.0f;
  EXPECT_EQ(reference.Value(), 2.0f);
  // From here the constant is ignored, and with no variable assigned both reading and writing
  // throw.
  reference.referenceType = ReferenceType::Data;
  try {
    reference.Value();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "variable data is null");
  }
  EXPECT_THROW(reference.SetValue(1.0f), std::runtime_error);
  reference.data = engine::AssetRef<FloatVariable>(std::make_shared<FloatVariable>());
  int notices = 0;
  reference.data->OnValueChanged.Add([&] { ++notices; });
  reference.SetValue(4.0f);
  EXPECT_EQ(reference.data->Value(), 4.0f);
  EXPECT_EQ(notices, 1);
  // A mode that is neither constant nor variable throws out_of_range, even though a valid variable
  // is assigned.
  reference.referenceType = static_cast<ReferenceType>(7);
  EXPECT_THROW(reference.Value(), std::out_of_range);
}

TEST(GameEvent, FiresItsOwnListThenEachEnabledListenerInOrder) {
  engine::World world;
  auto event = std::make_shared<GameEvent>();
  std::vector<std::string> heard;
  event->OnEvent.Add([&] { heard.push_back("asset"); });
  auto listen = [&](const std::string& name) {
    engine::GameObject* object = world.CreateObject(name);
    // Inactive while it is set up, so the listener already has its event and response when
    // activation enables it.
    object->SetActive(false);
    auto* listener = object->AddComponent<GameEventListener>();
    listener->eventToListen = engine::AssetRef<GameEvent>(event);
    // The name is captured by value because the response outlives this call; heard outlives the
    // responses and can be captured by reference.
    listener->response.Add([&heard, name] { heard.push_back(name); });
    object->SetActive(true);
    return listener;
  };
  GameEventListener* first = listen("first");
  listen("second");
  event->Fire();
  first->GetGameObject().SetActive(false);
  event->Fire();
  // The first Fire gives asset, first, second. With the first listener's object inactive, the
  // second gives asset, second.
  EXPECT_EQ(heard, (std::vector<std::string>{"asset", "first", "second", "asset", "second"}));
}

Tolvek::Variable::SerializedDictionary<std::string, int> LoadTable(const char* text) {
  Tolvek::Variable::SerializedDictionary<std::string, int> table;
  engine::FieldContext context{false, nullptr, nullptr};
  engine::ReadValue(engine::Json::parse(text), table, context);
  return table;
}

TEST(SerializedDictionary, StoredAndLoadedAgainHoldsTheSamePairs) {
  Tolvek::Variable::SerializedDictionary<std::string, int> table;
  table.TryAdd("level", 2);
  table.TryAdd("cost", 5);
  engine::FieldContext context{false, nullptr, nullptr};
  const std::string stored = engine::WriteValue(table, context).dump();
  // Keys and values are stored in insertion order, matched by position: level goes with 2 and cost
  // with 5.
  EXPECT_EQ(stored, R"({"keys":["level","cost"],"values":[2,5]})");
  EXPECT_EQ(LoadTable(stored.c_str()), table);
}

TEST(SerializedDictionary, ListsOfDifferentLengthsFailWithTheirCounts) {
  try {
    LoadTable(R"({"keys": ["a", "b"], "values": [1]})");
    FAIL() << "expected an error";
  } catch (const engine::FieldError& e) {
    EXPECT_EQ(e.Problem(),
              "there are 2 keys and 1 values after deserialization. Make sure that both key and "
              "value types are serializable.");
  }
  // Equal list lengths are not enough: a repeated key is refused as well, rather than one value
  // replacing the other.
  EXPECT_THROW(LoadTable(R"({"keys": ["a", "a"], "values": [1, 2]})"), engine::FieldError);
}

}  // namespace
