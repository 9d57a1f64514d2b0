#pragma once
// A floating text or number that pops up at a world position, rises and fades, then goes back to
// its pool. Shown through a TextMesh on its own object (added when the template has none). A
// FloatingNumberPool spawns copies of one template and reuses the finished ones, so a running
// level spawns hit words without building objects.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/core/Blueprint.h"

namespace TolvekCore::Essential {

class FloatingNumber : public engine::Component {
 public:
  float lifetime = 0.8f;       // seconds on screen
  float riseDistance = 1.5f;   // world units risen over the lifetime
  float characterSize = 0.6f;  // the text's world height
  engine::Color numberColor = engine::Color::White();
  bool enableNumber = true;
  bool enableLeftText = false;
  std::string leftText;  // shown before the number; a spawn with a text of its own replaces it

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("lifetime", lifetime);
    v("riseDistance", riseDistance);
    v("characterSize", characterSize);
    v("numberColor", numberColor);
    v("enableNumber", enableNumber);
    v("enableLeftText", enableLeftText);
    v("leftText", leftText);
  }

  // What this spawn shows besides; set by the spawner before the first frame.
  engine::Color leftTextColor = engine::Color::White();
  bool customLeftColor = false;  // the left text takes leftTextColor, else numberColor
  float number = 0.0f;

  void SetLeftText(std::string text);
  void SetLeftTextColor(engine::Color color);
  void SetNumber(float value);
  // The text shown: the left text, the number, or both with a space between.
  std::string ShownText() const;
  float Age() const { return _age; }

  void Awake() override;
  void Update() override;

 private:
  friend class FloatingNumberPool;
  void Begin(engine::Vector3 position);
  // The text and look after a change; only the fade moves from frame to frame.
  void Refresh();
  void RefreshColor();

  engine::Handle<engine::TextMesh> _text;
  engine::Vector3 _start;
  float _age = 0.0f;
  bool _authoredEnableNumber = true;
  bool _authoredEnableLeftText = false;
  std::string _authoredLeftText;
};

class FloatingNumberPool {
 public:
  explicit FloatingNumberPool(const Blueprint* source = nullptr) : _source(source) {}

  // A number from the template at `position` (null without a template), showing nothing yet.
  FloatingNumber* Spawn(engine::Vector3 position);
  FloatingNumber* Spawn(engine::Vector3 position, float number);
  FloatingNumber* Spawn(engine::Vector3 position, std::string leftText);

  int InstanceCount() const { return static_cast<int>(_instances.size()); }

 private:
  const Blueprint* _source;
  std::vector<engine::Handle<FloatingNumber>> _instances;
};

// A number as the default format writes it: 12, 1.5, -3.25.
std::string FormatNumber(float value);

}  // namespace TolvekCore::Essential
