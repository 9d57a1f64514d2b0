/*
 * Takes floating texts through a cycle of spawn, rise, fade and reuse. The pool picks an inactive
 * instance or builds one from its template, activates it and calls Begin, which restores the
 * authored text settings; setters then change them for that spawn and rebuild the text. Update
 * deactivates the object at the end of its life, and that inactive state is what lets the pool
 * take it again.
 */
#include "game/util/FloatingNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace TolvekCore::Essential {

std::string FormatNumber(float value) {
  char text[32];
  // Whole values below a billion keep all their digits: 12345678 would print as 1.234568e+07 in
  // the other branch.
  if (std::nearbyint(value) == value && std::fabs(value) < 1e9f) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  } else {
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  }
  return text;
}

void FloatingNumber::Awake() {
  _text = GetComponent<engine::TextMesh>();
  if (!_text) _text = GetGameObject().AddComponent<engine::TextMesh>();
  // The setters overwrite the public fields, so these copies are what Begin restores for the next
  // spawn.
  _authoredEnableNumber = enableNumber;
  _authoredEnableLeftText = enableLeftText;
  _authoredLeftText = leftText;
}

void FloatingNumber::SetLeftText(std::string text) {
  leftText = std::move(text);
  enableLeftText = true;
  Refresh();
}

void FloatingNumber::SetLeftTextColor(engine::Color color) {
  leftTextColor = color;
  customLeftColor = true;
  Refresh();
}

void FloatingNumber::SetNumber(float value) {
  number = value;
  enableNumber = true;
  Refresh();
}

std::string FloatingNumber::ShownText() const {
  std::string shown = enableLeftText ? leftText : std::string();
  if (enableNumber) {
    if (!shown.empty()) shown += ' ';
    shown += FormatNumber(number);
  }
  return shown;
}

void FloatingNumber::Begin(engine::Vector3 position) {
  _start = position;
  _age = 0.0f;
  // Without these resets a reused instance would show the text and colour choice of its last
  // spawn.
  leftText = _authoredLeftText;
  customLeftColor = false;
  enableNumber = _authoredEnableNumber;
  enableLeftText = _authoredEnableLeftText;
  GetTransform().SetPosition(position);
  Refresh();
}

void FloatingNumber::Refresh() {
  if (!_text) return;
  _text->text = ShownText();
  _text->characterSize = characterSize;
  RefreshColor();
}

void FloatingNumber::RefreshColor() {
  if (!_text) return;
  // The mesh has one colour, so a custom left colour tints the number beside it too.
  engine::Color color = customLeftColor && enableLeftText ? leftTextColor : numberColor;
  // Fades over the last third of its life.
  const float fade = std::clamp((lifetime - _age) / (lifetime / 3.0f), 0.0f, 1.0f);
  // With a lifetime of 0.8, an age of 0.7 leaves 0.375 of the colour's own alpha.
  color.a *= fade;
  _text->color = color;
}

void FloatingNumber::Update() {
  _age += engine::Time::DeltaTime();
  if (_age >= lifetime) {
    GetGameObject().SetActive(false);  // back to its pool
    return;
  }
  // The check above keeps t below 1 and keeps a zero lifetime away from this division.
  const float t = _age / lifetime;
  // The rise slows as it goes: at half the lifetime it has covered three quarters of the distance.
  GetTransform().SetPosition(
      _start + engine::Vector3(0.0f, riseDistance * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f));
  RefreshColor();
}

FloatingNumber* FloatingNumberPool::Spawn(engine::Vector3 position) {
  FloatingNumber* number = nullptr;
  for (const engine::Handle<FloatingNumber>& pooled : _instances) {
    if (pooled && !pooled->GetGameObject().ActiveSelf()) {
      number = pooled.Get();
      break;
    }
  }
  if (!number) {
    if (!_source || !*_source) return nullptr;
    engine::GameObject* object = _source->Instantiate(engine::World::Current());
    number = object ? object->GetComponent<FloatingNumber>() : nullptr;
    if (!number) return nullptr;
    // Handles whose objects are gone are dropped only when the pool grows; the search above just
    // skips them.
    _instances.erase(std::remove_if(_instances.begin(), _instances.end(),
                                    [](const engine::Handle<FloatingNumber>& h) { return !h; }),
                     _instances.end());
    _instances.emplace_back(number);
  }
  number->GetGameObject().SetActive(true);
  number->Begin(position);
  return number;
}

FloatingNumber* FloatingNumberPool::Spawn(engine::Vector3 position, float value) {
  FloatingNumber* spawned = Spawn(position);
  // Must follow Spawn, whose Begin would otherwise undo the number settings.
  if (spawned) spawned->SetNumber(value);
  return spawned;
}

FloatingNumber* FloatingNumberPool::Spawn(engine::Vector3 position, std::string text) {
  FloatingNumber* spawned = Spawn(position);
  if (spawned) {
    // Turned off before SetLeftText rebuilds the text, so no number follows the word; the next
    // Begin restores the authored choice.
    spawned->enableNumber = false;
    spawned->SetLeftText(std::move(text));
  }
  return spawned;
}

}  // namespace TolvekCore::Essential
