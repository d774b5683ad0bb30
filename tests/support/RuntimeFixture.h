#pragma once
// A fresh runtime with one scene, stepped frame by frame at a fixed frame time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"

namespace af::test {

class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt = std::make_unique<Runtime>(1234);
    scene = &rt->CreateScene("Test", 0);
  }
  void TearDown() override { rt.reset(); }

  // Runs `n` frames of 1/fps seconds each.
  void Step(int n = 1, float fps = 60.0f) {
    for (int i = 0; i < n; ++i) rt->Frame(1.0f / fps);
  }
  GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return scene->CreateGameObject(name, parent);
  }

  std::unique_ptr<Runtime> rt;
  Scene* scene = nullptr;
};

}  // namespace af::test
