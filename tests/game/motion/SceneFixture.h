#pragma once
// A world on a fixed frame clock, and a way to build a component with its authored fields set
// before it awakes (as instantiating a template does).
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace motiontest {

class SceneFixture : public ::testing::Test {
 protected:
  template <typename T, typename Configure>
  T* Build(Configure configure, engine::Vector3 position = {}) {
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = world.CreateObject("Built");
    object->GetTransform().SetPosition(position);
    T* component = object->AddComponent<T>();
    configure(*component);
    return component;
  }

  void Frames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) world.RunFrame(deltaTime);
  }

  engine::World world;
};

}  // namespace motiontest
