#include "app/SampleScene.h"

#include <string>

#include "app/SamplePanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace app {

namespace {

class Spinner final : public engine::Component {
 public:
  void Update() override {
    GetTransform().Rotate(engine::Vector3::Up(), 90.0f * engine::Time::DeltaTime());
  }
};

class Heartbeat final : public engine::Component {
 public:
  void Start() override { StartRoutine(Beat()); }

 private:
  engine::Routine Beat() {
    for (int second = 1;; ++second) {
      co_await engine::WaitSeconds(1.0f);
      const engine::Input& input = GetWorld().GetInput();
      engine::Log::Info("Sample", "second " + std::to_string(second) + ", frame " +
                                      std::to_string(engine::Time::FrameCount()) +
                                      ", spinner yaw " +
                                      std::to_string(static_cast<int>(_spinner->EulerAngles().y)) +
                                      ", fingers " + std::to_string(input.ActiveFingers().size()));
    }
  }

 public:
  engine::Transform* _spinner = nullptr;
};

}  // namespace

void RegisterSampleScene(engine::World& world) {
  world.RegisterScene("Sample", [](engine::World& w) {
    engine::GameObject* marker = w.CreateObject("Marker");
    marker->AddComponent<Spinner>();
    engine::GameObject* clock = w.CreateObject("Heartbeat");
    clock->AddComponent<Heartbeat>()->_spinner = &marker->GetTransform();
    BuildSamplePanel(w);
  });
}

}  // namespace app
