// One frame's draw list of 2,000 objects (built, or built and drawn by the GL renderer on the
// off-screen backend), beside its floor: the same draws, shadow discs and sorts made in a plain
// loop from plain records of the meshes, materials and model matrices (and drawn by the same
// renderer). Allocations per frame must be zero once running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BesideFloor.h"
#include "engine/math/Mathf.h"
#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Describes 2,000 objects by index, through helpers that give an object's mesh, material, place
// and shadow, and builds them twice: as scene components under a render system, and as plain
// records. Both sides use the same index rules and the same camera pose, so a change to one must
// be made to the other. The draw flag picks whether a frame stops at the finished list or also
// sends it to a GL renderer. The platform is created once per benchmark run and passed to both
// factories.
constexpr int kObjects = 2000;
constexpr int kShadowSegments = 16;
constexpr int kMaterials = 4;

struct Assets {
  std::shared_ptr<engine::Mesh> meshes[3] = {
      engine::Primitives::Box(), engine::Primitives::Sphere(), engine::Primitives::Torus()};
  std::shared_ptr<engine::Material> materials[kMaterials];

  Assets() {
    for (int i = 0; i < kMaterials; ++i) {
      materials[i] = std::make_shared<engine::Material>();
      // Only material 3 is transparent, so a quarter of the objects, 500, go to the transparent
      // list.
      materials[i]->color = {0.2f * static_cast<float>(i), 0.5f, 0.8f, i == 3 ? 0.5f : 1.0f};
      materials[i]->transparent = i == 3;
    }
  }
  // Meshes repeat every 3 objects and materials every 4, so all 12 pairings occur: object 7 gets
  // mesh 1 and material 3.
  const engine::Mesh& Mesh(int object) const { return *meshes[object % 3]; }
  const engine::Material& Material(int object) const { return *materials[object % kMaterials]; }
};

// Lays objects out in rows of ten along z: object 37 lands at x = 7 - 5 = 2, z = 3, and the last
// row is at z = 199.
engine::Vector3 Place(int object) {
  return {static_cast<float>(object % 10) - 5.0f, 0, static_cast<float>(object / 10)};
}
// Every fifth object casts a shadow, which makes 400 discs; zero means none.
float ShadowRadius(int object) {
  return object % 5 == 0 ? 0.5f : 0.0f;
}

struct RenderScene {
  Assets assets;
  engine::World world;
  engine::RenderSystem* render = nullptr;
};

bench::Frame MakeDrawListFrame(const engine::Platform& platform, bool draw) {
  auto scene = std::make_shared<RenderScene>();
  engine::World& world = scene->world;
  std::string error;
  world.GetInput().SetScreenSize(platform.ScreenSize());
  // The world takes ownership of the system; scene->render only points to it and is valid as long
  // as the world is.
  scene->render = &world.AddSystem(
      std::make_unique<engine::RenderSystem>(world, engine::GlRenderer::Create(platform, &error)));
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* o = world.CreateObject("o");
    o->GetTransform().SetPosition(Place(i));
    auto* r = o->AddComponent<engine::MeshRenderer>(scene->assets.meshes[i % 3],
                                                    scene->assets.materials[i % kMaterials]);
    r->blobShadowRadius = ShadowRadius(i);
  }
  engine::GameObject* camera = world.CreateObject("Camera");
  camera->AddComponent<engine::Camera>();
  // MakeDrawListFloor repeats this pose; the two must stay equal, or depths and transparent order
  // would differ.
  camera->GetTransform().SetPositionAndRotation({0, 6, -8}, engine::Quaternion::Euler(25, 0, 0));
  if (draw) return [scene] { scene->render->Render(); };
  return [scene] { benchmark::DoNotOptimize(scene->render->BuildDrawList()); };
}

// The draw list's arithmetic over plain records.
struct PlainRenderer {
  // Mesh and material are borrowed from the Assets in the same scene, which therefore has to stay
  // alive with the records.
  const engine::Mesh* mesh;
  const engine::Material* material;
  engine::Matrix4 model;
  float shadowRadius;
};

struct PlainDrawScene {
  Assets assets;
  std::vector<PlainRenderer> renderers;
  engine::DrawList list;
  engine::CameraView camera;
  engine::RenderSettings settings;
  std::unique_ptr<engine::GlRenderer> renderer;

