/*
 * Builds a small demo panel with a tap button, a count label and a volume slider, and joins them
 * through one component on the panel. BuildSamplePanel creates the objects from the canvas down,
 * then gives TapCounter handles to the widgets and to an audio source. From there control runs
 * through events: a click raises the count, rewrites the label and plays a sound and a haptic, and
 * a slider change sets the source's volume.
 */
#include "app/SamplePanel.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthSounds.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kPanelColor{0.12f, 0.14f, 0.22f, 1.0f};
constexpr Color kButtonColor{0.96f, 0.55f, 0.15f, 1.0f};
constexpr Color kTrackColor{0.3f, 0.32f, 0.4f, 1.0f};
constexpr Color kFillColor{0.25f, 0.66f, 0.96f, 1.0f};

// Creates a child of `parent`, which must not be null, and places it in the parent's rect. The
// canvas has no parent and is created directly.
GameObject* Element(engine::World& world, const char* name, GameObject* parent, Vector2 anchor,
                    Vector2 position, Vector2 size) {
  GameObject* object = world.CreateObject(name, &parent->GetTransform());
  object->AddComponent<engine::ui::RectTransform>()->Place(anchor, position, size);
  return object;
}

engine::ui::Image* AddImage(GameObject* object, Color color) {
  auto* image = object->AddComponent<engine::ui::Image>();
  image->color = color;
  return image;
}

engine::ui::Text* AddText(GameObject* object, std::string text, float size) {
  auto* label = object->AddComponent<engine::ui::Text>();
  label->text = std::move(text);
  label->fontSize = size;
  // Keeps text out of pointer hits, so a caption lying over a button does not take the tap meant
  // for it.
  label->raycastTarget = false;
  return label;
}

// Counts the button's clicks into the label and sounds each one.
class TapCounter final : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> label;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Slider> volume;
  engine::Handle<engine::AudioSource> speaker;

  void OnEnable() override {
    // An unset handle is skipped without a message, so a widget's events reach the counter only if
    // its field is filled when this runs.
    if (button) button->OnClick.Add(this, &TapCounter::Count);
    if (volume) volume->OnValueChanged.Add(this, &TapCounter::SetVolume);
  }
  // Takes off the same object and method pairs that OnEnable added, so a disabled counter gets no
  // events and enabling it again begins without old subscriptions.
  void OnDisable() override {
    if (button) button->OnClick.Remove(this, &TapCounter::Count);
    if (volume) volume->OnValueChanged.Remove(this, &TapCounter::SetVolume);
  }

 private:
  // Uses `label` and `speaker` without testing them, unlike the handles in OnEnable, so both must
  // be set before the first click.
  void Count() {
    ++_taps;
    label->text = "Taps: " + std::to_string(_taps);
    engine::Log::Info("Sample", "taps " + std::to_string(_taps));
    speaker->PlayOneShot(_click);
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
  }
  void SetVolume(float value) { speaker->SetVolume(value); }

  int _taps = 0;
  // Made once with the component and reused for each tap, so a click does not synthesize the sound
  // again.
  engine::AudioClipRef _click = engine::MakeSound(engine::SynthSound::Click);
};

}  // namespace

void BuildSamplePanel(engine::World& world) {
  GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();

  // A strip below the runner, clear of the bottom edge where the road shows.
  GameObject* panel = Element(world, "Panel", canvas, {0.5f, 1.0f}, {0, -290}, {1000, 320});
  AddImage(panel, kPanelColor);

  GameObject* labelObject = Element(world, "Label", panel, {0.25f, 0.0f}, {0, 70}, {440, 100});
  engine::ui::Text* label = AddText(labelObject, "Taps: 0", 64.0f);

  GameObject* buttonObject = Element(world, "Button", panel, {0.72f, 0.0f}, {0, 75}, {420, 110});
  AddImage(buttonObject, kButtonColor);
  auto* button = buttonObject->AddComponent<engine::ui::Button>();
  GameObject* caption = world.CreateObject("Caption", &buttonObject->GetTransform());
  AddText(caption, "TAP", 64.0f)->color = Color::Black();

  GameObject* sliderObject = Element(world, "Slider", panel, {0.5f, 1.0f}, {0, -60}, {900, 40});
  AddImage(sliderObject, kTrackColor);
  auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
  GameObject* fill = world.CreateObject("Fill", &sliderObject->GetTransform());
  auto* fillRect = fill->AddComponent<engine::ui::RectTransform>();
  // The anchors span the track's full height but no width, and a zero sizeDelta adds nothing, so
  // the fill starts as an empty bar at the left edge until the slider that is given this rect
  // sizes it.
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {0, 1};
  fillRect->sizeDelta = {0, 0};
  AddImage(fill, kFillColor)->raycastTarget = false;
  slider->fillRect = fillRect;
  // Sets the start value without raising OnValueChanged, so SetVolume does not hear of it; the
  // last line of this function passes the same 0.5 to the speaker by hand.
  slider->SetValueWithoutNotify(0.5f);

  auto* counter = panel->AddComponent<TapCounter>();
  counter->label = label;
  counter->button = button;
  counter->volume = slider;
  // The source sits on the panel beside the counter, and must exist before its volume can be
  // matched to the slider.
  counter->speaker = panel->AddComponent<engine::AudioSource>();
  counter->speaker->SetVolume(slider->Value());
}

}  // namespace app
