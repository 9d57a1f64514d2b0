// Renderers authored in templates: every field loads, draws, dumps back and copies; bad values
// fail with one message naming the file, the object and the field.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ObjectCopy.h"
#include "engine/assets/ObjectDump.h"
#include "engine/assets/Template.h"
#include "engine/authoring/EngineTypes.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/StateDrivenCamera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldSprites.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldImage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemplateAsserts.h"

namespace render_test {
namespace {

using engine::GameObject;
using engine::Json;

// The materials write colours in two forms, a hash string and a list of numbers, and the tests
// rely on the loader taking both. Lighting is turned off here so that a loader that dropped the
// field would fail the check on it.
const char* kRed = R"({"type": "Material", "color": "#ff0000", "lit": false})";
const char* kGlass = R"({"type": "Material", "color": [0.5, 0.75, 1, 0.5], "transparent": true,
  "emission": "#202020", "fogged": false})";

// Every field of every renderer is authored somewhere here, away from its default.
const char* kProps = R"({"name": "Props", "components": [
  {"type": "MeshRenderer", "enabled": true, "mesh": {"primitive": "Box", "size": [2.0, 1.0, 0.5]},
   "materials": ["materials/red.json"], "blobShadowRadius": 0.75, "blendShapeWeight": 40.0}],
  "children": [
    {"name": "Pane", "transform": {"position": [0, 1, 3]}, "components": [
      {"type": "MeshRenderer", "enabled": true,
       "mesh": {"primitive": "Sphere", "radius": 0.25, "segments": 8},
       "materials": ["materials/glass.json"], "blobShadowRadius": 0.0, "blendShapeWeight": 0.0}]},
    {"name": "Twin", "components": [
      {"type": "MeshRenderer", "enabled": true, "mesh": {"primitive": "Box", "size": [2.0, 1.0, 0.5]},
       "materials": ["materials/red.json"], "blobShadowRadius": 0.0, "blendShapeWeight": 0.0}]},
    {"name": "Label", "components": [
      {"type": "TextMesh", "enabled": true, "text": "x2", "characterSize": 0.5, "color": [1.0, 0.8, 0.0, 1.0],
       "alignment": "Left", "faceCamera": false, "sortingOrder": 3}]},
    {"name": "Aim", "components": [
      {"type": "LineRenderer", "enabled": true, "startPosition": [0.0, 1.0, 0.0],
       "endPosition": [0.0, 1.0, 9.0], "useWorldSpace": false, "startWidth": 0.05,
       "endWidth": 0.2, "startColor": [1.0, 1.0, 1.0, 1.0], "endColor": [1.0, 0.0, 0.0, 0.5],
       "sortingOrder": -1}]},
    {"name": "Streak", "components": [
      {"type": "TrailRenderer", "enabled": true, "time": 0.25, "minVertexDistance": 0.05,
       "startWidth": 0.4, "endWidth": 0.1, "startColor": [0.0, 1.0, 1.0, 1.0],
       "endColor": [0.0, 1.0, 1.0, 0.0], "emitting": false, "material": "materials/glass.json",
       "sortingOrder": 1}]},
    {"name": "Sparks", "components": [
      {"type": "ParticleBurst", "enabled": true, "count": 6, "lifetime": 1.5, "speed": 2.0,
       "size": 0.1, "startColor": [1.0, 1.0, 0.0, 1.0], "endColor": [1.0, 0.0, 0.0, 0.0],
       "gravity": -2.0, "maxParticles": 40, "playOnEnable": true, "seed": 7,
       "emissionRate": 30.0, "sortingOrder": 2}]}]})";

