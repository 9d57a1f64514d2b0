#pragma once
// Bursts of particles from the object's position: each flies off in a random direction at
// `speed`, falls under `gravity`, and fades from `startColor` to `endColor` over its `lifetime`.
// With an `emissionRate` a Play() keeps emitting that many a second until Stop(). Storage is
// fixed when the component wakes, so bursts never allocate.
#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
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
  float emissionRate = 0.0f;  // particles a second after a Play(), until Stop(); 0 for none

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("count", count);
    v("lifetime", lifetime);
    v("speed", speed);
    v("size", size);
    v("startColor", startColor);
    v("endColor", endColor);
    v("gravity", gravity);
    v("maxParticles", maxParticles);
    v("playOnEnable", playOnEnable);
    v("seed", seed);
    v("emissionRate", emissionRate);
    v("sortingOrder", sortingOrder);
    if constexpr (std::is_same_v<Visitor, FieldReader>) CheckAuthoredValues();
  }

  // Emits a burst of `count` and starts the steady emission, if any.
  void Play();
  // Ends the steady emission; live particles fly on unless `clear` removes them too.
  void Stop(bool clear = false);
  bool IsEmitting() const { return _emitting; }
  // Emits at most what free storage allows.
  void Emit(int particles);
  void Clear() { _particles.clear(); }
  static constexpr int kMaxParticles = 100000;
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
  void CheckAuthoredValues() const;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _owed = 0.0f;  // fraction of a particle the steady emission has not emitted yet
  Random _random;
};

}  // namespace engine
