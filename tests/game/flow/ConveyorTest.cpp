/*
 * Runs a conveyor whose snap point moves forward along z, and checks that objects handed to it
 * jump ahead and then travel as its children. The fixture builds the conveyor with a child snap
 * point at (1, 0.5, 9) and clears the message bus, since the level start reaches the conveyor as a
 * message.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/flow/ConveyorController.h"
#include "game/flow/Level.h"

using ReactiveSystem::ReactiveMessageHelper;
using TolvekGame::InGame::ConveyorController;
using TolvekGame::InGame::Level;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Conveyor : ::testing::Test {
  engine::World world;
  engine::GameObject* snap = nullptr;
  ConveyorController* conveyor = nullptr;
  void SetUp() override {
    ReactiveMessageHelper::ClearSubs();
    engine::World::ConstructionScope scope(world);
    engine::GameObject* object = world.CreateObject("Conveyor");
    snap = world.CreateObject("Snap", &object->GetTransform());
    snap->GetTransform().SetPosition({1.0f, 0.5f, 9.0f});
    conveyor = object->AddComponent<ConveyorController>();
    conveyor->snapPoint = snap;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
};

TEST_F(Conveyor, SnapPointRestartsAtTheLevelStartAndRunsForward) {
  ReactiveMessageHelper::Publish(Level::LevelStartedREvent{});
  // Only z is reset, from 9 to 0; x stays at 1.
  EXPECT_EQ(snap->GetTransform().Position().z, 0.0f);
  EXPECT_EQ(snap->GetTransform().Position().x, 1.0f);
  Run(60);
  // 60 frames of 1/60 s make one second, so the default speed is 6 units per second.
  EXPECT_NEAR(snap->GetTransform().Position().z, 6.0f, 1e-3f);
}

TEST_F(Conveyor, MovedObjectJumpsAheadAndRidesTheSnapPoint) {
  // Holds the snap point still, so that the landing position comes from the jump alone.
  conveyor->speed = 0.0f;
  engine::GameObject* stack = world.CreateObject("Stack");
  stack->GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
  conveyor->MoveObject(stack->GetTransform(), {0.0f, 0.0f, 0.0f});
  Run(40);
  EXPECT_EQ(stack->GetTransform().Parent(), &snap->GetTransform());
  const engine::Vector3 landed = stack->GetTransform().Position();
  EXPECT_NEAR(landed.x, 1.0f, 1e-4f);
  EXPECT_NEAR(landed.y, 0.5f, 1e-4f);
  // The stack takes x and y from the snap point, but z is 8: 6 ahead of its start at 2, not the
  // snap point's 9.
  EXPECT_NEAR(landed.z, 8.0f, 1e-4f);
}

}  // namespace