// Gives each test a folder of asset files and a world with a render system and one camera. Tests
// hand template text to Build, then inspect the resulting objects, the draw list or the error.
// Objects from several Build calls in one test stay together in the same world, which matters
// wherever draw list entries are counted.
class RenderAuthoring : public ::testing::Test {
 protected:
  RenderAuthoring() {
    // Runs again for each test of this fixture in the same process, so registration has to
    // tolerate repeated calls.
    engine::RegisterEngineTypes();
    // The templates name these files by path relative to the folder, so both must be written
    // before the first Build.
    folder.Write("materials/red.json", kRed);
    folder.Write("materials/glass.json", kGlass);
    // The world takes ownership of the system; the raw pointer is valid for as long as the world
    // is.
    render = &world.AddSystem(std::make_unique<engine::RenderSystem>(world));
    GameObject* camera = world.CreateObject("Camera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition({0, 2, -6});
  }

  // Returns null when either loading or instantiating fails, and the same error string serves both
  // stages. The text goes to one fixed path, which is why the expected messages below begin with
  // templates/t.json; a later call overwrites the file of the earlier one.
  GameObject* Build(const std::string& text, std::string* error = nullptr) {
    folder.Write("templates/t.json", text);
    // A new library for each call reads the rewritten file afresh. It is gone when Build returns,
    // so the built objects must keep their meshes, materials and textures alive themselves.
    engine::AssetLibrary library(folder.Path());
    auto source = library.LoadTemplate("templates/t.json", error);
    return source ? engine::Instantiate(*source, world, nullptr, error) : nullptr;
  }

  template <typename T>
  static T* Get(GameObject& root, const char* path) {
    // The path starts below the root and leaves out the root's own name: from Cameras, "Rig/Wide"
    // is the child Wide of the child Rig. The path has to exist, because the result of Find is
    // used without a check.
    return root.GetTransform().Find(path)->GetGameObject().GetComponent<T>();
  }

  // Declared before the world, so it is destroyed after it: the files stay on disk for as long as
  // objects loaded from them exist.
  testing_support::TempFolder folder;
  engine::World world;
  engine::RenderSystem* render = nullptr;
};

TEST_F(RenderAuthoring, LoadsTheAuthoredRenderersAndDrawsThem) {
  std::string error;
  GameObject* root = Build(kProps, &error);
  ASSERT_NE(root, nullptr) << error;

  auto* box = root->GetComponent<engine::MeshRenderer>();
  auto* twin = Get<engine::MeshRenderer>(*root, "Twin");
  // Meshes authored alike are one mesh, and a material file is one shared material.
  EXPECT_EQ(box->mesh, twin->mesh);
  // Compares pointers, not contents: two separate materials with equal fields would fail here.
  EXPECT_EQ(box->SharedMaterial(), twin->SharedMaterial());
  EXPECT_EQ(box->SharedMaterial()->color, engine::Color::Red());
  EXPECT_FALSE(box->SharedMaterial()->lit);
  EXPECT_FLOAT_EQ(box->GetBlendShapeWeight(0), 40.0f);
  EXPECT_FLOAT_EQ(box->blobShadowRadius, 0.75f);
  const engine::Material* glass = Get<engine::MeshRenderer>(*root, "Pane")->DrawnMaterial();
  EXPECT_TRUE(glass->transparent);
  EXPECT_FALSE(glass->fogged);
  EXPECT_EQ(Get<engine::TextMesh>(*root, "Label")->alignment, engine::TextAlign::Left);
  // The trail and the pane name the same file, so sharing holds across different component types
  // as well.
  EXPECT_EQ(Get<engine::TrailRenderer>(*root, "Streak")->material.get(), glass);

  // No frame has run up to here. The six live sparks checked below therefore come from the burst
  // played on enabling; the steady 30 a second needs time to pass before it adds to them.
  const engine::DrawList& list = render->BuildDrawList();
  // The root and Twin are the two red boxes. The pane is a mesh too, but its material is marked
  // transparent, which moves it to the other list.
  EXPECT_EQ(list.opaque.size(), 2u);
  ASSERT_EQ(list.transparent.size(), 1u);
  EXPECT_EQ(list.transparent[0].material, glass);
  // A mesh with a single material slot is drawn in one entry that covers all of its indices.
  EXPECT_EQ(list.transparent[0].indexCount,
            Get<engine::MeshRenderer>(*root, "Pane")->mesh->indices.size());
  // Among the three meshes just the root has a blob shadow radius above zero, so the shadow comes
  // from it.
  EXPECT_FALSE(list.shadows.Empty());
  // The burst played when it was enabled; the label, line and sparks drew sprites.
  EXPECT_EQ(Get<engine::ParticleBurst>(*root, "Sparks")->AliveCount(), 6u);
  EXPECT_FALSE(list.world.Empty());
}

// The camera stands at (0, 2, -6) looking down +z: what lies wholly outside its view is not drawn,
// what reaches into it is, however far its own position is.
TEST_F(RenderAuthoring, MeshesWhollyOutsideTheViewAreNotDrawn) {
  struct Case {
    const char* where;
    const char* transform;
    const char* mesh;
    bool drawn;
  };
  // The last two rows are the ones a test of the object's position alone would get wrong: both
  // objects stand behind the camera at z -6, at z -20 and z -40, yet part of their geometry lies
  // in front of it. The road is 60 long, so from z -40 it reaches z 20. The culling therefore has
  // to use the mesh's extent, with the object's scale applied.
  const Case cases[] = {
      {"ahead", R"({"position": [0, 0, 5]})", R"({"primitive": "Box"})", true},
      {"behind the camera", R"({"position": [0, 0, -20]})", R"({"primitive": "Box"})", false},
      {"far to the left", R"({"position": [-300, 0, 5]})", R"({"primitive": "Box"})", false},
      {"past the far plane", R"({"position": [0, 0, 5000]})", R"({"primitive": "Box"})", false},
      {"scaled into view from behind", R"({"position": [0, 0, -20], "scale": [1, 1, 40]})",
       R"({"primitive": "Box"})", true},
      {"a road from behind into view", R"({"position": [0, 0, -40]})",
       R"({"builder": "Extrusion", "profile": [[-3, 0], [3, 0]], "length": 60})", true},
  };
  for (const Case& c : cases) {
    std::string error;
    GameObject* root =
        Build(std::string(R"({"name": "Thing", "transform": )") + c.transform +
                  R"(, "components": [{"type": "MeshRenderer", "mesh": )" + c.mesh +
                  R"(, "materials": ["materials/red.json"], "blobShadowRadius": 0.5}]})",
              &error);
    ASSERT_NE(root, nullptr) << c.where << ": " << error;
    const engine::DrawList& list = render->BuildDrawList();
    // The template gives each object a shadow radius of 0.5, so a shadow is expected in the rows
    // where the mesh itself is left out too.
    EXPECT_EQ(list.opaque.size(), c.drawn ? 1u : 0u) << c.where;
    // The blob shadow on the ground is the shadow pass's own to place.
    EXPECT_FALSE(list.shadows.Empty()) << c.where;
    // The world is kept from row to row. Without this the object would still be drawn in the next
    // row and its count would be too high.
    root->SetActive(false);
  }
}

TEST_F(RenderAuthoring, ADumpWritesTheAuthoredValuesBackAndACopyMatchesIt) {
  GameObject* root = Build(kProps);
  ASSERT_NE(root, nullptr);
  Json dumped = engine::Dump(*root);
  // Takes the authored text as the expected side, so a field that the dump forgets or changes is
  // caught even where the two dumps compared further down would agree with each other.
  testing_support::ExpectAuthoredValuesIn(Json::parse(kProps), dumped, "Props");

  std::string error;
  GameObject* again = Build(dumped.dump(), &error);
  ASSERT_NE(again, nullptr) << error;
  // Loading a dump and dumping the result must give the same JSON again, so a round trip neither
  // loses nor alters a value.
  EXPECT_EQ(engine::Dump(*again), dumped);

  // The third tree in this world, after root and again. With two red boxes in each, that makes the
  // 3 x 2 = 6 opaque entries expected below; the glass panes are counted in the transparent list.
  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(engine::Dump(*copy), dumped);
  // Copying shares the mesh by pointer and does not duplicate its geometry.
  EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->mesh,
            root->GetComponent<engine::MeshRenderer>()->mesh);
  // The copy draws too: three meshes each, and its burst played on being enabled.
  EXPECT_EQ(render->BuildDrawList().opaque.size(), 6u);
  EXPECT_EQ(Get<engine::ParticleBurst>(*copy, "Sparks")->AliveCount(), 6u);
}

