/*
 * Checks the mapping between world and screen points for a real camera, and the chain that moves
 * that camera. Virtual cameras place themselves from their targets, a brain on the real camera
 * goes by priority and blends or cuts to the chosen one, and a rig chooses among its children by
 * the state of an animator. Results are mostly read after running a frame, from the real camera's
 * transform or the brain's current pose.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/StateDrivenCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    world.GetInput().SetScreenSize({1000, 2000});
    camera = world.CreateObject("Camera")->AddComponent<Camera>();
    // At 90 degrees the half height of the view equals the distance, which keeps the expected
    // numbers round.
    camera->fieldOfView = 90.0f;
  }
  World world;
  Camera* camera;
};

TEST_F(CameraTest, WorldPointsProjectToTheExpectedPixels) {
  // 90 degrees vertically: at distance 10 the screen spans y in [-10, 10] and x in [-5, 5].
  struct Case {
    Vector3 world;
    // z carries the depth in front of the camera, which ScreenToWorldPoint needs to undo the
    // projection.
    Vector3 screen;
  } cases[] = {
      {{0, 0, 10}, {500, 1000, 10}},    // centre
      {{0, 10, 10}, {500, 0, 10}},      // top edge (y counts from the top)
      {{-5, -10, 10}, {0, 2000, 10}},   // bottom left corner
      {{2.5f, 0, 5}, {1000, 1000, 5}},  // right edge, nearer
  };
  for (const Case& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);
}

TEST_F(CameraTest, ScreenPointsGoBackThroughRaysAndDepth) {
  camera->GetTransform().SetPositionAndRotation({3, 4, -2}, Quaternion::Euler(20, 35, 0));
  for (Vector3 world : {Vector3{3, 4, 8}, Vector3{-1, 0.5f, 12}, Vector3{6, 7, 4}}) {
    Vector3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // Projecting onto the direction gives the distance along the ray. This holds because the
    // direction has length one, as checked just before.
    float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 2e-3f);
    // The ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(Vector3::Dot(ray.origin - camera->GetTransform().Position(),
                             camera->GetTransform().Forward()),
                camera->nearClipPlane, 1e-4f);
  }
}

// A still target for virtual cameras to sit on.
GameObject* Target(World& world, Vector3 position) {
  GameObject* o = world.CreateObject("Target");
  o->GetTransform().SetPosition(position);
  return o;
}

TEST_F(CameraTest, BrainBlendsLinearlyHalfWayAtHalfTheBlendTime) {
  auto* brain = camera->GetGameObject().AddComponent<CameraBrain>();
  brain->defaultBlendTime = 1.0f;
  brain->blendCurve = BlendCurve::Linear;
  auto* a = world.CreateObject("A")->AddComponent<VirtualCamera>();
  a->GetTransform().SetPosition({0, 0, 0});
  world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {0, 0, 0});

  auto* b = world.CreateObject("B")->AddComponent<VirtualCamera>();
  b->GetTransform().SetPosition({10, 0, 0});
  b->priority = a->priority + 1;
  world.RunFrame(kFrame);  // the blend starts
  // The frame above adds no time to the blend: one frame moves the camera by 10/60, about 0.17,
  // which is more than the tolerance. These 30 frames are thus exactly half of the one second.
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {5, 0, 0}, 1e-2f);
  // One frame more than the remaining half second, so rounding in the summed times cannot leave
  // the blend just short of its end.
  for (int i = 0; i < 31; ++i) world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {10, 0, 0});
  EXPECT_EQ(brain->LiveCamera(), b);

  // Without the cut, disabling the live camera would start another blend of one second instead of
  // jumping back within a frame.
  brain->Cut();
  b->SetEnabled(false);
  world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {0, 0, 0});
}

TEST_F(CameraTest, VirtualCamerasFollowAndLookAtTargets) {
  camera->GetGameObject().AddComponent<CameraBrain>();
  GameObject* target = Target(world, {2, 0, 10});
  auto* v = world.CreateObject("V")->AddComponent<VirtualCamera>();
  v->SetFollow(&target->GetTransform());
  v->SetLookAt(&target->GetTransform());
  v->followOffset = {0, 0, -5};
  world.RunFrame(kFrame);
  // The target at (2, 0, 10) plus the offset (0, 0, -5).
  ExpectNear(camera->GetTransform().Position(), {2, 0, 5});
  ExpectNear(camera->GetTransform().Forward(), {0, 0, 1});
  ExpectNear(camera->WorldToScreenPoint({2, 0, 10}), {500, 1000, 5}, 0.05f);

  // A destroyed target leaves the camera where it was.
  world.Destroy(target);
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {2, 0, 5});
}

TEST_F(CameraTest, StateDrivenRigBlendsToTheCameraOfTheAnimatorState) {
  camera->GetGameObject().AddComponent<CameraBrain>();
  GameObject* rigObject = world.CreateObject("Rig");
  auto* animator = rigObject->AddComponent<Animator>();
  animator->AddState("Preparing");
  animator->AddState("Game");
  auto* rig = rigObject->AddComponent<StateDrivenCamera>();
  rig->animatedTarget = animator;
  rig->defaultBlendTime = 0.5f;
  rig->blendCurve = BlendCurve::Linear;
  const Vector3 spots[2] = {{0, 10, 0}, {0, 20, 0}};
  const char* names[2] = {"Preparing", "Game"};
  for (int i = 0; i < 2; ++i) {
    auto* child =
        world.CreateObject(names[i], &rigObject->GetTransform())->AddComponent<VirtualCamera>();
    child->GetTransform().SetPosition(spots[i]);
    rig->instructions.push_back({names[i], child});
    // A virtual camera created below a rig's object belongs to that rig from then on.
    EXPECT_TRUE(child->InRig());
  }
  world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), spots[0]);

  animator->CrossFade("Game", 0.0f);
  // 15 frames are half of the 0.5 s blend, from y 10 to y 15. One frame moves the camera by 0.33,
  // more than the tolerance, so here the very first frame counts, unlike in the brain's blend
  // above.
  for (int i = 0; i < 15; ++i) world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), {0, 15, 0}, 0.05f);
  for (int i = 0; i < 16; ++i) world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), spots[1]);

  rig->defaultBlendTime = 0.0f;  // a cut
  animator->Play("Preparing");
  world.RunFrame(kFrame);
  ExpectNear(camera->GetTransform().Position(), spots[0]);
}

// A rig with two children: "Near" without targets of its own, "Far" with its own follow.
struct Rig {
  // Near is added first, so the animator starts in it and the near child is live at the beginning.
  // The blend time of zero makes a change of state take effect within one frame.
  Rig(World& world) {
    GameObject* o = world.CreateObject("Rig");
    animator = o->AddComponent<Animator>();
    animator->AddState("Near");
    animator->AddState("Far");
    rig = o->AddComponent<StateDrivenCamera>();
    rig->animatedTarget = animator;
    rig->defaultBlendTime = 0.0f;
    nearChild = world.CreateObject("Near", &o->GetTransform())->AddComponent<VirtualCamera>();
    nearChild->followOffset = {0, 2, -4};
    farChild = world.CreateObject("Far", &o->GetTransform())->AddComponent<VirtualCamera>();
    farChild->followOffset = {0, 8, -16};
    rig->instructions = {{"Near", nearChild}, {"Far", farChild}};
  }
  Animator* animator;
  StateDrivenCamera* rig;
  VirtualCamera* nearChild;
  VirtualCamera* farChild;
};

TEST_F(CameraTest, TheRigsNoiseAddsToTheLiveChildsAndItsTargetsServeChildrenWithout) {
  auto* brain = camera->GetGameObject().AddComponent<CameraBrain>();
  Rig r(world);
  GameObject* first = Target(world, {0, 0, 10});
  GameObject* second = Target(world, {5, 0, 40});
  GameObject* own = Target(world, {-3, 0, 0});
  r.rig->SetFollow(&first->GetTransform());
  r.farChild->SetFollow(&own->GetTransform());
  r.rig->noiseAmplitude = 2.0f;
  r.nearChild->noiseAmplitude = 0.5f;
  world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(brain->CurrentPose().noiseAmplitude, 2.5f);
  // The first target at (0, 0, 10) plus the near child's offset (0, 2, -4).
  ExpectNear(brain->CurrentPose().position, {0, 2, 6});

  // The rig's target is looked up every frame: the child without its own follows the new one.
  r.rig->SetFollow(&second->GetTransform());
  world.RunFrame(kFrame);
  ExpectNear(brain->CurrentPose().position, {5, 2, 36});
  EXPECT_FALSE(r.nearChild->follow);  // the child's own field is left as authored

  // A child with its own target keeps it; a still child adds nothing to the rig's noise.
  r.animator->Play("Far");
  world.RunFrame(kFrame);
  // The far child's own target at (-3, 0, 0) plus its offset (0, 8, -16); the rig's target plays
  // no part.
  ExpectNear(brain->CurrentPose().position, {-3, 8, -16});
  EXPECT_FLOAT_EQ(brain->CurrentPose().noiseAmplitude, 2.0f);
}

TEST_F(CameraTest, FollowDampingConvergesPerAxisAtAnyFrameRate) {
  camera->GetGameObject().AddComponent<CameraBrain>();
  GameObject* target = Target(world, {0, 0, 0});
  auto* v = world.CreateObject("V")->AddComponent<VirtualCamera>();
  v->SetFollow(&target->GetTransform());
  v->followOffset = {0, 0, 0};
  // Each value is the time in which the gap on that axis shrinks to 1 %. From 0 towards 10, x is
  // therefore at 9.9 after 0.5 s or 30 frames, and z after 1 s or 60 frames, while y with zero
  // jumps at once.
  v->damping = {0.5f, 0.0f, 1.0f};
  world.RunFrame(kFrame);
  ExpectNear(v->GetTransform().Position(), {0, 0, 0});  // the first pose is not damped

  target->GetTransform().SetPosition({10, 10, 10});
  float lastX = 0.0f;
  for (int i = 0; i < 30; ++i) {
    world.RunFrame(kFrame);
    Vector3 p = v->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.y, 10.0f);  // undamped axis
    EXPECT_GT(p.x, lastX);        // closing in, never overshooting
    EXPECT_LT(p.x, 10.0f);
    lastX = p.x;
  }
  // After each axis's damping time 1 % of the gap is left.
  EXPECT_NEAR(v->GetTransform().Position().x, 9.9f, 0.01f);
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  EXPECT_NEAR(v->GetTransform().Position().z, 9.9f, 0.01f);

  // The same second in four long frames lands in the same place.
  World other;
  GameObject* t2 = Target(other, {0, 0, 0});
  auto* v2 = other.CreateObject("V")->AddComponent<VirtualCamera>();
  v2->SetFollow(&t2->GetTransform());
  v2->followOffset = {0, 0, 0};
  v2->damping = {0.5f, 0.0f, 1.0f};
  // The first update sets the pose without damping and so fixes the starting point before the
  // target moves.
  v2->UpdatePose(0.25f);
  t2->GetTransform().SetPosition({10, 10, 10});
  // Each step of 0.25 s leaves 0.01^0.25, about 0.316, of the gap on z, and four of them multiply
  // to the same 1 % as 60 short frames.
  for (int i = 0; i < 4; ++i) v2->UpdatePose(0.25f);
  EXPECT_NEAR(v2->GetTransform().Position().z, 9.9f, 0.01f);

  // A forced position is not damped.
  v->ForceCameraPosition({-20, 0, 0}, Quaternion::Identity());
  // The target still stands at (10, 10, 10). Even the undamped y, which would otherwise reach 10
  // within this frame, stays at 0, so the forced pose takes the place of following here.
  world.RunFrame(kFrame);
  ExpectNear(v->GetTransform().Position(), {-20, 0, 0}, 1e-3f);
}

TEST_F(CameraTest, AnOrthographicCameraMapsPointsWithoutPerspective) {
  camera->orthographic = true;
  camera->orthographicSize = 10.0f;  // 20 high; the 1:2 screen makes it 10 wide
  for (float depth : {2.0f, 50.0f}) {
    ExpectNear(camera->WorldToScreenPoint({5, 10, depth}), {1000, 0, depth}, 0.05f);
    // Pixel 250 of 1000 lies a quarter across the width of 10, at -5 + 2.5 = -2.5; pixel 1500 of
    // 2000 lies three quarters down the height of 20, at 10 - 15 = -5. Depth changes neither.
    ExpectNear(camera->ScreenToWorldPoint({250, 1500, depth}), {-2.5f, -5, depth}, 1e-3f);
  }
  Ray ray = camera->ScreenPointToRay({250, 1500});
  // Rays of an orthographic camera run parallel to its forward direction, so the chosen pixel
  // shows in the origin instead.
  ExpectNear(ray.direction, {0, 0, 1});
  ExpectNear(ray.origin, {-2.5f, -5, camera->nearClipPlane});
}

}  // namespace
}  // namespace engine
