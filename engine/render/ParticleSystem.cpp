/*
 * Simulates short-lived particles on the CPU and draws each as a quad. Play and Stop switch
 * emission, Update passes the frame time to Simulate, and BuildGeometry reads the particles that
 * remain. Simulate ages the old particles before emitting, so new ones are first drawn at age 0.
 * Particles live in world or local space as main.worldSpace says, and EmitOne and BuildGeometry
 * must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/time/Clock.h"

namespace af {

namespace {
// A white dot with a soft edge, made once.
const TexturePtr& DotTexture() {
  static TexturePtr t = [] {
    auto tex = std::make_shared<Texture>(32, 32);
    tex->name = "particle-dot";
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float dx = (x + 0.5f - 16) / 16, dy = (y + 0.5f - 16) / 16;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Solid out to two thirds of the radius, then fading to nothing at the rim: d = 0.8 gives
        // alpha 0.6.
        const float a = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
        tex->SetPixel(x, y, {1, 1, 1, a});
      }
    return tex;
  }();
  return t;
}
}  // namespace

void ParticleSystem::Awake() {
  // Own generator: effects must not shift the game's random sequence.
  rng_.Seed(0x9E3779B97F4A7C15ull ^ creationIndex());
  if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Clock, carry and burst restart only from a stopped state, so calling Play again while playing
  // adds no second burst.
  if (!playing_) {
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    if (emission.burstCount > 0) Emit(emission.burstCount);
  }
  playing_ = emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  // Without clear, live particles still age and move in Simulate until they expire.
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not queued for later.
  for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  const float angle0 = (shape.direction + transform().eulerAngles().z) * 0.017453292f;
  // The spread is the full angle: 30 means up to 15 degrees to either side.
  const float angle = angle0 + (rng_.Value() - 0.5f) * shape.spread * 0.017453292f;
  // The square root spreads points evenly over the disc: a quarter of them fall within half the
  // radius, which holds a quarter of the area.
  const float r = shape.radius * std::sqrt(rng_.Value());
  const float pa = rng_.Value() * 6.2831853f;
  Vec2 pos{r * std::cos(pa), r * std::sin(pa)};
  if (main.worldSpace) {
    const Vec3 p = transform().position();
    pos += Vec2(p.x, p.y);
  }
  const float speed = rng_.Range(main.startSpeed.min, main.startSpeed.max);
  Particle p;
  p.position = pos;
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.age = 0.0f;
  // BuildGeometry divides by the lifetime, so it must stay above zero.
  p.lifetime = std::max(rng_.Range(main.startLifetime.min, main.startLifetime.max), 1e-3f);
  p.size = rng_.Range(main.startSize.min, main.startSize.max);
  p.color = main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  const float g = -9.81f * main.gravityModifier;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that one is still updated this step.
      // Order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y += g * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (emitting_) {
    cycleTime_ += dt;
    if (cycleTime_ >= main.duration) {
      if (main.loop) {
        // Keeps the overshoot so cycles don't drift: 2.03 s into a 2 s cycle becomes 0.03.
        cycleTime_ = std::fmod(cycleTime_, std::max(main.duration, 1e-3f));
        if (emission.burstCount > 0) Emit(emission.burstCount);
      } else {
        emitting_ = false;
      }
    }
    if (emitting_) {
      emitCarry_ += emission.rateOverTime * dt;
      const int n = static_cast<int>(emitCarry_);
      // The fraction carries over: rate 30 at dt 0.02 adds 0.6, emitting none, then reaches 1.2,
      // emitting one and keeping 0.2.
      emitCarry_ -= n;
      Emit(n);
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildGeometry(GeometryBuilder& out) {
  if (particles_.empty()) return;
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : DotTexture().get();
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (sprite && sprite->texture) {
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // Pixels to 0..1: x 64 and width 32 in a texture 256 wide give u 0.25 to 0.375.
    uvMin = {sprite->rect.x / tw, sprite->rect.y / th};
    uvMax = {(sprite->rect.x + sprite->rect.width) / tw,
             (sprite->rect.y + sprite->rect.height) / th};
  }
  const Affine2 m =
      main.worldSpace ? Affine2{} : Affine2::FromMatrix(transform().localToWorldMatrix());
  out.mainTexture = tex;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float half = 0.5f * p.size * (1.0f + (sizeOverLifetimeEnd - 1.0f) * t);
    const Color over = Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    const Color c{p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
    // Only the centre goes through the transform, so quads stay upright and keep their size when
    // the object turns or scales.
    const Vec2 q = m.Apply(p.position);
    const Vec2 corners[4] = {q + Vec2(-half, -half), q + Vec2(half, -half), q + Vec2(half, half),
                             q + Vec2(-half, half)};
    out.AddQuad(corners, c, uvMin, uvMax);
  }
}

}  // namespace af