TEST_F(RenderAuthoring, ASteadyEmissionRunsUntilStopped) {
  GameObject* root = Build(kProps);
  ASSERT_NE(root, nullptr);
  auto* sparks = Get<engine::ParticleBurst>(*root, "Sparks");
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60.0f);
  };
  frames(60);  // 30 a second for one second after the burst of 6, within the particles' 1.5 s
  EXPECT_TRUE(sparks->IsEmitting());
  // The authored limit of 40 particles lies above the expected 36, so it does not cut the count
  // short. The tolerance of one allows for rounding in the summed frame times.
  EXPECT_NEAR(static_cast<double>(sparks->AliveCount()), 36.0, 1.0);
  // Without an argument, stopping ends the emission but lets the living particles play out, which
  // the next checks rely on; passing true further down removes them at once.
  sparks->Stop();
  EXPECT_FALSE(sparks->IsEmitting());
  size_t stopped = sparks->AliveCount();
  frames(1);
  // One frame may let old particles expire but must not add new ones. Little more than one second
  // has passed and particles live 1.5 s, so some are certain to be left.
  EXPECT_LE(sparks->AliveCount(), stopped);
  EXPECT_GT(sparks->AliveCount(), 0u);
  sparks->Stop(true);
  EXPECT_EQ(sparks->AliveCount(), 0u);
}

