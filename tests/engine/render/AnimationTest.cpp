/*
 * Covers blend shapes, materials shared between renderers, the winding of the built-in meshes, and
 * the animator. The first three tests look at meshes and renderers without running a frame. The
 * animator tests share a door with three states and step its world at 60 frames a second, reading
 * the door's position, the current state name and the event names collected by a callback.
 */
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(BlendShapeTest, WeightsMoveVerticesBetweenThePoses) {
  Mesh mesh;
  mesh.vertices = {{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}};
  mesh.blendTarget = {{{0, 2, 0}, {1, 0, 0}}, {{1, 4, 0}, {1, 0, 0}}};
  // Weight is a percentage held to 0 to 100: at 50 the second vertex is halfway from y 0 to y 4,
  // at 2, while 150 gives the same as 100 and -10 the same as 0.
  struct Case {
    float weight;
    float y0, y1;
  } cases[] = {{0, 0, 0}, {50, 1, 2}, {100, 2, 4}, {150, 2, 4}, {-10, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(mesh.BlendedVertex(0, c.weight).position.y, c.y0) << c.weight;
    EXPECT_FLOAT_EQ(mesh.BlendedVertex(1, c.weight).position.y, c.y1) << c.weight;
  }
  // Halfway between the normals (0, 1, 0) and (1, 0, 0) a plain mix is (0.5, 0.5, 0), about 0.71
  // long, so the blend has to normalise its result.
  EXPECT_NEAR(mesh.BlendedVertex(0, 50).normal.Magnitude(), 1.0f, 1e-6f);

  World world;
  auto* renderer = world.CreateObject("Roll")->AddComponent<MeshRenderer>();
  renderer->SetBlendShapeWeight(0, 130);
  EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100);
  renderer->SetBlendShapeWeight(1, 30);  // the meshes have one shape
  EXPECT_EQ(renderer->GetBlendShapeWeight(1), 0);
}

TEST(MaterialTest, OwnMaterialLeavesTheSharedOneAlone) {
  World world;
  auto shared = std::make_shared<Material>();
  auto* a = world.CreateObject("A")->AddComponent<MeshRenderer>(Primitives::Box(), shared);
  auto* b = world.CreateObject("B")->AddComponent<MeshRenderer>(Primitives::Box(), shared);
  // Asking for the material to change it gives this renderer its own instance; the other one must
  // still draw the very same shared object, hence the pointer comparison below.
  a->GetMaterial().color = Color::Red();
  EXPECT_EQ(a->DrawnMaterial()->color, Color::Red());
  EXPECT_EQ(b->DrawnMaterial(), shared.get());
  EXPECT_EQ(shared->color, Color::White());
}

TEST(PrimitivesTest, FacesPointAlongTheirNormals) {
  for (const auto& mesh :
       {Primitives::Box(), Primitives::Sphere(), Primitives::Cylinder(), Primitives::Capsule(),
        Primitives::Cone(), Primitives::Torus(), Primitives::Plane(2, 3)}) {
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const MeshVertex& a = mesh->vertices[mesh->indices[i]];
      const MeshVertex& b = mesh->vertices[mesh->indices[i + 1]];
      const MeshVertex& c = mesh->vertices[mesh->indices[i + 2]];
      Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
      // The cross product follows the winding, so a flipped triangle gives a negative dot product.
      // Zero is let through for triangles without area.
      EXPECT_GE(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f);
    }
  }
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    door = world.CreateObject("Door");
    animator = door->AddComponent<Animator>();
    animator->AddState("Close");
    AnimatorState& open = animator->AddState("Open", 0.5f);
    open.tracks.push_back(
        {nullptr, TrackProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 2, 0}}}});
    open.events.push_back({0.25f, "Halfway"});
    AnimatorState& boing = animator->AddState("UpgradeDoorBoing", 0.2f);
    boing.next = "Close";
    // An empty source name makes the Boing transition apply from whichever state is current.
    animator->transitions = {{"Close", "Activate", "Open"}, {"", "Boing", "UpgradeDoorBoing"}};
    animator->onEvent = [this](const std::string& name) { events.push_back(name); };
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
  World world;
  GameObject* door;
  Animator* animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysTracksAndEvents) {
  Run(1);
  EXPECT_EQ(animator->CurrentStateName(), "Close");
  animator->Play("Open");
  // 15 frames are 0.25 s, half of the 0.5 s track, so the door is halfway to y 2 and the event at
  // 0.25 s has just fired.
  Run(15);
  EXPECT_NEAR(door->GetTransform().LocalPosition().y, 1.0f, 1e-3f);
  EXPECT_EQ(events, std::vector<std::string>{"Halfway"});
  Run(30);
  EXPECT_NEAR(door->GetTransform().LocalPosition().y, 2.0f, 1e-5f);  // held at the end
  EXPECT_EQ(events.size(), 1u);
  animator->Play("NoSuchState");
  EXPECT_EQ(animator->CurrentStateName(), "Open");
}

TEST_F(AnimatorTest, TriggersFollowTransitionsAndWaitForOne) {
  Run(1);
  animator->SetTrigger("Activate");
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  animator->SetTrigger("Activate");  // no transition out of Open: kept
  animator->SetTrigger("Boing");     // from any state
  EXPECT_EQ(animator->CurrentStateName(), "UpgradeDoorBoing");
  // 15 frames are 0.25 s, enough to outlast the 0.2 s state.
  Run(15);  // the boing ends and goes on to Close, where the kept trigger fires
  EXPECT_EQ(animator->CurrentStateName(), "Open");

  animator->Play("Close");
  animator->SetTrigger("Nothing");
  animator->ResetTrigger("Nothing");
  EXPECT_EQ(animator->CurrentStateName(), "Close");
}

}  // namespace
}  // namespace engine
