/*
 * Sets up a demonstration scene under the name "Sample" and builds it when the world asks for it.
 * Component types and the ring shape are registered by name first, since the scene file refers to
 * them by those names. The file is then loaded as a template and instantiated, and the
 * tap-counting panel goes on top. The moving parts work from the time since the start instead of
 * adding up frame steps, so their paths do not depend on the frame rate.
 */
#include "app/SampleScene.h"

#include <cmath>
#include <string>

#include "app/SamplePanel.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/authoring/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace app {

namespace {

using engine::Vector3;

constexpr float kRunSpeed = 5.0f;
constexpr const char* kSceneFile = "scenes/Sample.json";

// The sample's own behaviours, authored by name in its scene file.
class Runner final : public engine::Component {
 public:
  void Update() override {
    auto t = static_cast<float>(engine::Time::TimeSinceStart());
    // A function of time alone: x swings within 1.6 of the centre line while z grows by 5 a
    // second. At 2 s, x is sin(2.6) * 1.6, about 0.82, and z is 4 + 10 = 14.
    GetTransform().SetPosition({std::sin(t * 1.3f) * 1.6f, 0.9f, 4.0f + kRunSpeed * t});
  }
};

// Rolls unroll and roll up again: the blend shape flattens the ring into a strip.
class Unroll final : public engine::Component {
 public:
  float phase = 0.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("phase", phase);
  }
  void Update() override {
    auto t = static_cast<float>(engine::Time::TimeSinceStart()) + phase;
    // The weight climbs from 0 to 60 in 1.5 s and falls back in the next 1.5 s: at 2 s with no
    // phase, 80 folds back to 40.
    GetComponent<engine::MeshRenderer>()->SetBlendShapeWeight(
        0, engine::Mathf::PingPong(t * 40.0f, 60.0f));
  }
};

// The title keeps its size relative to the screen, whatever the window.
class FitTitle final : public engine::Component {
 public:
  void LateUpdate() override {
    GetComponent<engine::ScreenText>()->size =
        static_cast<float>(GetWorld().GetInput().ScreenSize().y) * sample::kTitleHeight;
  }
};

class Heartbeat final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> runner;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("runner", runner);
  }
  void Start() override {
    // Counts the launches in the preference store, which must survive a restart (or a reload).
    engine::PreferenceStore& preferences = engine::Preferences();
    int launch = preferences.GetInt("SampleLaunches") + 1;
    preferences.SetInt("SampleLaunches", launch);
    preferences.Save();
    engine::Log::Info("Sample", "launch " + std::to_string(launch));
    StartRoutine(Beat());
  }

 private:
  engine::Routine Beat() {
    // Has no end of its own. Each pass waits first, so the first report is second 1, and then
    // looks the runner up afresh, since it may have gone during the wait; a missing runner reports
    // z 0.
    for (int second = 1;; ++second) {
      co_await engine::WaitSeconds(1.0f);
      const engine::Input& input = GetWorld().GetInput();
      engine::GameObject* target = runner.Get();
      int z = target ? static_cast<int>(target->GetTransform().Position().z) : 0;
      engine::Log::Info("Sample", "second " + std::to_string(second) + ", frame " +
                                      std::to_string(engine::Time::FrameCount()) + ", runner z " +
                                      std::to_string(z) + ", fingers " +
                                      std::to_string(input.ActiveFingers().size()));
    }
  }
};

// A tape ring with a flat strip it unrolls into: each vertex lies on the road's centre line at
// the length of ring it has travelled round.
std::shared_ptr<engine::Mesh> Ring(const engine::Json& authored, engine::FieldContext& context) {
  engine::FieldReader reader(authored, context);
  reader.Finish({"primitive"});
  constexpr float kRadius = 0.45f;
  auto ring = engine::Primitives::Torus(kRadius, 0.18f);
  ring->blendTarget.reserve(ring->vertices.size());
  for (const engine::MeshVertex& v : ring->vertices) {
    // atan2 gives an angle from -pi to pi, so the strip runs about 1.41 each way along z (0.45 *
    // pi). Targets stay in vertex order, one for each vertex.
    float angle = std::atan2(v.position.z, v.position.x);
    ring->blendTarget.push_back({{v.position.y * 0.3f, -kRadius, angle * kRadius}, Vector3::Up()});
  }
  return ring;
}

void RegisterSampleTypes() {
  // The static's initialiser runs once, so registering the scene again does not register the types
  // twice.
  static const bool registered = [] {
    engine::RegisterEngineTypes();
    engine::RegisterComponent<Runner>("SampleRunner");
    engine::RegisterComponent<Unroll>("SampleUnroll");
    engine::RegisterComponent<FitTitle>("SampleFitTitle");
    engine::RegisterComponent<Heartbeat>("SampleHeartbeat");
    engine::RegisterMeshShape("SampleRing", Ring);
    return true;
  }();
  (void)registered;
}

void BuildSample(engine::World& w) {
  if (engine::RenderSystem* render = engine::RenderSystem::Find(w)) {
    render->Settings().fogStart = 20.0f;
    render->Settings().fogEnd = 70.0f;
  }
  static engine::AssetLibrary library(SWERVESHOT_ASSETS_DIR);
  std::string error;
  std::shared_ptr<const engine::Template> scene = library.LoadTemplate(kSceneFile, &error);
  // The null test comes first because instantiating dereferences the template. Either failure
  // returns before the panel is built.
  if (!scene || !engine::InstantiateScene(*scene, w, &error)) {
    engine::Log::Error("Sample", error);
    return;
  }
  BuildSamplePanel(w);
}

}  // namespace

void RegisterSampleScene(engine::World& world) {
  RegisterSampleTypes();
  world.RegisterScene("Sample", BuildSample);
}

}  // namespace app