TEST_F(RenderAuthoring, WorldSpritesDrawInSortingOrder) {
  GameObject* root = Build(kProps);
  ASSERT_NE(root, nullptr);
  // The line (-1, plain), then the sparks (2, soft dots) and the label (3, glyphs), whatever
  // order they were enabled in; the trail has no points yet.
  const engine::DrawList& list = render->BuildDrawList();
  // Three components draw sprites and each uses a different texture, so the list has one run for
  // each of them. Their order in the list is therefore visible through the textures, which are
  // compared by address.
  ASSERT_EQ(list.world.Runs().size(), 3u);
  EXPECT_EQ(list.world.Runs()[0].texture, engine::Texture::White().get());
  EXPECT_EQ(list.world.Runs()[1].texture, &engine::SoftDotTexture());
  EXPECT_EQ(list.world.Runs()[2].texture, &engine::Font::Default()->Atlas());
}

TEST_F(RenderAuthoring, BadValuesFailWithOneMessageNamingFileObjectAndField) {
  struct Case {
    const char* component;
    const char* message;
  };
  // The first row spells out the whole message; the others give the part that differs, since the
  // common beginning is checked once for all rows in the loop. Indices in field names count from
  // zero: 'mesh.size[1]' is the second number of the size, and 'materials[1]' is the second
  // material, one more than the single slot of a box can take.
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "mesh": {"primitive": "Cube"}})",
       "templates/t.json: object 'R': component 'MeshRenderer': field 'mesh': unknown mesh 'Cube'"},
      {R"({"type": "MeshRenderer", "mesh": {"primitive": "Box", "radius": 2}})",
       "field 'mesh.radius': no such field"},
      {R"({"type": "MeshRenderer", "mesh": {"primitive": "Sphere", "segments": 1}})",
       "field 'mesh.segments': must be between 3 and 256, got 1"},
      {R"({"type": "MeshRenderer", "mesh": {"primitive": "Box", "size": [1, -1, 1]}})",
       "field 'mesh.size[1]': must be between 0 and 10000, got -1"},
      {R"({"type": "MeshRenderer", "mesh": "Box"})", "field 'mesh': expected {\"primitive\""},
      {R"({"type": "MeshRenderer", "mesh": {"primitive": "Box"},
           "materials": ["materials/red.json", "materials/glass.json"]})",
       "component 'MeshRenderer': field 'materials[1]': material slot 1 is out of range: the "
       "mesh has 1 slot"},
      {R"({"type": "MeshRenderer", "materials": ["materials/none.json"]})",
       "field 'materials[0]': materials/none.json"},
      {R"({"type": "TextMesh", "alignment": "Middle"})",
       "field 'alignment': unknown name 'Middle'"},
      {R"({"type": "Image", "sprite": "textures/none.png"})",
       "component 'Image': field 'sprite': textures/none.png: no such file"},
      {R"({"type": "WorldImage", "sprite": "textures/broken.png"})",
       "component 'WorldImage': field 'sprite': textures/broken.png: not a PNG image"},
      {R"({"type": "Image", "sprite": {"procedural": "Stripes"}})",
       "field 'sprite': unknown texture 'Stripes'"},
      {R"({"type": "Image", "uvRect": [0, 0, 1]})",
       "field 'uvRect': expected [x, y, width, height]"},
      {R"({"type": "AudioSource", "clip": "NoSuchSound"})",
       "component 'AudioSource': field 'clip': no sound is named 'NoSuchSound'"},
      {R"({"type": "MeshRenderer", "mesh": {"builder": "TapeRoll", "coreRadius": 0.8}})",
       "field 'mesh.coreRadius': must be between 0 and 0.5, got 0.8"},
      {R"({"type": "MeshRenderer", "mesh": {"builder": "RunnerPart", "part": "Tail"}})",
       "field 'mesh.part': unknown part 'Tail'"},
      {R"({"type": "ParticleBurst", "maxParticles": -1})",
       "field 'maxParticles': must be between 0 and 100000, got -1"},
      {R"({"type": "ParticleBurst", "emissionRate": -3})", "field 'emissionRate': must be"},
  };
  // Begins with the first four bytes of the PNG signature and then breaks off. The file exists, so
  // the row that uses it fails in decoding and not, like the row with none.png, because the file
  // is missing.
  folder.Write("textures/broken.png", "\x89PNG but not really");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    // Taken before the build, so the last check of the loop can show that a failed template leaves
    // no half-built object behind in the world.
    size_t before = world.ObjectCount();
    std::string text = std::string(R"({"name": "R", "components": [)") + c.component + "]}";
    EXPECT_EQ(Build(text, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // A reverse search limited to position 0 tests that the message begins with this text: the
    // file, then the object, then the component.
    EXPECT_EQ(error.rfind("templates/t.json: object 'R': component '", 0), 0u) << error;
    // A line break would mean that a second message had been added to the first.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(world.ObjectCount(), before);
  }
}

