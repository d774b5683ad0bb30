/*
 * Puts a physics world on top of the test runtime and gives tests short helpers to build a scene,
 * run it and read what touched. Box() and Ball() make the objects, Listen() puts a Probe on one of
 * them, and Steps() runs the frames in which probes write their lines. All probes made by Listen()
 * share the fixture's one log, so the order of contacts across objects can be checked as well as
 * their number.
 */
#pragma once
// A runtime with a physics world, stepped at 50 frames per second (one fixed step a frame),
// and a probe component that writes the contacts its object receives into a shared log.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweptMover.h"
#include "tests/support/RuntimeFixture.h"

namespace af::test {

struct ContactLog {
  std::vector<std::string> lines;
  int Count(const std::string& s) const {
    int n = 0;
    for (const auto& l : lines) n += l == s;
    return n;
  }
  // Gives the first match, or -1 if there is none, so check the result before using it as an
  // index.
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class Probe : public Component {
 public:
  explicit Probe(ContactLog* log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override {
    log_->lines.push_back(gameObject().name + " enter " + other.gameObject().name);
    // The line is written before the hook runs, so it is logged even when the hook destroys
    // objects. The hook is optional, and calling an empty std::function would throw.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    log_->lines.push_back(gameObject().name + " exit " + other.gameObject().name);
  }
  void OnCollisionEnter(const Collision& c) override {
    log_->lines.push_back(gameObject().name + " hit " + c.gameObject().name);
    // A later hit overwrites this, so only the most recent collision can be inspected.
    last = c;
  }
  std::function<void(Collider&)> onEnter;
  Collision last;

 private:
  ContactLog* log_;
};

class PhysicsFixture : public RuntimeFixture {
 protected:
  static constexpr float kFps = 50.0f;  // one fixed step of 0.02 s per frame

  void SetUp() override {
    RuntimeFixture::SetUp();
    world = std::make_unique<PhysicsWorld>(*rt);
  }
  void TearDown() override {
    // The world was built on the runtime, so it has to go while the runtime still exists.
    world.reset();
    RuntimeFixture::TearDown();
  }
  void Steps(int n) { Step(n, kFps); }

  // No Rigidbody is added, so the box is a static collider that other objects run into.
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size, int layer = 0,
                  bool trigger = false) {
    GameObject* go = Make(name);
    go->layer = layer;
    go->transform().localPosition = Vec3(pos, 0.0f);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = Vec3(size, 1.0f);
    c->isTrigger = trigger;
    return go;
  }
  GameObject* Ball(const std::string& name, Vec2 pos, float radius, bool dynamic = true,
                   int layer = 0) {
    rt->BeginConstruction();  // collider and body join together
    GameObject* go = Make(name);
    go->layer = layer;
    go->transform().localPosition = Vec3(pos, 0.0f);
    go->AddComponent<SphereCollider>()->radius = radius;
    // Without a body the ball is static, like the objects from Box().
    if (dynamic) go->AddComponent<Rigidbody>();
    rt->EndConstruction();
    return go;
  }
  Probe* Listen(GameObject* go) { return go->AddComponent<Probe>(&log); }
  static std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name);
    return out;
  }

  std::unique_ptr<PhysicsWorld> world;
  ContactLog log;
};

}  // namespace af::test
