// UI screens authored as templates: the fields every UI component declares load, route the
// pointer, dump back and copy; bad values fail with the loader's message.
#include <string>

#include "UIFixture.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ObjectCopy.h"
#include "engine/assets/ObjectDump.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/AuthoredTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TemplateAsserts.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::Vector2;
using namespace engine::ui;

// Every field of every UI component is authored somewhere here, away from its default.
const char* kScreen = R"({"name": "Screen",
  "components": [{"type": "Canvas", "referenceResolution": [1080, 1920],
                  "matchWidthOrHeight": 0.5, "sortingOrder": 2}],
  "children": [{"name": "Panel",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                    "sizeDelta": [0, 0]},
                   {"type": "CanvasGroup", "alpha": 0.5, "interactable": true,
                    "blocksRaycasts": true}],
    "children": [
      {"name": "Badge", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -100], "sizeDelta": [200, 200]},
        {"type": "Image", "color": [1, 0.5, 0, 1], "raycastTarget": false,
         "fillMethod": "Radial360", "fillOrigin": "Right", "fillClockwise": false,
         "fillAmount": 0.25}]},
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.25], "anchorMax": [0.5, 0.25],
         "sizeDelta": [600, 120]},
        {"type": "Text", "text": "Ready", "fontSize": 64, "alignment": "UpperLeft",
         "color": [0, 0, 0, 1], "raycastTarget": false}]},
      {"name": "Play", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 200]},
        {"type": "Button", "interactable": true, "targetGraphic": {"ref": "Panel/Play/Face"}}],
       "children": [{"name": "Face", "components": [{"type": "Image", "color": [0.25, 0.5, 1, 1]}]}]},
      {"name": "Volume", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.75], "anchorMax": [0.5, 0.75],
         "sizeDelta": [800, 60]},
        {"type": "Image"},
        {"type": "Slider", "interactable": false, "value": 0.3,
         "fillRect": {"ref": "Panel/Volume/Fill"}, "handleRect": {"ref": "Panel/Volume/Handle"}}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]},
                    {"name": "Handle", "components": [{"type": "RectTransform"}]}]}]}]})";

// Each test gets its own temporary folder and UI world. A screen goes the whole way a shipped one
// would: JSON text to a file, the file to a template through the asset library, the template to
// live objects in ui.world.
class AuthoredScreen : public testing::Test {
 protected:
  AuthoredScreen() {
    // The game and the tests may both register; the second call must change nothing.
    RegisterUITypes();
    RegisterUITypes();
  }

  // Returns the root of the new objects, or null with the reason in error when loading or
  // instantiating fails. Every call writes the same file, and the library is made anew each time,
  // so a second Build in one test reads the new text and not an earlier template.
  GameObject* Build(const std::string& text, std::string* error = nullptr) {
    folder.Write("templates/t.json", text);
    engine::AssetLibrary library(folder.Path());
    auto source = library.LoadTemplate("templates/t.json", error);
    return source ? engine::Instantiate(*source, ui.world, nullptr, error) : nullptr;
  }

  // The path starts below the root and leaves out its name, as in "Panel/Badge". The result of
  // Find is used unchecked, so the path must exist.
  static GameObject& Child(GameObject& root, const char* path) {
    return root.GetTransform().Find(path)->GetGameObject();
  }

  testing_support::TempFolder folder;
  testing_support::UIWorld ui;
};