  void Build() {
    list.Clear();
    list.hasCamera = true;
    list.camera = camera;
    for (const PlainRenderer& r : renderers) {
      // The translation sits in the fourth column of the model matrix.
      const engine::Vector3 position{r.model.At(0, 3), r.model.At(1, 3), r.model.At(2, 3)};
      // Depth is measured along the camera's forward axis, not as straight-line distance, so
      // objects on a plane facing the camera share one depth.
      const float depth = engine::Vector3::Dot(position - camera.position, camera.forward);
      // A mesh gives one draw per slot, all with the record's single material.
      for (size_t slot = 0; slot < r.mesh->SlotCount(); ++slot) {
        engine::SubMesh part = r.mesh->Slot(slot);
        engine::MeshDraw draw{r.mesh, r.material, part.firstIndex, part.indexCount, r.model,
                              0.0f,   depth};
        (r.material->transparent ? list.transparent : list.opaque).push_back(draw);
      }
      if (r.shadowRadius > 0.0f) Shadow(position, r.shadowRadius);
    }
    // Farthest first, because blending needs what lies behind to be drawn already.
    std::sort(
        list.transparent.begin(), list.transparent.end(),
        [](const engine::MeshDraw& a, const engine::MeshDraw& b) { return a.depth > b.depth; });
    // Comparing addresses gives no meaningful order, but it puts draws with the same mesh, and
    // within those the same material, next to each other.
    std::sort(list.opaque.begin(), list.opaque.end(),
              [](const engine::MeshDraw& a, const engine::MeshDraw& b) {
                return a.mesh != b.mesh ? a.mesh < b.mesh : a.material < b.material;
              });
  }

  // Makes a fan of 16 triangles around a dark centre, fading to the rim. The height of p is
  // ignored, so the disc lies on the ground whatever the object's height.
  void Shadow(engine::Vector3 p, float r) {
    // The small lift keeps the disc from sharing a plane with the ground, where the two would
    // flicker.
    const engine::Vector3 centre{p.x, settings.shadowGroundHeight + 0.02f, p.z};
    const engine::Color dark = settings.shadowColor;
    // Same colour with zero alpha, so the fade changes only opacity and not hue.
    const engine::Color edge{dark.r, dark.g, dark.b, 0.0f};
    const engine::SpriteVertex middle = engine::SpriteVertex::Make(centre, {0, 0}, dark);
    for (int i = 0; i < kShadowSegments; ++i) {
      // Each triangle spans 360 / 16 = 22.5 degrees; the last ends at the full turn, closing the
      // disc.
      const float a0 = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kShadowSegments;
      const float a1 = 2.0f * engine::Mathf::PI * static_cast<float>(i + 1) / kShadowSegments;
      list.shadows.AddTriangle(
          nullptr, middle,
          engine::SpriteVertex::Make(
              centre + engine::Vector3{std::cos(a0) * r, 0, std::sin(a0) * r}, {0, 0}, edge),
          engine::SpriteVertex::Make(
              centre + engine::Vector3{std::cos(a1) * r, 0, std::sin(a1) * r}, {0, 0}, edge));
    }
  }
};

bench::Frame MakeDrawListFloor(const engine::Platform& platform, bool draw) {
  auto scene = std::make_shared<PlainDrawScene>();
  for (int i = 0; i < kObjects; ++i) {
    scene->renderers.push_back(
        {&scene->assets.Mesh(i), &scene->assets.Material(i),
         engine::Matrix4::TRS(Place(i), engine::Quaternion::Identity(), engine::Vector3::One()),
         ShadowRadius(i)});
  }
  // The camera the figure's scene sees.
  engine::World world;
  engine::GameObject* camera = world.CreateObject("Camera");
  auto* view = camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetPositionAndRotation({0, 6, -8}, engine::Quaternion::Euler(25, 0, 0));
  // Set before View is read, so the view is taken with the platform's screen size. This world
  // serves only to work out that view and ends with the function.
  world.GetInput().SetScreenSize(platform.ScreenSize());
  scene->camera = view->View();
  // Set once here, since Build fills in only the camera and the draws.
  scene->list.screenSize = platform.ScreenSize();
  scene->list.settings = scene->settings;
  // Without drawing, no renderer is made and scene->renderer stays null, so this closure must not
  // use it.
  if (!draw) {
    return [scene] {
      scene->Build();
      benchmark::DoNotOptimize(scene->list);
    };
  }
  std::string error;
  scene->renderer = engine::GlRenderer::Create(platform, &error);
  return [scene] {
    scene->Build();
    scene->renderer->Draw(scene->list);
  };
}

void BM_DrawList(benchmark::State& state) {
  std::string error;
  auto platform = engine::EglOffscreenPlatform::Create({540, 960}, &error);
  // Without an off-screen GL context the benchmark is reported as skipped with the error, and
  // nothing is measured.
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  const bool draw = state.range(0) != 0;
  // Uploads and buffers reach their size in the warm-up frames.
  bench::MeasureBesideFloor(
      state, {"object", kObjects}, [&] { return MakeDrawListFrame(*platform, draw); },
      [&] { return MakeDrawListFloor(*platform, draw); });
}

}  // namespace

// Argument 1: built and drawn by the GL renderer (software GL here, so the drawing is CPU time
// too); 0: built only, the engine's own share.
BENCHMARK(BM_DrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
