#include "game/feedback/DamageText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Clock.h"
#include "game/common/Tools.h"
#include "game/content/PM.h"

namespace {
DamageNumbers* gPool = nullptr;
}

DamageText* DamageText::Show(af::Vec3 at, float damage, DamageType damageType) {
  const PM* pm = PM::Instance();
  if (!pm || !pm->Data || pm->Data->damageText().empty()) return nullptr;
  if (!af::Runtime::TryCurrent() || !af::Runtime::TryCurrent()->activeScene()) return nullptr;
  DamageNumbers& pool = DamageNumbers::Current();
  DamageText* d = pool.Take(pm->Data->damageText().name, at);
  if (!d) return nullptr;
  d->SetInfo({at.x, at.y}, damage, damageType);
  d->start_ = d->transform().localPosition;
  d->baseAlpha_ = d->damageText ? d->damageText->color.a : 1.0f;
  return d;
}

void DamageText::SetInfo(af::Vec2 pos, float damage, DamageType damageType) {
  transform().SetPosition(af::Vec3(pos.x, pos.y, 0.0f));
  if (!damageText) return;
  // A shown-again number starts from the template's size, not a critical hit's.
  if (authoredSize_ < 0.0f) authoredSize_ = damageText->characterSize;
  damageText->characterSize = authoredSize_;
  std::string number = "-";  // appended, not "-" + s: gcc 12 warns falsely on that
  number += Tools::FormatF0(damage);
  switch (damageType) {
    case DamageType::usual:
      damageText->text = number;
      damageText->color = kUsualColor;
      break;
    case DamageType::critical:
      damageText->text = number + "!";
      damageText->characterSize *= kCriticalSizeFactor;
      damageText->color = kRedColor;
      break;
    case DamageType::fromEnemy:
      damageText->text = number;
      damageText->color = kRedColor;
      break;
    case DamageType::blocked:
      damageText->text = "blocked";
      damageText->color = kBlockedColor;
      break;
    case DamageType::subDamage:
      damageText->text = number;
      damageText->color = kWhite;
      break;
    case DamageType::miss:
      damageText->text = "MISS";
      damageText->color = kWhite;
      break;
  }
}

void DamageText::Destroy() {
  // The pool takes an inactive number back at its next update.
  if (pooled_)
    gameObject().SetActive(false);
  else
    af::Destroy(&gameObject());
}

// ---- the pool -----------------------------------------------------------------------------

DamageNumbers& DamageNumbers::Current() {
  af::Scene* scene = af::Runtime::Current().activeScene();
  if (gPool && &gPool->gameObject().scene() == scene && !gPool->gameObject().destroyMarked())
    return *gPool;
  af::GameObject* go = scene->CreateGameObject("DamageNumbers");
  return *go->AddComponent<DamageNumbers>();
}

void DamageNumbers::Awake() {
  gPool = this;
  passesAtLastUpdate_ = af::Runtime::Current().startPasses();
}

void DamageNumbers::OnDestroy() {
  if (gPool == this) gPool = nullptr;
}

DamageText* DamageNumbers::Take(const std::string& templateName, af::Vec3 at) {
  DamageText* d = nullptr;
  while (!d && !free_.empty()) {
    d = free_.back().get();
    free_.pop_back();
  }
  if (d) {
    d->transform().SetPosition(at);
    // Drawn among equals where a new number would be.
    if (d->damageText) d->damageText->RenewCreationIndex();
    d->gameObject().SetActive(true);
  } else {
    af::GameObject* go = af::Instantiate(templateName, nullptr, at);
    d = go ? go->GetComponent<DamageText>() : nullptr;
    if (!d) {
      if (go) af::DestroyImmediate(go);
      return nullptr;
    }
  }
  d->pooled_ = true;
  d->t_ = 0.0f;
  d->shownInPass_ = af::Runtime::Current().startPasses();
  live_.emplace_back(d);
  return d;
}

void DamageNumbers::Release(DamageText* d) {
  d->gameObject().SetActive(false);
}

void DamageNumbers::Advance(DamageText& d) {
  // The steps of FloatAnimation::Play, for every number in one pass.
  const FloatAnimation& a = d.animation;
  const float dt = a.unscaledTime ? af::Time::unscaledDeltaTime() : af::Time::deltaTime();
  d.t_ = std::min(1.0f, d.t_ + dt / std::max(a.duration, 1e-4f));
  d.transform().localPosition = d.start_ + af::Vec3(0.0f, a.RiseAt(d.t_), 0.0f);
  if (d.damageText) d.damageText->color.a = d.baseAlpha_ * a.AlphaAt(d.t_);
}

void DamageNumbers::Update() {
  // A number of its own would start in the start pass after it was made and move from the
  // frame after that one: here, once it was made before the last update's passes.
  const uint64_t before = passesAtLastUpdate_;
  passesAtLastUpdate_ = af::Runtime::Current().startPasses();
  size_t keep = 0;
  for (size_t i = 0; i < live_.size(); ++i) {
    DamageText* d = live_[i].get();
    if (!d) continue;  // destroyed with its object
    if (d->gameObject().activeSelf() && d->shownInPass_ < before) {
      Advance(*d);
      // Its last step leaves it invisible (alpha 0): hidden now rather than drawn clear.
      if (d->t_ >= 1.0f) Release(d);
    }
    if (!d->gameObject().activeSelf()) {
      free_.push_back(live_[i]);
      continue;
    }
    if (keep != i) live_[keep] = std::move(live_[i]);
    ++keep;
  }
  live_.resize(keep);
}