TEST_F(AuthoredScreen, InstantiatesWithTheAuthoredValues) {
  std::string error;
  GameObject* root = Build(kScreen, &error);
  ASSERT_NE(root, nullptr) << error;
  // One more frame lets the components start, which the slider needs before it moves its fill and
  // handle rectangles. The count is relative to the frames already run.
  ui.loop.Run(ui.loop.FramesRun() + 1);

  auto* canvas = root->GetComponent<Canvas>();
  EXPECT_EQ(canvas->referenceResolution, (Vector2{1080, 1920}));
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0.5f);
  EXPECT_EQ(canvas->SortingOrder(), 2);
  EXPECT_FLOAT_EQ(Child(*root, "Panel").GetComponent<CanvasGroup>()->alpha, 0.5f);

  GameObject& badge = Child(*root, "Panel/Badge");
  auto* rect = badge.GetComponent<RectTransform>();
  // Anchor and pivot are both at the top centre, which the expected layout rectangle further down
  // depends on.
  EXPECT_EQ(rect->pivot, (Vector2{0.5f, 1}));
  EXPECT_EQ(rect->anchoredPosition, (Vector2{0, -100}));
  // Laid out where the fields put it: centred, its bottom edge 100 units above the canvas's.
  ui.UI().UpdateLayout();
  // Panel fills the 1080 by 1920 canvas. The badge's top edge is at 1920 - 100 = 1820, so its
  // bottom is at 1620; it is centred on x 540, so its left edge is at 440.
  EXPECT_EQ(rect->CanvasRect(), (Rect{440, 1620, 200, 200}));
  auto* image = badge.GetComponent<Image>();
  EXPECT_EQ(image->color, (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin, FillOrigin::Right);
  EXPECT_FALSE(image->fillClockwise);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);

  auto* text = Child(*root, "Panel/Label").GetComponent<Text>();
  EXPECT_EQ(text->text, "Ready");
  EXPECT_FLOAT_EQ(text->fontSize, 64.0f);
  EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);

  auto* button = Child(*root, "Panel/Play").GetComponent<Button>();
  // The template names a game object by path, while the field holds a component: the loader has to
  // find the Image on Face.
  EXPECT_EQ(button->targetGraphic.Get(), Child(*root, "Panel/Play/Face").GetComponent<Image>());

  auto* slider = Child(*root, "Panel/Volume").GetComponent<Slider>();
  EXPECT_FALSE(slider->Interactable());
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  // The referenced fill rectangle follows the authored value once the slider starts.
  EXPECT_FLOAT_EQ(Child(*root, "Panel/Volume/Fill").GetComponent<RectTransform>()->anchorMax.x,
                  0.3f);
  // Both rectangles are driven through their anchors: the fill's right edge and the handle's left
  // edge sit at the slider's share, 0.3. Neither anchor is authored, so the values can only come
  // from the slider.
  EXPECT_FLOAT_EQ(Child(*root, "Panel/Volume/Handle").GetComponent<RectTransform>()->anchorMin.x,
                  0.3f);
}

TEST_F(AuthoredScreen, TheAuthoredButtonTakesATapAndTintsItsTargetGraphic) {
  GameObject* root = Build(kScreen);
  ASSERT_NE(root, nullptr);
  auto* button = Child(*root, "Panel/Play").GetComponent<Button>();
  auto* face = Child(*root, "Panel/Play/Face").GetComponent<Image>();
  int clicks = 0;
  button->OnClick.Add([&clicks] { ++clicks; });

  // The button sits at the middle of the canvas, (540, 960). Press and release are played
  // separately so that the pressed colour can be seen before the click.
  ui.Play(R"({"frame": 0, "type": "down", "x": 540, "y": 960})", 2);
  // The state colour is read from the graphic's tint; the pointer lands on the button while
  // another object, Face, changes, which works only if the reference was resolved.
  EXPECT_EQ(button->pressedColor, face->Tint());
  ui.Play(R"({"frame": 0, "type": "up", "x": 540, "y": 960})", 1);
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(button->normalColor, face->Tint());

  // The badge is authored as no raycast target, and the non-interactable slider swallows taps.
  ui.Play(testing_support::Tap(540, 1720) + testing_support::Tap(540, 1440, 3), 6);
  EXPECT_EQ(1, clicks);
  // The panel behind the badge has no graphic of its own, so with the badge's image ignored
  // nothing is hit at this point.
  EXPECT_FALSE(ui.UI().IsPointOverUI({540, 1720}));
  EXPECT_FLOAT_EQ(Child(*root, "Panel/Volume").GetComponent<Slider>()->Value(), 0.3f);
}

TEST_F(AuthoredScreen, ADumpWritesTheAuthoredValuesBackAndReadsAsTheSameScreen) {
  GameObject* root = Build(kScreen);
  ASSERT_NE(root, nullptr);
  Json dumped = engine::Dump(*root);
  // The dump holds more than was authored, since it also writes fields left at their defaults. So
  // this checks that each authored value is found in it, not that the two are equal.
  testing_support::ExpectAuthoredValuesIn(Json::parse(kScreen), dumped, "Screen");
  // All of a component's fields, in declaration order.
  EXPECT_EQ(dumped["children"][0]["children"][0]["components"][1].dump(),
            Json::parse(R"({"type": "Image", "enabled": true, "color": [1.0, 0.5, 0.0, 1.0],
              "raycastTarget": false, "sprite": null, "uvRect": [0.0, 0.0, 1.0, 1.0],
              "fillMethod": "Radial360", "fillOrigin": "Right",
              "fillClockwise": false, "fillAmount": 0.25})")
                .dump());

  std::string error;
  // The dump is fed back as a template of its own. Building it and dumping again must give the
  // same JSON, so nothing is lost or changed on a round trip, references and defaults included.
  GameObject* again = Build(dumped.dump(), &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(engine::Dump(*again), dumped);
}