// A camera rig driven by an animator, on a real camera with a brain, and an on-screen label.
const char* kRig = R"({"name": "Cameras", "components": [
  {"type": "Camera", "enabled": true, "fieldOfView": 50.0, "nearClipPlane": 0.5,
   "farClipPlane": 200.0, "backgroundColor": [0.0, 0.0, 0.0, 1.0], "orthographic": true,
   "orthographicSize": 8.0},
  {"type": "CameraBrain", "enabled": true, "defaultBlendTime": 0.0, "blendCurve": "Linear"},
  {"type": "ScreenText", "enabled": true, "text": "Level 3", "size": 40.0,
   "color": [1.0, 1.0, 1.0, 1.0], "screenAnchor": [0.5, 0.0], "offset": [0.0, 20.0],
   "alignment": "Center", "order": 5}],
  "children": [
    {"name": "Rig", "components": [
      {"type": "Animator", "enabled": true, "states": [
         {"name": "Idle", "length": 0.0, "loop": false, "next": "", "tracks": [], "events": []},
         {"name": "Run", "length": 1.0, "loop": true, "next": "", "tracks": [
            {"target": {"ref": "Rig/Wide"}, "property": "LocalPosition",
             "keys": [{"time": 0.0, "value": [0.0, 4.0, -8.0]},
                      {"time": 1.0, "value": [0.0, 6.0, -8.0]}]}],
          "events": [{"time": 0.5, "name": "Step"}]}],
       "transitions": [{"from": "Idle", "trigger": "Go", "to": "Run"}],
       "defaultState": "Idle", "speed": 1.0},
      {"type": "StateDrivenCamera", "enabled": true, "priority": 20, "follow": {"ref": "Player"},
       "lookAt": {"ref": "Player"}, "followOffset": [0.0, 5.0, -8.0], "lookAtOffset": [0.0, 1.0, 0.0],
       "fieldOfView": 60.0, "noiseAmplitude": 0.5, "damping": [0.0, 0.0, 0.0],
       "animatedTarget": {"ref": "Rig"},
       "instructions": [{"state": "Idle", "camera": {"ref": "Rig/Close"}},
                        {"state": "Run", "camera": {"ref": "Rig/Wide"}}],
       "defaultBlendTime": 0.25, "blendCurve": "EaseInOut"}],
     "children": [
       {"name": "Close", "components": [
         {"type": "VirtualCamera", "enabled": true, "priority": 10, "follow": null,
          "lookAt": null, "followOffset": [0.0, 2.0, -4.0], "lookAtOffset": [0.0, 0.0, 0.0],
          "fieldOfView": 40.0, "noiseAmplitude": 1.0, "damping": [0.5, 0.0, 0.25]}]},
       {"name": "Wide", "components": [
         {"type": "VirtualCamera", "enabled": true, "priority": 10, "follow": null,
          "lookAt": null, "followOffset": [0.0, 6.0, -12.0], "lookAtOffset": [0.0, 0.0, 0.0],
          "fieldOfView": 70.0, "noiseAmplitude": 0.0, "damping": [0.0, 0.0, 0.0]}]}]},
    {"name": "Player", "transform": {"position": [0, 0, 10]}}]})";

