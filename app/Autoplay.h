#pragma once
// The bot of `swerveshot sim --autoplay`: it plays each level with one finger, as a good player
// would, by adding finger events to the frame's input, the same frame-stamped events an input
// script gives, so the game sees nothing but a player's touches.
//
// It presses when a level waits for its first touch, keeps the finger down and drags it to steer:
// each frame it scores every lane position across the road by what lies ahead there, as the
// player sees it now (a door's number as it reads, not what shooting will make of it), and drags
// towards the best. Ahead of a pair of doors the lane of the door that pays more scores, the other
// counts against; gaps, obstacles and standing towers count against; pickups that pay, stars,
// power cards, tape stacks, the collector door and ramps count for; what is near weighs more than
// what is far. A finger dragged to the screen's edge is lifted and put down again in the middle.
// Outside play it lifts the finger.
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace app {

class Autoplay {
 public:
  // Appends this frame's finger events (frame `frame`) to `events`.
  void AddInput(engine::World& world, int64_t frame, std::vector<engine::InputEvent>& events);

  // Where the finger presses to start or re-grab, in pixels of the logical screen.
  static engine::Vector2 PressPoint(engine::Vector2Int screen);

 private:
  enum class Kind {
    Door,
    StarDoor,
    Pickup,
    PowerCard,
    Stack,
    CollectorDoor,
    Obstacle,
    Gap,
    Ramp,
    Tower
  };
  struct Thing {
    Kind kind;
    engine::Handle<engine::Component> component;
    engine::Handle<engine::GameObject> shape;   // its colliders are where the runner meets it
    engine::Handle<engine::Component> partner;  // the other door of a pair
  };
  // A stretch of road ahead and what reaching it there is worth.
  struct Span {
    float minX, maxX;
    float weight;
    bool hazard;
  };

  void Scan(engine::GameObject& level);
  // Half the runner's width, from its own colliders.
  void MeasureRunner(const engine::GameObject& runner);
  void Add(Kind kind, engine::Component& component, engine::GameObject* shape);
  // Worth of the thing as it reads now (0: ignore it).
  static float Worth(const Thing& thing, float distance);
  // The lane position, in the steering's own coordinate, the runner should make for.
  float ChooseLane(float current, float offset, float playerZ, float left, float right);
  void Press(engine::Vector2 at, int64_t frame, std::vector<engine::InputEvent>& events);
  void Release(int64_t frame, std::vector<engine::InputEvent>& events);

  engine::Handle<engine::GameObject> _level;
  std::vector<Thing> _things;
  std::vector<Span> _spans;
  std::vector<engine::Collider*> _colliders;
  float _halfWidth = 0.4f;
  bool _down = false;
  engine::Vector2 _finger;
};

}  // namespace app
