// The ray-cast touch system: which touchable a press picks (order, distance, blockers, ties), the
// press, hold and release it hears, a touchable destroyed mid-touch, and presses over the UI.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/util/AuthoredTypes.h"
#include "game/util/RaycastManager.h"
#include "game/util/Raycastables.h"

using namespace TolvekCore::Essential::RaycastSystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The middle of the 1080x1920 screen: the ray runs straight down +z.
constexpr float kX = 540.0f;
constexpr float kY = 960.0f;

// A touchable that writes what it hears as "<name> start|hold|end".
class Recorder final : public RaycastableComponent {
 public:
  // The log is a borrowed pointer, so every recorder of a scene appends to one list and the tests
  // can compare the order of calls across objects.
  Recorder(int order, std::string name, std::vector<std::string>* log)
      : RaycastableComponent(order), _name(std::move(name)), _log(log) {}
  void RaycastStartTouch(engine::Vector3) override { _log->push_back(_name + " start"); }
  void RaycastPerformingTouch(engine::Vector3) override { _log->push_back(_name + " hold"); }
  void RaycastEndTouch(engine::Vector3) override { _log->push_back(_name + " end"); }

 private:
  std::string _name;
  std::vector<std::string>* _log;
};

struct Piece {
  const char* name;
  int order;  // IRaycastable::kRaycastIgnoreOrder for a blocker
  float z;    // the front face lies 0.1 nearer
};

// Build compares the order with this value and then adds no Recorder, so a real order must never
// equal it.
constexpr int kUntouchable = 1 << 30;  // a collider with no touchable on it
constexpr int kBlock = IRaycastable::kRaycastIgnoreOrder;

// Builds a small world of boxes along the ray and drives it one frame at a time. Build comes
// first, then Press, Hold and Release, each of which runs exactly one frame and may append to the
// shared log. TouchTest cases inherit from it through the fixture, while the table test makes a
// new one for each case.
class TouchScene {
 public:
  TouchScene() {
    TolvekGame::RegisterUtilTypes();  // the catalogue is copied through its registered type
    // The helper's state is static and outlives a scene, so it is cleared on both ends: here
    // against leftovers of earlier tests, in the destructor for later ones.
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
  }
  ~TouchScene() { TolvekCore::Helpers::TolvekObjectHelper::ClearAll(); }

  // The camera, the pieces, and a manager whose catalogue holds `items` (one plain entry by
  // default).
  void Build(const std::vector<Piece>& pieces, std::vector<RaycastItem> items = {RaycastItem{}}) {
    engine::World::ConstructionScope scope(world);
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    for (const Piece& piece : pieces) {
      engine::GameObject* object = world.CreateObject(piece.name);
      objects[piece.name] = object;
      object->GetTransform().SetLocalPosition({0.0f, 0.0f, piece.z});
      // The box spans -0.5 to 0.5 across and is 0.2 deep, so a piece at z 5 is met by the central
      // ray at 4.9. Equal z values therefore give equal hit distances.
      object->AddComponent<engine::BoxCollider>()->size = {1.0f, 1.0f, 0.2f};
      if (piece.order != kUntouchable)
        object->AddComponent<Recorder>(piece.order, piece.name, &log);
    }
    auto catalog = std::make_shared<RaycastCatalog>();
    catalog->raycastItemList = std::move(items);
    manager = world.CreateObject("RaycastManager")->AddComponent<RaycastManager>();
    manager->raycastCatalogBlueprint = engine::AssetRef<RaycastCatalog>(catalog);
  }

  // Construct waits for the first frame, so a test can still move pieces or change their layers
  // after Build. The events must be handed to the input before RunFrame, since that is the frame
  // meant to react to them.
  void Frame(std::vector<engine::InputEvent> events) {
    if (!constructed) {
      manager->Construct();
      constructed = true;
    }
    world.GetInput().BeginFrame(events);
    world.RunFrame(kFrame);
  }
  void Press() { Frame({{0, engine::InputEventType::Down, kX, kY}}); }
  // No event at all stands for a finger that stays down: a touch lasts until an Up event arrives.
  // After a Release the same call is simply an idle frame.
  void Hold() { Frame({}); }
  void Release() { Frame({{0, engine::InputEventType::Up, kX, kY}}); }

  engine::World world;
  std::map<std::string, engine::GameObject*> objects;
  RaycastManager* manager = nullptr;
  bool constructed = false;
  std::vector<std::string> log;
};

TEST(TouchPick, APressPicksTheHighestOrderBeforeTheFirstBlockerAndTheNearestWithinIt) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    const char* touched;  // "" for nothing
  };
  // Two rules interact here: the first blocker cuts the list of hits, then order decides before
  // distance. With A (order 1) at 5, a blocker at 8 and B (order 2) at 12, B is cut away and A
  // wins despite its lower order. With orders 2, 2 and 1 at 10, 5 and 3, the order 1 piece drops
  // out although it is nearest, and 5 beats 10.
  const std::vector<Case> cases = {
      {"one touchable", {{"A", 1, 5}}, "A"},
      {"the higher order although farther", {{"A", 1, 5}, {"B", 2, 10}}, "B"},
      {"the nearest of the highest order", {{"A", 2, 10}, {"B", 2, 5}, {"C", 1, 3}}, "B"},
      {"a blocker in front hides everything", {{"X", kBlock, 5}, {"A", 1, 10}}, ""},
      {"nothing behind a blocker counts", {{"A", 1, 5}, {"X", kBlock, 8}, {"B", 2, 12}}, "A"},
      {"a collider without a touchable is passed through",
       {{"W", kUntouchable, 4}, {"A", 1, 9}},
       "A"},
      {"equal distances keep every object: the higher order", {{"A", 1, 7}, {"B", 2, 7}}, "B"},
      {"equal distances and orders: the first of the cast", {{"A", 3, 7}, {"B", 3, 7}}, "A"},
      {"a blocker tied with a touchable, listed first, blocks it",
       {{"X", kBlock, 7}, {"A", 1, 7}},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case keeps the log and the colliders of one case out of the next.
    TouchScene scene;
    scene.Build(c.pieces);
    scene.Press();
    // A successful press logs two lines, because the frame that starts a touch also performs its
    // first hold.
    const std::vector<std::string> expected =
        *c.touched ? std::vector<std::string>{std::string(c.touched) + " start",
                                              std::string(c.touched) + " hold"}
                   : std::vector<std::string>{};
    EXPECT_EQ(scene.log, expected);
  }
}

