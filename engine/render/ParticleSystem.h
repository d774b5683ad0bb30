#pragma once
// CPU particles: a burst or a stream of short-lived quads with lifetime, speed, gravity,
// size and colour over their life. They simulate in Update, so they also run headless.
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace af {

struct MinMax {
  float min = 1.0f, max = 1.0f;
};

class ParticleSystem : public Renderer {
 public:
  struct MainModule {
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = true;
    MinMax startLifetime{1.0f, 1.0f};
    MinMax startSpeed{2.0f, 2.0f};
    MinMax startSize{0.2f, 0.2f};
    Color startColor;
    float gravityModifier = 0.0f;  // 1 = 9.81 units/s^2 downwards
    int maxParticles = 500;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
  } main;
  struct EmissionModule {
    float rateOverTime = 10.0f;  // particles per second while playing
    int burstCount = 0;          // emitted at the start of each cycle
  } emission;
  struct ShapeModule {
    float radius = 0.0f;      // emitted from a disc of this radius
    float direction = 90.0f;  // degrees from +x, turned with the object
    float spread = 360.0f;    // degrees around `direction`
  } shape;
  Color colorOverLifetimeStart{1, 1, 1, 1};
  Color colorOverLifetimeEnd{1, 1, 1, 0};
  float sizeOverLifetimeEnd = 1.0f;  // size multiplier at the end of a life
  // Drawn for each particle; a soft round dot when null.
  SpritePtr sprite;

  void Play();
  // Stops emitting; living particles finish unless `clear`.
  void Stop(bool clear = false);
  void Emit(int count);
  void Clear() { particles_.clear(); }
  // True from Play until stopped, or, without looping, until the cycle ended and the last
  // particle died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Advances the simulation by dt seconds (Update calls it with the frame time).
  void Simulate(float dt);

  void Awake() override;
  void Update() override;
  void BuildGeometry(GeometryBuilder& out) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  void EmitOne();
  std::vector<Particle> particles_;
  Rng rng_{0};
  bool playing_ = false, emitting_ = false;
  float cycleTime_ = 0.0f, emitCarry_ = 0.0f;
};

}  // namespace af