TEST_F(RenderAuthoring, ACameraRigLoadsRunsDumpsBackAndCopiesWithItsOwnReferences) {
  std::string error;
  GameObject* root = Build(kRig, &error);
  ASSERT_NE(root, nullptr) << error;
  // The dump is taken before the first frame. Once a frame has run, the brain writes the live
  // child's field of view to the real camera, and the authored 50 would no longer be found.
  testing_support::ExpectAuthoredValuesIn(Json::parse(kRig), engine::Dump(*root), "Cameras");

  auto* camera = root->GetComponent<engine::Camera>();
  EXPECT_TRUE(camera->orthographic);
  auto* rig = Get<engine::StateDrivenCamera>(*root, "Rig");
  auto* animator = Get<engine::Animator>(*root, "Rig");
  ASSERT_EQ(rig->instructions.size(), 2u);
  // The reference was written as the path of an object, but the field holds that object's virtual
  // camera component. The animated target below is resolved to an animator in the same way.
  EXPECT_EQ(rig->instructions[1].camera.Get(), Get<engine::VirtualCamera>(*root, "Rig/Wide"));
  EXPECT_EQ(rig->animatedTarget.Get(), animator);

  std::vector<std::string> events;
  animator->onEvent = [&events](const std::string& name) { events.push_back(name); };
  // After this frame the animator is in Idle, for which the rig's instructions name Close. The
  // player at (0, 0, 10) plus that child's follow offset (0, 2, -4) gives the position (0, 2, 6)
  // expected below.
  world.RunFrame(1.0f / 60.0f);
  auto* brain = root->GetComponent<engine::CameraBrain>();
  // The brain reports the rig itself as live, not the child that the rig has chosen; that one is
  // asked for through LiveChild.
  EXPECT_EQ(brain->LiveCamera(), rig);
  // The close child has no targets of its own: it follows the rig's player.
  EXPECT_EQ(brain->CurrentPose().position, (engine::Vector3{0, 2, 6}));
  // The rig's own 0.5 is added to the 1.0 of the live child.
  EXPECT_FLOAT_EQ(brain->CurrentPose().noiseAmplitude, 1.5f);
  animator->SetTrigger("Go");
  // 40 frames are about 0.67 s: past the event at 0.5 s but short of the 1 s at which Run loops,
  // so the event fires exactly once. It is also longer than the rig's blend of 0.25 s.
  for (int i = 0; i < 40; ++i) world.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_EQ(events, std::vector<std::string>{"Step"});
  EXPECT_EQ(rig->LiveChild(), Get<engine::VirtualCamera>(*root, "Rig/Wide"));

  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  auto* copiedRig = Get<engine::StateDrivenCamera>(*copy, "Rig");
  // References to objects inside the copied tree must lead to their counterparts in the copy. If
  // they still led to the original, the copied rig would follow the original's player. The same is
  // checked for the instructions and, below, for a target nested in the animator's states and
  // tracks.
  EXPECT_EQ(copiedRig->follow.Get(), &copy->GetTransform().Find("Player")->GetGameObject());
  EXPECT_EQ(copiedRig->animatedTarget.Get(), Get<engine::Animator>(*copy, "Rig"));
  EXPECT_EQ(copiedRig->instructions[0].camera.Get(),
            Get<engine::VirtualCamera>(*copy, "Rig/Close"));
  EXPECT_EQ(Get<engine::Animator>(*copy, "Rig")->states[1].tracks[0].target.Get(),
            &copy->GetTransform().Find("Rig/Wide")->GetGameObject());
  // The brain has set the real camera's field of view from the live child since it loaded.
  EXPECT_EQ(engine::Dump(*copy), engine::Dump(*root));
}

