#include "app/SampleScene.h"

#include <cmath>
#include <string>

#include "app/SamplePanel.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace app {

namespace {

using engine::Color;
using engine::Vector3;

constexpr float kRunSpeed = 5.0f;
constexpr float kSegmentLength = 8.0f;
constexpr int kSegments = 14;

class Runner final : public engine::Component {
 public:
  void Update() override {
    auto t = static_cast<float>(engine::Time::TimeSinceStart());
    GetTransform().SetPosition({std::sin(t * 1.3f) * 1.6f, 0.9f, 4.0f + kRunSpeed * t});
  }
};

// Rolls unroll and roll up again: the blend shape flattens the ring into a strip.
class Unroll final : public engine::Component {
 public:
  float phase = 0.0f;
  void Update() override {
    auto t = static_cast<float>(engine::Time::TimeSinceStart()) + phase;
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
  void Start() override {
    // Counts the launches in the preference store, which must survive a restart (or a reload).
    engine::PreferenceStore& preferences = engine::Preferences();
    int launch = preferences.GetInt("SampleLaunches") + 1;
    preferences.SetInt("SampleLaunches", launch);
    preferences.Save();
    engine::Log::Info("Sample", "launch " + std::to_string(launch));
    StartRoutine(Beat());
  }
  engine::Transform* runner = nullptr;

 private:
  engine::Routine Beat() {
    for (int second = 1;; ++second) {
      co_await engine::WaitSeconds(1.0f);
      const engine::Input& input = GetWorld().GetInput();
      engine::Log::Info("Sample", "second " + std::to_string(second) + ", frame " +
                                      std::to_string(engine::Time::FrameCount()) + ", runner z " +
                                      std::to_string(static_cast<int>(runner->Position().z)) +
                                      ", fingers " + std::to_string(input.ActiveFingers().size()));
    }
  }
};

std::shared_ptr<engine::Material> Coloured(Color color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  return m;
}

engine::GameObject* Shape(engine::World& w, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, Vector3 position) {
  engine::GameObject* o = w.CreateObject(name);
  o->GetTransform().SetPosition(position);
  o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

// A flat strip the ring unrolls into: each vertex lies on the road's centre line at the length
// of ring it has travelled round.
void AddUnrolledPose(engine::Mesh& ring, float radius) {
  ring.blendTarget.reserve(ring.vertices.size());
  for (const engine::MeshVertex& v : ring.vertices) {
    float angle = std::atan2(v.position.z, v.position.x);
    ring.blendTarget.push_back({{v.position.y * 0.3f, -radius, angle * radius}, Vector3::Up()});
  }
}

void BuildSample(engine::World& w) {
  if (engine::RenderSystem* render = engine::RenderSystem::Find(w)) {
    render->Settings().fogStart = 20.0f;
    render->Settings().fogEnd = 70.0f;
  }

  auto roadA = Coloured({0.46f, 0.36f, 0.78f, 1});
  auto roadB = Coloured({0.4f, 0.31f, 0.7f, 1});
  auto segment = engine::Primitives::Box({sample::kRoadWidth, 0.4f, kSegmentLength});
  for (int i = 0; i < kSegments; ++i) {
    Shape(w, "Road", segment, i % 2 ? roadB : roadA,
          {0, -0.2f, kSegmentLength * (static_cast<float>(i) + 0.5f)});
  }

  engine::GameObject* runner = Shape(w, "Runner", engine::Primitives::Capsule(0.4f, 1.8f),
                                     Coloured({1.0f, 0.55f, 0.15f, 1}), {0, 0.9f, 4});
  runner->GetComponent<engine::MeshRenderer>()->blobShadowRadius = 0.7f;
  runner->AddComponent<Runner>();

  auto tape = Coloured({0.98f, 0.85f, 0.25f, 1});
  for (int i = 0; i < 6; ++i) {
    auto ring = engine::Primitives::Torus(0.45f, 0.18f);
    AddUnrolledPose(*ring, 0.45f);
    engine::GameObject* roll =
        Shape(w, "TapeRoll", ring, tape,
              {i % 2 ? 1.4f : -1.4f, 0.65f, 14.0f + 7.0f * static_cast<float>(i)});
    roll->GetTransform().SetEulerAngles({90, 0, 0});
    roll->GetComponent<engine::MeshRenderer>()->blobShadowRadius = 0.6f;
    roll->AddComponent<Unroll>()->phase = static_cast<float>(i) * 0.4f;
  }

  auto frame = Coloured({0.25f, 0.66f, 0.96f, 1});
  auto pillar = engine::Primitives::Box({0.3f, 3.0f, 0.3f});
  Shape(w, "DoorLeft", pillar, frame, {-2.8f, 1.5f, 30});
  Shape(w, "DoorRight", pillar, frame, {2.8f, 1.5f, 30});
  Shape(w, "DoorTop", engine::Primitives::Box({5.9f, 0.3f, 0.3f}), frame, {0, 3.0f, 30});
  auto glass = Coloured({0.25f, 0.66f, 0.96f, 0.35f});
  glass->transparent = true;
  Shape(w, "DoorGlass", engine::Primitives::Box({5.3f, 2.8f, 0.05f}), glass, {0, 1.5f, 30});
  engine::GameObject* number = w.CreateObject("DoorNumber");
  number->GetTransform().SetPosition({0, 1.8f, 29.8f});
  auto* text = number->AddComponent<engine::TextMesh>();
  text->text = "+25";
  text->characterSize = 1.4f;

  engine::GameObject* title = w.CreateObject("Title");
  auto* label = title->AddComponent<engine::ScreenText>();
  label->text = sample::kTitle;
  label->screenAnchor = {0.5f, sample::kTitleTop};
  label->alignment = engine::TextAlign::Center;
  label->color = {1, 1, 1, 1};
  title->AddComponent<FitTitle>();

  engine::GameObject* vcam = w.CreateObject("FollowCamera");
  auto* follow = vcam->AddComponent<engine::VirtualCamera>();
  follow->SetFollow(&runner->GetTransform());
  follow->SetLookAt(&runner->GetTransform());
  follow->followOffset = {0, 5.5f, -7.5f};
  follow->lookAtOffset = {0, 0, 6};
  follow->fieldOfView = 55.0f;

  engine::GameObject* cameraObject = w.CreateObject("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  if (engine::RenderSystem* render = engine::RenderSystem::Find(w)) {
    camera->backgroundColor = render->Settings().fogColor;
  }
  cameraObject->AddComponent<engine::CameraBrain>();

  w.CreateObject("Heartbeat")->AddComponent<Heartbeat>()->runner = &runner->GetTransform();
  BuildSamplePanel(w);
}

}  // namespace

void RegisterSampleScene(engine::World& world) {
  world.RegisterScene("Sample", BuildSample);
}

}  // namespace app
