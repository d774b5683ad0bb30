/*
 * Colours the backdrop from the level's theme and fades it, all through material properties. Init
 * has to run first, since SetGradient and UpdateInfo do nothing until inited is set. Show and Hide
 * run one coroutine in opposite directions on the shared t.
 */
#include "game/world/SceneBackground.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "game/content/LevelThemeInfo.h"
#include "game/world/LevelController.h"

void SceneBackground::Init() {
  inited = true;
  SetGradient();
  if (material) material->SetFloat("_opacity", 1.0f);
}

void SceneBackground::SetGradient() {
  if (!inited || !material) return;
  LevelController* level = LevelController::Instance();
  const LevelThemeInfo* theme = level ? level->levelThemeInfo : nullptr;
  if (!theme || theme->backgroundColors.empty()) return;
  const auto& colors = theme->backgroundColors;
  gradientTex =
      std::make_shared<af::Texture>(static_cast<int>(colors.size()), 1, af::FilterMode::Bilinear);
  for (size_t i = 0; i < colors.size(); ++i)
    gradientTex->SetPixel(static_cast<int>(i), 0, colors[i]);
  gradientTex->Apply();
  material->SetTexture("_GradientTexture", gradientTex);
  material->SetFloat("_progress", 0.0f);
}

void SceneBackground::UpdateInfo(float progress) {
  if (!inited || !material) return;
  material->SetFloat("_progress", progress);
}

void SceneBackground::Show() {
  // Two running fades would pull t in opposite directions, so the old one is stopped; the new one
  // goes on from the t it left.
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(1.0f));
}

void SceneBackground::Hide() {
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(-1.0f));
}

af::Routine SceneBackground::Fade(float direction) {
  const float goal = direction > 0.0f ? 1.0f : 0.0f;
  while (t != goal) {
    // The clamp lands exactly on 0 or 1, which lets the loop's float comparison end. A frame of
    // 0.06 s moves t by 0.2.
    t = std::clamp(t + direction * af::Time::deltaTime() / 0.3f, 0.0f, 1.0f);
    if (material) material->SetFloat("_opacity", 1.0f - t);
    co_await af::NextFrame();
  }
}