TEST_F(RenderAuthoring, BadAnimatorAndCameraValuesNameTheirField) {
  struct Case {
    const char* component;
    const char* message;
  };
  // The field names trace the way through nested lists, counted from zero:
  // 'states[0].tracks[0].keys[1].time' is the second key of the first track, whose time 0.5 comes
  // after 1. The last row fixes the field alone and leaves the wording of the reason open.
  const Case cases[] = {
      {R"({"type": "Animator", "states": [{"name": "A"}], "transitions": [{"trigger": "T", "to": "B"}]})",
       "component 'Animator': field 'transitions[0].to': there is no state 'B'"},
      {R"({"type": "Animator", "states": [{"name": "A", "next": "Z"}]})",
       "field 'states[0].next': there is no state 'Z'"},
      {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"keys": [
           {"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]}]}]})",
       "field 'states[0].tracks[0].keys[1].time': keys must be in time order"},
      {R"({"type": "Animator", "states": [{"name": "A", "tracks": [{"property": "Colour"}]}]})",
       "field 'states[0].tracks[0].property': unknown name 'Colour'"},
      {R"({"type": "Animator", "defaultState": "Missing"})",
       "field 'defaultState': there is no state 'Missing'"},
      {R"({"type": "Camera", "fieldOfView": 0})", "field 'fieldOfView': must be between 0 and 180"},
      {R"({"type": "Camera", "orthographicSize": -1})",
       "field 'orthographicSize': must be above 0"},
      {R"({"type": "VirtualCamera", "damping": [0, -1, 0]})",
       "field 'damping': must not be negative"},
      {R"({"type": "CameraBrain", "blendCurve": "Cubic"})",
       "field 'blendCurve': unknown name 'Cubic'"},
      {R"({"type": "StateDrivenCamera", "instructions": [{"state": "A", "camera": {"ref": "Nope"}}]})",
       "field 'instructions[0].camera'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    std::string text = std::string(R"({"name": "R", "components": [)") + c.component + "]}";
    EXPECT_EQ(Build(text, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The rows above give just the end of the message, so the file and the object are checked here
    // for all of them.
    EXPECT_NE(error.find("templates/t.json: object 'R'"), std::string::npos) << error;
  }
}

TEST_F(RenderAuthoring, APngSpriteLoadsOnceAndDumpsAsItsPath) {
  // Two RGBA pixels in one row: opaque red, then blue with an alpha of 128. The partial alpha
  // shows that the fourth channel survives writing and loading unchanged.
  engine::Image picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  // Puts an empty file, and with it the textures folder, in place before WritePng fills it with
  // the real picture.
  folder.Write("textures/pair.png", "");
  ASSERT_TRUE(picture.WritePng(folder / "textures/pair.png"));
  std::string error;
  GameObject* root = Build(R"({"name": "Gauges", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [{"type": "Image", "sprite": "textures/pair.png"}]},
    {"name": "B", "components": [{"type": "WorldImage", "sprite": "textures/pair.png",
                                  "fillMethod": "Radial360", "fillAmount": 0.25}]}]})",
                           &error);
  ASSERT_NE(root, nullptr) << error;
  auto* image = Get<engine::ui::Image>(*root, "A");
  ASSERT_NE(image->sprite, nullptr);
  // The screen image and the world image name the same file and must hold the same texture object,
  // not two equal ones.
  EXPECT_EQ(image->sprite, Get<engine::ui::WorldImage>(*root, "B")->sprite);
  EXPECT_EQ(image->sprite->Width(), 2);
  EXPECT_EQ(image->sprite->Pixels(), picture.rgba);
  Json dumped = engine::Dump(*root);
  // The texture keeps track of the path it was loaded from, so the dump can name the file again in
  // place of the pixels.
  EXPECT_EQ(dumped["children"][0]["components"][0]["sprite"], "textures/pair.png");
  // 0.25 is exact in binary, so it can be compared without a tolerance.
  EXPECT_EQ(dumped["children"][1]["components"][0]["fillAmount"], 0.25);
  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(engine::Dump(*copy), dumped);
}

TEST_F(RenderAuthoring, OneTemplateOfEveryNewKindLoadsDrawsCopiesAndDumpsBack) {
  // Build writes one file, so the two templates nested in the text below must be stored separately
  // beforehand, under the paths it names.
  folder.Write("templates/props.json", kProps);
  folder.Write("templates/rig.json", kRig);
  std::string error;
  GameObject* root = Build(R"({"name": "Everything", "children": [
    {"template": "templates/props.json"},
    {"template": "templates/rig.json"},
    {"name": "Hud", "components": [{"type": "Canvas"},
                                   {"type": "VerticalLayoutGroup", "spacing": 10}],
     "children": [{"name": "Row", "components": [
       {"type": "RectTransform", "sizeDelta": [600, 100]},
       {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": "MiddleCenter"}],
       "children": [{"name": "Coin", "components": [
         {"type": "RectTransform", "sizeDelta": [100, 100]},
         {"type": "Image", "sprite": {"procedural": "Circle", "size": 16}, "uvRect": [0, 0, 1, 1],
          "fillMethod": "Horizontal", "fillAmount": 0.5}]}]}]},
    {"name": "Gauge", "components": [
      {"type": "WorldImage", "size": [2, 0.5], "fillMethod": "Radial360", "fillAmount": 0.5,
       "sprite": {"procedural": "Checker"}}]},
    {"name": "Roll", "components": [
      {"type": "MeshRenderer", "mesh": {"builder": "TapeRoll"},
       "materials": ["materials/red.json", "materials/glass.json"], "blendShapeWeight": 50}]},
    {"name": "Road", "components": [
      {"type": "MeshRenderer", "materials": ["materials/red.json"],
       "mesh": {"builder": "Extrusion", "profile": [[-3, 0], [0, 0.2], [3, 0]], "length": 20}}]},
    {"name": "Head", "components": [
      {"type": "MeshRenderer", "mesh": {"builder": "RunnerPart", "part": "Head"},
       "materials": ["materials/red.json"]}]}]})",
                           &error);
  ASSERT_NE(root, nullptr) << error;
  const engine::DrawList& list = render->BuildDrawList();
  // The roll has two material slots and adds an entry to both lists: its red slot here and its
  // glass slot to the transparent ones.
  EXPECT_EQ(list.opaque.size(), 5u);       // two red props, the roll's tape, the road, the head
  EXPECT_EQ(list.transparent.size(), 2u);  // the glass pane and the roll's sides
  EXPECT_FALSE(list.world.Empty());
  // The on-screen part comes from the rig's text and the coin image on the canvas.
  EXPECT_FALSE(list.screen.Empty());

  Json dumped = engine::Dump(*root);
  GameObject* again = Build(dumped.dump(), &error);
  ASSERT_NE(again, nullptr) << error;
  // The dump of a tree built from nested templates is itself a template that loads and dumps to
  // the same values.
  EXPECT_EQ(engine::Dump(*again), dumped);
  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(engine::Dump(*copy), dumped);
  // Inside its own template the rig refers to "Player", relative to the root Cameras. Here that
  // root is itself a child, so the reference has to resolve within the nested template and then be
  // moved over to the copy's own player.
  EXPECT_EQ(Get<engine::StateDrivenCamera>(*copy, "Cameras/Rig")->follow.Get(),
            &copy->GetTransform().Find("Cameras/Player")->GetGameObject());
}

}  // namespace
}  // namespace render_test