TEST_F(AuthoredScreen, ALiveCopyKeepsTheFieldsAndItsOwnReferences) {
  GameObject* root = Build(kScreen);
  ASSERT_NE(root, nullptr);
  std::string error;
  // This overload copies a live object, with no template in between, and reports failure like the
  // other one.
  GameObject* copy = engine::Instantiate(*root, nullptr, &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(engine::Dump(*copy), engine::Dump(*root));
  // Compared by pointer, because a copied button still tinting the original's Face would be wrong
  // even with every plain field equal. References inside the copied tree must point to the copy's
  // own objects.
  EXPECT_EQ(Child(*copy, "Panel/Play").GetComponent<Button>()->targetGraphic.Get(),
            Child(*copy, "Panel/Play/Face").GetComponent<Image>());
  EXPECT_EQ(Child(*copy, "Panel/Volume").GetComponent<Slider>()->fillRect.Get(),
            Child(*copy, "Panel/Volume/Fill").GetComponent<RectTransform>());
}

TEST_F(AuthoredScreen, BadValuesFailWithOneLineNamingTheField) {
  struct Case {
    const char* component;  // the component's JSON
    const char* message;
  };
  // The cases cover a name outside the enumeration, a number where a name is expected, a near miss
  // in spelling, and a member that exists in code but is not an authored field. OnClick is filled
  // in code with Add, so a template cannot set it.
  const Case cases[] = {
      {R"({"type": "Image", "fillMethod": "Diagonal"})",
       "templates/t.json: object 'R': component 'Image': field 'fillMethod': unknown name "
       "'Diagonal'"},
      {R"({"type": "Image", "fillOrigin": 1})",
       "templates/t.json: object 'R': component 'Image': field 'fillOrigin': expected a name, "
       "got 1"},
      {R"({"type": "Text", "alignment": "Centre"})",
       "templates/t.json: object 'R': component 'Text': field 'alignment': unknown name 'Centre'"},
      {R"({"type": "Button", "OnClick": []})",
       "templates/t.json: object 'R': component 'Button': field 'OnClick': no such field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    // Counted before the build so that the check below can show that a failed build leaves no
    // half-made object in the world.
    size_t before = ui.world.ObjectCount();
    EXPECT_EQ(Build(std::string(R"({"name": "R", "components": [)") + c.component + "]}", &error),
              nullptr);
    // The whole text is compared. It leads from the file through object and component to the
    // field, so an author can find the mistake from this one line; a change to the loader's
    // wording has to be made here too.
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(ui.world.ObjectCount(), before);
  }
}

TEST_F(AuthoredScreen, AuthoredAmountsAreHeldToTheUnitRangeLikeSetOnes) {
  struct Case {
    float authored;
    float held;
  };
  // One value above the range, one below and one inside: 1.5 is held at 1, -0.5 at 0, and 0.6
  // passes unchanged.
  for (Case c : {Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}, Case{0.6f, 0.6f}}) {
    SCOPED_TRACE(c.authored);
    // Goes through Json so that the number is written in valid JSON form. A float such as 0.6f may
    // print with extra digits, which the float comparisons below tolerate.
    std::string n = Json(c.authored).dump();
    // Image and Slider share one object, so a single build tests both fields with the same number.
    GameObject* root = Build(R"({"name": "R", "components": [{"type": "Image", "fillAmount": )" +
                             n + R"(}, {"type": "Slider", "value": )" + n + "}]}");
    ASSERT_NE(root, nullptr);
    // Read straight after the build, with no frame run, so the limit must already hold by then and
    // cannot depend on a later update.
    EXPECT_FLOAT_EQ(root->GetComponent<Image>()->FillAmount(), c.held);
    EXPECT_FLOAT_EQ(root->GetComponent<Slider>()->Value(), c.held);
  }
}

}  // namespace
