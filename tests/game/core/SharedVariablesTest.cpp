#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(money.Value(), 5.0f);
}

TEST(FloatReference, ReadsAndWritesTheConstantOrTheVariable) {
  FloatReference reference;
  reference.constant = 2.0f;
  EXPECT_EQ(reference.Value(), 2.0f);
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
    object->SetActive(false);
    auto* listener = object->AddComponent<GameEventListener>();
    listener->eventToListen = engine::AssetRef<GameEvent>(event);
    listener->response.Add([&heard, name] { heard.push_back(name); });
    object->SetActive(true);
    return listener;
  };
  GameEventListener* first = listen("first");
  listen("second");
  event->Fire();
  first->GetGameObject().SetActive(false);
  event->Fire();
  EXPECT_EQ(heard, (std::vector<std::string>{"asset", "first", "second", "asset", "second"}));
}

TEST(SerializedDictionary, StoredAndLoadedAgainHoldsTheSamePairs) {
  Tolvek::Variable::SerializedDictionary<std::string, int> table;
  table.dictionary = {{"cost", 5}, {"level", 2}};
  table.OnBeforeSerialize();
  Tolvek::Variable::SerializedDictionary<std::string, int> loaded;
  loaded.keys = table.keys;
  loaded.values = table.values;
  loaded.OnAfterDeserialize();
  EXPECT_EQ(loaded.dictionary, table.dictionary);
}

TEST(SerializedDictionary, ListsOfDifferentLengthsFailWithTheirCounts) {
  Tolvek::Variable::SerializedDictionary<std::string, int> table;
  table.keys = {"a", "b"};
  table.values = {1};
  try {
    table.OnAfterDeserialize();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "there are 2 keys and 1 values after deserialization. Make sure that both key and "
                 "value types are serializable.");
  }
}

}  // namespace