class Touch : public testing::Test, public TouchScene {};

TEST_F(Touch, AThickCastReachesBesideTheRayAndTheBufferKeepsTheNearest) {
  RaycastItem thick;
  thick.sphereCastRadius = 1.0f;
  thick.hitArrayCapacity = 1;
  Build({{"Far", 2, 9}, {"Near", 1, 5}}, {thick});
  // Beside the ray: the thin ray would miss them both.
  objects["Far"]->GetTransform().SetLocalPosition({1.2f, 0.0f, 9.0f});
  // The box is 1 wide, so at x 1.2 its closest side is 0.7 from the ray: outside a thin ray, but
  // inside the cast radius of 1. Both pieces are within reach, which leaves the one-slot buffer to
  // decide.
  objects["Near"]->GetTransform().SetLocalPosition({1.2f, 0.0f, 5.0f});
  Press();
  EXPECT_EQ(log, (std::vector<std::string>{"Near start", "Near hold"}))
      << "a buffer of one keeps the nearest, so the farther higher order is never seen";
}

TEST_F(Touch, TheTouchedObjectHearsThePressEveryFrameOfTheHoldAndTheRelease) {
  Build({{"A", 1, 5}});
  Press();
  Hold();
  Release();
  Hold();
  // Press gives the start and the first hold, Hold the second hold, and Release only the end, with
  // no hold in that frame. The last idle frame adds nothing, which shows that the touch is really
  // over.
  EXPECT_EQ(log, (std::vector<std::string>{"A start", "A hold", "A hold", "A end"}));
  EXPECT_FALSE(manager->Catalog()->raycastItemList[0].HaveRaycastItem);
}

TEST_F(Touch, AnObjectDestroyedBetweenPressAndReleaseIsSkipped) {
  Build({{"A", 1, 5}});
  Press();
  world.Destroy(objects["A"]);
  Hold();  // destroyed at the end of this frame, so it still hears its hold
  Hold();
  Release();
  EXPECT_EQ(log, (std::vector<std::string>{"A start", "A hold", "A hold"}));
  // The entry must drop its reference once the object is gone. The second Hold and the Release
  // would otherwise call into a destroyed component.
  EXPECT_EQ(manager->Catalog()->raycastItemList[0].CurrentRaycastable, nullptr);
}

TEST_F(Touch, EachEntryPicksItsOwnAndAPressOverTheUISkipsTheEntriesThatCheckIt) {
  RaycastItem plain;
  plain.name = "plain";
  RaycastItem checksUI;
  checksUI.name = "checksUI";
  checksUI.checkUI = true;
  RaycastItem near;
  near.name = "near";
  near.layerMask = {engine::PhysicsLayer(engine::PhysicsLayers::NameToLayer("Touchable"))};
  Build({{"A", 1, 5}, {"B", 2, 9}}, {plain, checksUI, near});
  // The layer is changed after Build but before the first frame. B keeps its own layer, so the
  // masked entry can find only A.
  objects["A"]->GetComponent<engine::BoxCollider>()->SetLayer("Touchable");
  {
    engine::World::ConstructionScope scope(world);
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* button = world.CreateObject("Button", &canvas->GetTransform());
    // The 200 by 200 button is centred on the screen and so covers the press at 540, 960.
    button->AddComponent<engine::ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {200, 200});
    button->AddComponent<engine::ui::Image>();
  }
  Press();
  // The order of the lines matters too: all entries start their touches, in catalogue order,
  // before any entry performs its hold. B comes first because the plain entry precedes the masked
  // one.
  EXPECT_EQ(log, (std::vector<std::string>{"B start", "A start", "B hold", "A hold"}))
      << "the plain entry picks B, the layer-masked one sees only A, the UI check skips";
}

TEST_F(Touch, ARepeatedNameInTheCatalogueIsReportedAndTheFirstEntryKeepsIt) {
  std::vector<std::string> errors;
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  RaycastItem first;
  first.name = "touch";
  first.sphereCastRadius = 0.5f;
  // The copy shares the name and differs only in its radius, so the radius that Find returns tells
  // which entry kept the name.
  RaycastItem second = first;
  second.sphereCastRadius = 1.0f;
  Build({}, {first, second});
  // No frame is run here, so the manager is constructed directly. This leaves the scene's
  // constructed flag false, and a later call to Frame would construct it a second time.
  manager->Construct();
  // The sink holds a reference to the local errors list and is set for the whole process, so it
  // must be removed before the test returns.
  engine::Log::SetSink(nullptr);
  engine::Log::SetEnabled(false);
  EXPECT_EQ(errors, std::vector<std::string>{
                        "repeated item name \"touch\": the first entry keeps the name"});
  ASSERT_NE(manager->Catalog()->Find("touch"), nullptr);
  EXPECT_EQ(manager->Catalog()->Find("touch")->sphereCastRadius, 0.5f);
  EXPECT_EQ(manager->Catalog()->Find("other"), nullptr);
}

}  // namespace
