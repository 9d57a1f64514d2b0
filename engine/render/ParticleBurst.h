#pragma once
// Bursts of particles from the object's position: each flies off in a random direction at
// `speed`, falls under `gravity`, and fades from `startColor` to `endColor` over its `lifetime`.
// Storage is fixed when the component wakes, so bursts never allocate.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteComponent.h"
#include "engine/time/Random.h"

namespace engine {

class ParticleBurst final : public SpriteComponent {
 public:
  int count = 20;  // particles a Play() emits
  float lifetime = 0.6f;
  float speed = 4.0f;
  float size = 0.25f;
  Color startColor = Color::White();
  Color endColor = Color::Clear();
  float gravity = -9.81f;  // along y, units per second squared
  int maxParticles = 256;
  bool playOnEnable = false;
  uint64_t seed = 1;  // the burst's own generator, so effects never shift the game's random numbers

  void Play() { Emit(count); }
  // Emits at most what free storage allows.
  void Emit(int particles);
  void Clear() { _particles.clear(); }
  size_t AliveCount() const { return _particles.size(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void EmitSprites(SpriteBatch& batch, const CameraView& camera) override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
  };
  std::vector<Particle> _particles;
  Random _random;
};

}  // namespace engine
