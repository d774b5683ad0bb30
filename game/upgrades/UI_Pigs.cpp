/*
 * Keeps a column of counting widgets and turns each into a thrown piggy bank when it is released.
 * Collected gold enters through UI_Pigs::AddCoin, which hands it to the listed widgets; RemovePig
 * takes a widget off the list, slides it out and schedules a bank with its rounded count. The
 * totals for the run's report sit on the UI_Pigs singleton, where both the widgets and ThrowPig
 * add to them.
 */
#include "game/upgrades/UI_Pigs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/common/Tools.h"
#include "game/content/ContentSprites.h"
#include "game/content/ItemData.h"
#include "game/content/PM.h"
#include "game/content/PM_Info.h"
#include "game/persistence/LevelStatsData.h"
#include "game/upgrades/Pig.h"
#include "game/upgrades/UpgradeHits.h"

namespace {

const PM_Info* Catalog() {
  const PM* pm = PM::Instance();
  return pm ? pm->Data : nullptr;
}

af::Vec3 AimDirection() {
  const Aim_Controller* aim = Aim_Controller::Instance();
  // Straight down when there is no aim controller; z is dropped to keep the throw in the plane of
  // the shaft.
  af::Vec3 d = aim ? aim->GetDirectionR() : af::Vec3(0.0f, -1.0f, 0.0f);
  d.z = 0.0f;
  return d;
}

Pig* ThrowPig(const af::TemplateRef& prefab, int coinCount, int level) {
  if (prefab.empty()) return nullptr;
  af::GameObject* go = af::Instantiate(prefab.name, nullptr, UpgradeHits::CharacterPosition());
  Pig* pig = go ? go->GetComponent<Pig>() : nullptr;
  if (!pig) return nullptr;
  pig->Init(AimDirection(), coinCount, level);
  // Counted only once a bank really exists, so failed spawns don't show in the report.
  if (UI_Pigs* pigs = UI_Pigs::Instance()) pigs->banksThrown += 1;
  return pig;
}

}  // namespace

void UI_Pig::Show(int lvl, int orderNum) {
  level = lvl;
  coinCount = 0.0f;
  // This delays the later throw, not the slide-in: the third widget's bank leaves 0.6 s after its
  // release.
  delay = 0.3f * static_cast<float>(orderNum);
  if (_coinText) _coinText->text = Tools::FormatN0(0.0);
  if (const PM_Info* c = Catalog())
    if (const ItemData* d = c->GetItemData(ItemID::pig); d && _IconImage)
      _IconImage->sprite = ContentSprite(d->iconSprites, level);
  StartRoutine(SlideIn());
}

af::Routine UI_Pig::SlideIn() {
  co_await af::Animate(kSlideSeconds, [this](float t) {
    if (_bodyRT) _bodyRT->anchoredPosition.x = kSlide * (1.0f - t);
  });
}

void UI_Pig::AddCoin(int amount) {
  // Each level doubles the reward: at level 2 without a bonus, 3 gold adds 4 * 0.5 * 3 = 6, while
  // at level 0 one gold adds only 0.5, hence the float count.
  const float add = std::pow(2.0f, static_cast<float>(level)) *
                    (1.0f + UpgradeHits::Stats().bonusPigReward) * 0.5f *
                    static_cast<float>(amount);
  coinCount += add;
  if (UI_Pigs* pigs = UI_Pigs::Instance()) pigs->coinsCounted += add;
  if (_coinText) _coinText->text = Tools::FormatN0(static_cast<float>(Coins()));
}

int UI_Pig::Coins() const {
  // A hair below a whole number is that number (sums of halves drift in float).
  return static_cast<int>(std::ceil(coinCount - 1e-4f));
}

void UI_Pig::Hide() {
  // A slide-in still under way would otherwise fight the slide-out over the same position.
  StopAllRoutines();
  StartRoutine(SlideOut());
}

af::Routine UI_Pig::SlideOut() {
  // Starts from where the body stands: halfway in, t begins at 0.5 and the rest takes 0.15 s.
  float t = _bodyRT ? std::clamp(_bodyRT->anchoredPosition.x / kSlide, 0.0f, 1.0f) : 0.0f;
  for (;;) {
    t = std::min(1.0f, t + af::Time::deltaTime() / kSlideSeconds);
    if (_bodyRT) _bodyRT->anchoredPosition.x = kSlide * t;
    if (t >= 1.0f) break;
    co_await af::NextFrame();
  }
  af::Destroy(&gameObject());
}

UI_Pig* UI_Pigs::AddPig(int level) {
  const PM_Info* c = Catalog();
  if (!c || c->UI_PigPrefab().empty()) return nullptr;
  af::GameObject* go = af::Instantiate(c->UI_PigPrefab().name, &transform());
  UI_Pig* pig = go ? go->GetComponent<UI_Pig>() : nullptr;
  if (!pig) return nullptr;
  const int order = static_cast<int>(pigs.size());
  // Rows stack downwards, so with the default height the third widget sits at -260.
  af::RectTransform::Of(*go).anchoredPosition = {0.0f, -rowHeight * static_cast<float>(order)};
  pig->Show(level, order);
  pigs.push_back(pig);
  return pig;
}

void UI_Pigs::RemovePig(UI_Pig* uI_Pig) {
  if (!uI_Pig) return;
  // Once off the list the widget receives no more gold, so the count handed to the bank matches
  // the one it shows while leaving.
  std::erase(pigs, uI_Pig);
  uI_Pig->Hide();
  CreatePig(uI_Pig->Coins(), uI_Pig->level, uI_Pig->delay);
}

void UI_Pigs::ReleaseAll(std::vector<af::Ref<UI_Pig>>& list) {
  // Widgets no longer in the column were released earlier and are skipped, so none throws two
  // banks. RemovePig erases from pigs, not from the list being walked here.
  for (af::Ref<UI_Pig>& r : list)
    if (UI_Pig* p = r.get(); p && std::find(pigs.begin(), pigs.end(), p) != pigs.end())
      RemovePig(p);
  list.clear();
}

void UI_Pigs::CreatePig(int coinCount, int level, float delay) {
  // Runs on the column because the widget destroys itself after its 0.3 s slide, which may be
  // sooner than the delay ends.
  StartRoutine(CreatePigRoutine(coinCount, level, delay));
}

af::Routine UI_Pigs::CreatePigRoutine(int coinCount, int level, float delay) {
  if (delay > 0.0f) co_await af::WaitSeconds(delay);
  // The aim and the character's position are read after the wait, so the bank follows the aim at
  // the throw, not at the release.
  if (const PM_Info* c = Catalog()) ThrowPig(c->pigPrefab(), coinCount, level);
}

Pig* UI_Pigs::CreateUltimatePig() {
  const PM_Info* c = Catalog();
  // Needs no widget or delay: a fixed 300 coins at level 3.
  return c ? ThrowPig(c->ultimatePigPrefab(), 300, 3) : nullptr;
}

void UI_Pigs::AddCoin(int amount) {
  for (UI_Pig* p : pigs)
    if (p) p->AddCoin(amount);
}
