#include "game/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/content/JsonWrite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "game/backpack/GridController.h"
#include "game/backpack/Item.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/UI_Weapon.h"
#include "game/combat/UI_Weapons.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/currencies/UI_CoinManager.h"
#include "game/enemies/EnemyEgg.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/menus/ReportSections.h"
#include "game/menus/RunStats.h"
#include "game/menus/UI_LevelInfo.h"
#include "game/menus/UI_MainMenu.h"
#include "game/menus/UI_Menu_ChestReward.h"
#include "game/menus/UI_Menu_Weapons.h"
#include "game/menus/UI_Menu_Weapons_Item.h"
#include "game/menus/UI_Tab.h"
#include "game/menus/UI_WeaponChoose.h"
#include "game/menus/UI_Weapon_Info.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/UI_Card.h"
#include "game/progression/UI_CardMenu.h"
#include "game/scenes/UiMap.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/LevelController.h"
#include "game/world/LevelSummary.h"
#include "game/world/Rock.h"
#include "game/world/UI_LevelProgress.h"
#include "game/world/Unit.h"

using DataManagement::DataManager;
using DataManagement::PDM;

namespace autoplay {

namespace {

// Frames to let the screen settle: a new scene pops its panels in, a dropped item glides.
constexpr int kSceneSettle = 20;
constexpr int kAfterDrag = 12;
constexpr int kAfterTap = 20;
// While waiting, the screen is looked at every few frames.
constexpr int kBattleLook = 6;
// The part of the battle screen between the counters and the weapon strip.
constexpr float kBattleTop = 130.0f, kBattleBottom = 780.0f;
// How far from its centre a rock can touch the box under the anchor that stops its descent.
constexpr float kRockReach = 0.31f;
// Rocks this close in height count as one row.
constexpr float kRowHeight = 0.3f;

const PDM& Record() {
  return DataManager<PDM>::Data();
}

bool Inside(const UiElement& e, af::Vec2 p) {
  return p.x >= e.x && p.x <= e.x + e.w && p.y >= e.y && p.y <= e.y + e.h;
}

af::Vec2 Centre(const UiElement& e) {
  return {e.cx(), e.cy()};
}

float LiftPixels() {
  const af::Camera* cam = af::Camera::main();
  const float size = cam && cam->orthographicSize > 0.0f ? cam->orthographicSize : 7.0f;
  return 0.9f * 960.0f / (2.0f * size);
}

// Where a world point shows, in portrait pixels.
bool OnScreen(af::Vec3 world, af::Vec2& out) {
  const af::Camera* cam = af::Camera::main();
  if (!cam) return false;
  const af::Vec3 s = cam->WorldToScreenPoint(world);
  out = af::CanvasToPortrait(af::Screen::ScreenToCanvas({s.x, s.y}));
  return out.x >= 10.0f && out.x <= 530.0f && out.y >= kBattleTop && out.y <= kBattleBottom;
}

bool EnemyInView() {
  for (Unit* u : Aim_Controller::LivingEnemies()) {
    af::Vec2 p;
    if (OnScreen(u->transform().position(), p)) return true;
  }
  return false;
}

Piece PieceOf(const Item& item) {
  Piece p;
  const ItemData& d = *item.itemData;
  p.id = d.itemID;
  p.level = item.level;
  p.weapon = d.isWeapon;
  p.space = d.isSpace;
  p.maxLevel = item.IsItMaxLevel();
  p.width = d.shape.columns();
  p.height = d.shape.rows();
  p.shape.resize(static_cast<size_t>(p.width * p.height));
  for (int j = 0; j < p.height; ++j)
    for (int i = 0; i < p.width; ++i) p.shape[j * p.width + i] = d.shape(i, j);
  if (item.adressGridCell) p.anchor = item.adressGridCell->adress;
  return p;
}

BackpackView LookAtBackpack(const std::vector<UiElement>& ui) {
  BackpackView v;
  const GridController* grid = GridController::Instance();
  const NewItemsManager* nim = NewItemsManager::Instance();
  if (!grid || !nim) return v;
  v.width = grid->width;
  v.height = grid->height;
  v.locked.assign(static_cast<size_t>(v.width * v.height), true);
  for (const GridCell* c : grid->gridCells)
    if (v.Inside(c->adress)) v.locked[c->adress.y * v.width + c->adress.x] = c->isBlocked;
  for (const Item* i : grid->items)
    if (i->itemData && i->adressGridCell) v.placed.push_back(PieceOf(*i));
  for (const Item* i : nim->items)
    if (i->itemData) v.offers.push_back(PieceOf(*i));
  v.coins = Record().coins;
  v.rerollCost = nim->GetRerollCost();
  v.canReroll = FindUiElement(ui, "reroll") != nullptr;
  v.canStart = FindUiElement(ui, "start") != nullptr && grid->CanStartBattle();
  return v;
}

std::string Adress(GridAdress a) {
  return std::to_string(a.x) + "," + std::to_string(a.y);
}

// What changes when a move worked; the same picture twice means it did not.
std::string Fingerprint(const BackpackView& v) {
  std::string s;
  for (const Piece& p : v.placed)
    s += std::to_string(static_cast<int>(p.id)) + "." + std::to_string(p.level) + "@" +
         Adress(p.anchor) + ";";
  s += "|";
  for (const Piece& p : v.offers)
    s += std::to_string(static_cast<int>(p.id)) + "." + std::to_string(p.level) + ";";
  for (bool l : v.locked) s += l ? '#' : '.';
  return s + "|" + std::to_string(v.coins);
}

bool Owns(ItemID id) {
  if (const UI_Weapons* w = UI_Weapons::Instance())
    for (const UI_Weapon* slot : w->weapons)
      if (slot && slot->itemData && slot->itemData->itemID == id) return true;
  return false;
}

bool Packed(const std::vector<LevelResult::Packed>& packed, const char* id) {
  for (const auto& p : packed)
    if (p.id == id) return true;
  return false;
}

// A simple taste in cards: mend a hurt character, then more clips for the guns in the strip,
// then their damage, then what helps the packed upgrades.
int CardWorth(const CardInfo& c, const std::vector<LevelResult::Packed>& packed) {
  const Character_Controller* ch = Character_Controller::Instance();
  const float hp = ch && ch->MaxHP > 0.0f ? ch->currentHP / ch->MaxHP : 1.0f;
  int worth = 10;
  switch (c.cardID()) {
    case CardID::heal:
      worth = hp < 0.5f ? 120 : 20;
      break;
    case CardID::glockClipCount:
      worth = Owns(ItemID::glock) ? 90 : 5;
      break;
    case CardID::uziClipCount:
      worth = Owns(ItemID::uzi) ? 90 : 5;
      break;
    case CardID::shotgunClipCount:
      worth = Owns(ItemID::shotgun) ? 90 : 5;
      break;
    case CardID::machinegunClipCount:
      worth = Owns(ItemID::machinegun) ? 90 : 5;
      break;
    case CardID::bulletDamage:
      worth = 75;
      break;
    case CardID::glockDamage:
    case CardID::glock_throw_two_granade:
      worth = Owns(ItemID::glock) ? 70 : 5;
      break;
    case CardID::uziDamage:
    case CardID::uzi_chest_damage:
      worth = Owns(ItemID::uzi) ? 70 : 5;
      break;
    case CardID::shotgunDamage:
    case CardID::shotgun_pellet_count:
      worth = Owns(ItemID::shotgun) ? 70 : 5;
      break;
    case CardID::machinegunDamage:
    case CardID::machinegun_enemy_damage:
      worth = Owns(ItemID::machinegun) ? 70 : 5;
      break;
    case CardID::doubleShootChance:
      worth = 60;
      break;
    case CardID::grenadeSize:
    case CardID::grenadeDamage:
      worth = Packed(packed, "granade") ? 50 : 5;
      break;
    case CardID::drillSize:
    case CardID::drillDamage:
      worth = Packed(packed, "drill") ? 50 : 5;
      break;
    case CardID::axeRadius:
    case CardID::axeSpeed:
    case CardID::axeDamage:
      worth = Packed(packed, "axe") ? 50 : 5;
      break;
    case CardID::dagger_damage:
      worth = Packed(packed, "dagger") ? 50 : 5;
      break;
    case CardID::saw_speed:
    case CardID::saw_damage:
      worth = Packed(packed, "saw") ? 50 : 5;
      break;
    case CardID::dynamite_damage:
      worth = Packed(packed, "dynamite") ? 50 : 5;
      break;
    case CardID::space_1x1:
      worth = 40;
      break;
    default:
      break;
  }
  return worth + 3 * static_cast<int>(c.rarity());
}

PointerStep Step(int delay, af::PointerEventKind kind, af::Vec2 at, Unit* follow = nullptr) {
  PointerStep s;
  s.delay = delay;
  s.kind = kind;
  s.at = at;
  s.follow = follow;
  s.followed = follow != nullptr;
  return s;
}

}  // namespace

// ---- gestures ----------------------------------------------------------------------------

std::vector<PointerStep> DragPath(af::Vec2 from, af::Vec2 to, std::mt19937_64& rng) {
  std::vector<PointerStep> out;
  out.push_back(Step(1, af::PointerEventKind::Down, from));
  std::uniform_int_distribution<int> moves(14, 18);
  std::uniform_real_distribution<float> shake(-1.0f, 1.0f);
  const int n = moves(rng);
  // A drop barely off the press (an item moved up by the height it floats) still needs a
  // drag: the finger swings out and back, as a person lifting an item does.
  const bool detour = glm::length(to - from) < 40.0f;
  const af::Vec2 via = from + af::Vec2(from.x < 270.0f ? 50.0f : -50.0f, -40.0f);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float eased = t * t * (3.0f - 2.0f * t);
    af::Vec2 p = from + (to - from) * eased;
    if (detour) p += (via - from) * std::sin(t * 3.14159265f);
    out.push_back(Step(1, af::PointerEventKind::Move, p));
  }
  // A finger never rests quite still; the held item finishes its catch-up meanwhile.
  for (int i = 0; i < 4; ++i)
    out.push_back(Step(1, af::PointerEventKind::Move, to + af::Vec2(shake(rng), shake(rng))));
  out.push_back(Step(2, af::PointerEventKind::Up, to));
  return out;
}

af::Vec2 DropPoint(const UiElement& farCell, const UiElement& anchorCell, float liftPixels) {
  const af::Vec2 centre = (Centre(farCell) + Centre(anchorCell)) * 0.5f;
  return centre + af::Vec2(0.0f, liftPixels);
}

af::Vec2 GrabPoint(const UiElement& target, const std::vector<UiElement>& others) {
  af::Vec2 best = Centre(target);
  float bestDistance = 1e9f;
  for (int j = 1; j < 8; ++j)
    for (int i = 1; i < 8; ++i) {
      const af::Vec2 p(target.x + target.w * i / 8.0f, target.y + target.h * j / 8.0f);
      bool covered = false;
      for (const UiElement& o : others)
        covered = covered || (o.name != target.name && o.kind == "item" && Inside(o, p));
      const float d = glm::length(p - Centre(target));
      if (!covered && d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
  return best;
}

// ---- the player --------------------------------------------------------------------------

Autoplayer::Autoplayer(af::InputSystem& input, uint64_t seed, int levels, double stallSeconds)
    : input_(input), rng_(seed ^ 0x5eed0fa11ULL), levels_(levels), stallSeconds_(stallSeconds) {}

Autoplayer::~Autoplayer() = default;

void Autoplayer::Emit(const PointerStep& s) {
  af::Vec2 at = s.at;
  if (const Unit* u = s.follow.get()) {
    af::Vec2 seen;
    if (OnScreen(AimFor(u->transform().position(), s.kind == af::PointerEventKind::Down), seen))
      at = seen;
  }
  const af::Vec2 c = af::PortraitToCanvas(at);
  switch (s.kind) {
    case af::PointerEventKind::Down:
      input_.PointerDownCanvas(c);
      break;
    case af::PointerEventKind::Move:
      input_.PointerMoveCanvas(c);
      break;
    case af::PointerEventKind::Up:
      input_.PointerUpCanvas(c);
      break;
  }
}

af::Vec3 Autoplayer::AimFor(af::Vec3 target, bool fresh) {
  // The character swings on its chain and its arms turn with it, so the gun points off from
  // the finger; as a player watching the gun would, the finger leads the target by the error.
  const Character_Controller* ch = Character_Controller::Instance();
  const Aim_Controller* aim = Aim_Controller::Instance();
  if (fresh) aimLead_ = 0.0f;
  if (!ch || !aim) return target;
  const af::Vec3 from = ch->transform().position();
  const af::Vec3 d = target - from;
  const float want = std::atan2(d.y, d.x);
  if (!fresh) {
    const af::Vec3 gun = aim->GetDirectionR();
    if (glm::length(af::Vec2(gun.x, gun.y)) > 1e-4f) {
      float error = want - std::atan2(gun.y, gun.x);
      error = std::remainder(error, 2.0f * 3.14159265f);
      aimLead_ = std::clamp(aimLead_ + 0.5f * error, -1.4f, 1.4f);
    }
  }
  const float a = want + aimLead_;
  const float r = std::max(1.0f, glm::length(af::Vec2(d.x, d.y)));
  return from + af::Vec3(std::cos(a) * r, std::sin(a) * r, 0.0f);
}

void Autoplayer::TapAt(af::Vec2 at) {
  steps_.push_back(Step(1, af::PointerEventKind::Down, at));
  steps_.push_back(Step(2, af::PointerEventKind::Up, at));
  cooldown_ = kAfterTap;
}

bool Autoplayer::Tap(const std::vector<UiElement>& ui, const std::string& name) {
  const UiElement* e = FindUiElement(ui, name);
  if (!e) return false;
  TapAt(Centre(*e));
  return true;
}

void Autoplayer::AfterFrame() {
  if ((finished() && steps_.empty()) || stalled()) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    if (scene_) ++scenesSeen_;
    scene_.reset();  // the main menu or a loading screen
    ++menuFrames_;
  } else {
    menuFrames_ = 0;
    if (scene_.get() != gm) {
      scene_ = gm;
      OnNewScene();
    }
    ++sceneFrames_;
    if (sceneFrames_ == kSceneSettle) {
      const PDM& d = Record();
      level_ = d.level;
      tryCount_ = d.tryCount;
      gemsAtStart_ = d.gems;
    }
    if (!gm->levelEnded) {
      const PDM& d = Record();
      coinsHeld_ = d.coins;
      ultimatesHeld_ = std::max(ultimatesHeld_, static_cast<int>(d.ultimateDatas.size()));
    }
    // The ending is seen in its frame, even with a finger still on the screen.
    if (sceneFrames_ >= kSceneSettle) {
      if (!gm->levelEnded) recorded_ = false;  // a revive plays on
      if (gm->levelEnded && !recorded_) RecordEnding();
    }
  }
  WatchForStall();
  if (stalled()) return;
  // A finger resting on a target lets go once it is gone, or once an enemy shows up while it
  // was only digging.
  const bool enemyInView = holdingRock_ && EnemyInView();
  while (steps_.size() > 1 && steps_.front().kind == af::PointerEventKind::Move &&
         steps_.front().followed &&
         (enemyInView || !steps_.front().follow || steps_.front().follow->isDead())) {
    steps_[1].at = steps_.front().at;
    steps_.pop_front();
  }
  if (!steps_.empty()) {
    if (--steps_.front().delay <= 0) {
      Emit(steps_.front());
      steps_.pop_front();
    }
    return;
  }
  if (!gm) {
    if (menuFrames_ < kSceneSettle || finished()) return;
    if (cooldown_ > 0) {
      --cooldown_;
      return;
    }
    if (UI_MainMenu::Instance()) OnMenu(CollectUiElements());
    return;
  }
  if (sceneFrames_ < kSceneSettle) return;
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  if (finished()) return;
  const std::vector<UiElement> ui = CollectUiElements();
  // A level-up's cards can still open as the battle ends, over the end screen: a card first.
  if (const UI_CardMenu* cards = UI_CardMenu::Instance(); cards && cards->menuOpened) {
    OnCardMenu(ui);
  } else if (gm->levelEnded) {
    OnLevelEnded(ui);
  } else if (!gm->startButtonPressed) {
    OnBackpack(ui);
  } else if (gm->battleStarted) {
    OnBattle(ui);
  }
}

void Autoplayer::OnNewScene() {
  ++scenesSeen_;
  ultimatesHeld_ = 0;
  sceneFrames_ = 0;
  shopTries_ = 0;
  sceneStart_ = af::Time::unscaledTime();
  recorded_ = firstTouch_ = revived_ = false;
  rerolls_ = moves_ = failures_ = 0;
  lastLook_.clear();
  packed_.clear();
  nextHold_ = 0;
  cooldown_ = 0;
}

namespace {

const UiElement* Under(const std::vector<UiElement>& ui, const UiElement& point, const char* kind) {
  const af::Vec2 p = Centre(point);
  for (const UiElement& e : ui)
    if (e.kind == kind && p.x >= e.x && p.x <= e.x + e.w && p.y >= e.y && p.y <= e.y + e.h)
      return &e;
  return nullptr;
}

// The move a tutorial's sliding finger shows: the item under where it starts, dropped with
// its anchor on the cell where it ends (onto the item there when one is).
bool HintedMove(const std::vector<UiElement>& ui, const BackpackView& view, Move& m) {
  const UiElement* from = FindUiElement(ui, "tutorial/from");
  const UiElement* to = FindUiElement(ui, "tutorial/to");
  if (!from || !to) return false;
  const UiElement* item = Under(ui, *from, "item");
  const UiElement* cell = Under(ui, *to, "cell");
  if (!item || !cell) return false;
  int x = 0, y = 0;
  if (std::sscanf(cell->name.c_str(), "cell/%d,%d", &x, &y) != 2) return false;
  m = Move{};
  m.anchor = {x, y};
  if (int i = 0; std::sscanf(item->name.c_str(), "offer/%d", &i) == 1) {
    if (i < 0 || i >= static_cast<int>(view.offers.size())) return false;
    m.source = i;
  } else {
    for (size_t k = 0; k < view.placed.size(); ++k)
      if ("item/" + Adress(view.placed[k].anchor) == item->name) m.source = static_cast<int>(k);
    if (m.source < 0) return false;
    m.fromGrid = true;
  }
  const Piece& piece = m.fromGrid ? view.placed[m.source] : view.offers[m.source];
  for (size_t k = 0; k < view.placed.size(); ++k)
    if (view.placed[k].anchor == m.anchor && !(m.fromGrid && static_cast<int>(k) == m.source))
      m.target = static_cast<int>(k);
  m.kind = m.target >= 0 ? MoveKind::merge : piece.space ? MoveKind::openSpace : MoveKind::place;
  return true;
}

}  // namespace

void Autoplayer::OnBackpack(const std::vector<UiElement>& ui) {
  // A tutorial's hand says what to do, as it would to a person.
  const BackpackView view = LookAtBackpack(ui);
  if (const UiElement* tap = FindUiElement(ui, "tutorial/tap")) {
    const UiElement* start = FindUiElement(ui, "start");
    const bool onStart = start && glm::length(Centre(*start) - Centre(*tap)) < 1.0f;
    PlayMove(Only(onStart ? MoveKind::start : MoveKind::reroll), view, ui);
    return;
  }
  if (Move hinted; HintedMove(ui, view, hinted)) {
    PlayMove(hinted, view, ui);
    return;
  }
  const std::string look = Fingerprint(view);
  if (look == lastLook_)
    ++failures_;
  else
    failures_ = 0;
  lastLook_ = look;
  Move m = ChooseBackpackMove(view, rerolls_, rng_);
  // A move that keeps changing nothing (a drop the grid refuses) is given up: play on. When
  // START changes nothing either, a lesson is waiting for the row to be emptied: any offer goes
  // wherever it fits.
  if (failures_ >= 3 || moves_ >= 60) {
    Move anywhere;
    if (failures_ >= 6) anywhere = PlaceAnywhere(view, rng_);
    if (anywhere.kind != MoveKind::none)
      m = anywhere;
    else if (view.canStart)
      m = Only(MoveKind::start);
    else if (failures_ < 6 && m.kind != MoveKind::reroll)
      m = Only(MoveKind::none);
  }
  PlayMove(m, view, ui);
}

void Autoplayer::PlayMove(const Move& m, const BackpackView& view,
                          const std::vector<UiElement>& ui) {
  ++moves_;
  static constexpr const char* kNames[] = {"wait", "merge", "place", "open", "reroll", "start"};
  af::log::Debug("autoplay: {} {}{} at {} (coins {}, offers {}, placed {})",
                 kNames[static_cast<int>(m.kind)], m.fromGrid ? "grid " : "", m.source,
                 Adress(m.anchor), view.coins, view.offers.size(), view.placed.size());
  switch (m.kind) {
    case MoveKind::none:
      cooldown_ = kAfterTap;
      return;
    case MoveKind::reroll:
      if (Tap(ui, "reroll")) ++rerolls_;
      return;
    case MoveKind::start: {
      // What goes into the battle, read as the report reads it.
      packed_.clear();
      const nlohmann::ordered_json b = BackpackReport();
      if (b.contains("items"))
        for (const auto& i : b["items"])
          packed_.push_back({i["id"].get<std::string>(),
                             i["level"].get<int>(),
                             {i["anchor"][0].get<int>(), i["anchor"][1].get<int>()}});
      Tap(ui, "start");
      return;
    }
    default:
      break;
  }
  const Piece& piece = m.fromGrid ? view.placed[m.source] : view.offers[m.source];
  const std::string from =
      m.fromGrid ? "item/" + Adress(piece.anchor) : "offer/" + std::to_string(m.source);
  const UiElement* source = FindUiElement(ui, from);
  if (!source) {
    cooldown_ = kAfterTap;
    return;
  }
  af::Vec2 to;
  if (m.kind == MoveKind::merge) {
    const UiElement* target = FindUiElement(ui, "item/" + Adress(view.placed[m.target].anchor));
    if (!target) return;
    to = Centre(*target) + af::Vec2(0.0f, LiftPixels());
  } else {
    const GridAdress far{m.anchor.x - (piece.width - 1), m.anchor.y - (piece.height - 1)};
    const UiElement* a = FindUiElement(ui, "cell/" + Adress(m.anchor));
    const UiElement* b = FindUiElement(ui, "cell/" + Adress(far));
    if (!a || !b) return;
    to = DropPoint(*b, *a, LiftPixels());
  }
  for (const PointerStep& s : DragPath(GrabPoint(*source, ui), to, rng_)) steps_.push_back(s);
  cooldown_ = kAfterDrag;
}

void Autoplayer::OnBattle(const std::vector<UiElement>& ui) {
  // The first touch starts the guns; from then on the automatic aim does most of the work.
  if (!firstTouch_) {
    firstTouch_ = true;
    TapAt({270.0f, 520.0f});
    return;
  }
  for (const UiElement& e : ui)
    if (e.kind == "button" && e.name.rfind("ultimate/", 0) == 0) {
      TapAt(Centre(e));
      return;
    }
  if (sceneFrames_ < nextHold_) {
    // Nothing to do before the next hold: look again in a few frames, not every one.
    cooldown_ = std::min(kBattleLook, nextHold_ - sceneFrames_) - 1;
    return;
  }
  // Between holds the automatic aim has the gun for a while; not long with enemies about.
  nextHold_ = sceneFrames_ + (EnemyInView() ? std::uniform_int_distribution<int>(3, 12)(rng_)
                                            : std::uniform_int_distribution<int>(10, 70)(rng_));
  std::vector<std::pair<Unit*, af::Vec2>> enemies, chests, rocks;
  auto visible = [&](Unit* u, std::vector<std::pair<Unit*, af::Vec2>>& into) {
    af::Vec2 p;
    if (!OnScreen(u->transform().position(), p)) return;
    for (const UiElement& e : ui)
      if (e.kind == "button" && Inside(e, p)) return;
    into.emplace_back(u, p);
  };
  for (Unit* u : Aim_Controller::LivingEnemies()) visible(u, enemies);
  for (Unit* u : Aim_Controller::LivingChests()) visible(u, chests);
  // The anchor only goes down once the band of rock under it is clear, and the automatic aim
  // shoots straight down, so a finger takes the highest row of rock in the anchor's way: the
  // band first, then the rows it will meet next.
  if (const MainAnchor* anchor = MainAnchor::Instance(); anchor && anchor->checkerCollder)
    if (const LevelController* lc = LevelController::Instance()) {
      const af::BoxCollider& box = *anchor->checkerCollder;
      const af::Vec3 c = box.transform().position() + box.center;
      const af::Vec3 reach = box.size * 0.5f + af::Vec3(kRockReach);
      float top = -1e9f;
      std::vector<Rock*> ahead;
      for (const af::Ref<Rock>& r : lc->rocks) {
        Rock* rock = r.get();
        if (!rock || rock->isDead()) continue;
        const af::Vec3 p = rock->transform().position();
        if (std::abs(p.x - c.x) > reach.x || p.y > c.y + reach.y) continue;
        ahead.push_back(rock);
        top = std::max(top, p.y);
      }
      for (Rock* rock : ahead)
        if (rock->transform().position().y >= top - kRowHeight) visible(rock, rocks);
    }
  const Character_Controller* ch = Character_Controller::Instance();
  const af::Vec3 from = ch ? ch->transform().position() : af::Vec3(0.0f);
  std::pair<Unit*, af::Vec2> pick;
  const char* what = "enemy";
  if (!enemies.empty()) {
    // Whatever shoots or bites comes first, the nearest of it; an egg before all, since it
    // hatches crab after crab until it breaks.
    auto nearer = [&](const auto& a, const auto& b) {
      const bool ea = dynamic_cast<const EnemyEgg*>(a.first) != nullptr;
      const bool eb = dynamic_cast<const EnemyEgg*>(b.first) != nullptr;
      if (ea != eb) return ea;
      return glm::length(a.first->transform().position() - from) <
             glm::length(b.first->transform().position() - from);
    };
    pick = *std::min_element(enemies.begin(), enemies.end(), nearer);
  } else if (!chests.empty() && (rocks.empty() || std::bernoulli_distribution(0.3)(rng_))) {
    pick = chests[std::uniform_int_distribution<size_t>(0, chests.size() - 1)(rng_)];
    what = "chest";
  } else if (!rocks.empty()) {
    // Bullets pierce: aimed at the far end of the row, at a shallow angle, one clip cuts
    // along it. The side with more rock goes first.
    int left = 0, right = 0;
    for (const auto& r : rocks) (r.first->transform().position().x < from.x ? left : right) += 1;
    const bool toLeft = left > right || (left == right && std::bernoulli_distribution(0.5)(rng_));
    auto farther = [&](const auto& a, const auto& b) {
      const float xa = a.first->transform().position().x, xb = b.first->transform().position().x;
      return toLeft ? xa < xb : xa > xb;
    };
    pick = *std::min_element(rocks.begin(), rocks.end(), farther);
    what = "rock";
  } else {
    return;
  }
  const auto& [unit, at] = pick;
  holdingRock_ = enemies.empty();
  af::log::Debug("autoplay: aim at {} ({:.1f}, {:.1f}) shown at ({:.0f}, {:.0f})", what,
                 unit->transform().position().x, unit->transform().position().y, at.x, at.y);
  steps_.push_back(Step(1, af::PointerEventKind::Down, at, unit));
  const int hold = std::uniform_int_distribution<int>(20, 45)(rng_);
  nextHold_ += hold + 2;  // the pause counts from the lift
  for (int i = 0; i < hold; ++i) steps_.push_back(Step(1, af::PointerEventKind::Move, at, unit));
  steps_.push_back(Step(1, af::PointerEventKind::Up, at, unit));
}

void Autoplayer::OnCardMenu(const std::vector<UiElement>& ui) {
  const UI_CardMenu* menu = UI_CardMenu::Instance();
  int best = -1, bestWorth = -1;
  for (size_t i = 0; i < menu->UI_Cards.size(); ++i) {
    const UI_Card* card = menu->UI_Cards[i];
    if (!card || !card->cardInfo || !FindUiElement(ui, "card/" + std::to_string(i))) continue;
    const int worth = CardWorth(*card->cardInfo, packed_);
    if (worth > bestWorth) {
      best = static_cast<int>(i);
      bestWorth = worth;
    }
  }
  if (best >= 0)
    Tap(ui, "card/" + std::to_string(best));
  else
    cooldown_ = kAfterTap;
}

bool Autoplayer::OnVictoryScreen(const std::vector<UiElement>& ui) {
  return Tap(ui, "next");
}

bool Autoplayer::OnDefeatScreen(const std::vector<UiElement>& ui) {
  // One revive when it is offered; a revive that cannot be paid leaves the screen as it was.
  if (!revived_ && Tap(ui, "revive")) {
    revived_ = true;
    return true;
  }
  return Tap(ui, "giveUp");
}

bool Autoplayer::OnNoAmmoScreen(const std::vector<UiElement>& ui) {
  return Tap(ui, "continue");
}

void Autoplayer::OnLevelEnded(const std::vector<UiElement>& ui) {
  const GameManager* gm = scene_.get();
  const bool pressed = gm->victory    ? OnVictoryScreen(ui)
                       : gm->defeated ? OnDefeatScreen(ui)
                                      : OnNoAmmoScreen(ui);
  // A button still growing in is waited for; one that never comes is a stall.
  if (!pressed) cooldown_ = kBattleLook - 1;
}

void Autoplayer::OnMenu(const std::vector<UiElement>& ui) {
  cooldown_ = kBattleLook;
  // Until a tab has come up, the overview's chests do not say yet whether they are earned.
  if (const UI_MainMenu* menu = UI_MainMenu::Instance(); !menu || menu->currentScreen().empty())
    return;
  if (Tap(ui, "newFeature/close")) return;
  // A spotlight lets only its control be touched: do what it shows; one that changes nothing
  // after a few tries (too few gems, too few copies) is waved away on the darkness.
  if (const UiElement* spot = FindUiElement(ui, "tutorial/spot")) {
    const std::string key = std::to_string(int(spot->x)) + "," + std::to_string(int(spot->y));
    spotTries_ = key == spotKey_ ? spotTries_ + 1 : 0;
    spotKey_ = key;
    if (spotTries_ < 3) {
      TapAt(Centre(*spot));
    } else {
      const float x = spot->x > 40.0f ? spot->x * 0.5f : (spot->x + spot->w + 540.0f) * 0.5f;
      TapAt({x, spot->cy()});
    }
    return;
  }
  if (Tap(ui, "reward/close") || Tap(ui, "continue/yes")) return;
  // The loadout covers the overview and its chests: it is finished before anything else.
  if (const UI_WeaponChoose* choose = UI_WeaponChoose::Instance(); choose && choose->shown()) {
    if (choose->canStart) {
      Tap(ui, "loadout/start");
      return;
    }
    // Cards not yet in a slot, in screen order; one more each look.
    std::vector<const UiElement*> cards;
    for (const UiElement& e : ui)
      if (e.name.rfind("loadout/", 0) == 0 && e.name != "loadout/start" && e.name != "loadout/back")
        cards.push_back(&e);
    const PDM& d = Record();
    for (const UiElement* e : cards) {
      bool chosen = false;
      for (ItemID* f : UI_WeaponChoose::Fields(const_cast<PDM&>(d)))
        chosen = chosen || e->name == "loadout/" + std::string(af::content::EnumName(*f));
      if (!chosen) {
        TapAt(Centre(*e));
        return;
      }
    }
    Tap(ui, "loadout/back");
    return;
  }
  if (Shop(ui) || Tap(ui, "info/close")) return;
  if (!Tap(ui, "play")) Tap(ui, "tab/levels");
}

namespace {

// An unlocked item of the arsenal with the copies for its next level, or none.
ItemID Upgradable(const UI_Menu_Weapons& arsenal) {
  PDM& d = DataManager<PDM>::Data();
  for (const UI_Menu_Weapons_Item* e : arsenal.itemsList) {
    const auto* s = e->itemData ? d.GetItemSaveData(e->itemData->itemID) : nullptr;
    if (s && s->opened && s->itemCount >= UI_Menu_Weapons::RequiredItemCount(s->level))
      return s->itemID;
  }
  return ItemID::none;
}

}  // namespace

bool Autoplayer::Shop(const std::vector<UiElement>& ui) {
  // Earned chests first, on the overview.
  const UI_MainMenu* menu = UI_MainMenu::Instance();
  // Nothing over it (a loadout, a prompt, a panel): a chest under those takes no tap.
  const int tab = menu ? menu->currentTab() : -1;
  const bool overview = tab == UI_MainMenu::kLevelsTab &&
                        menu->currentScreen() == menu->uI_Tabs[static_cast<size_t>(tab)]->tabName;
  if (const UI_LevelInfo* li = UI_LevelInfo::Instance(); li && overview)
    for (size_t i = 0; i < li->_ChestRewards.size(); ++i)
      if (const UI_Menu_ChestReward* c = li->_ChestRewards[i]; c && c->available() && !c->opened())
        if (Tap(ui, "chest/" + std::to_string(i))) return true;
  const UI_Menu_Weapons* arsenal = UI_Menu_Weapons::Instance();
  if (!arsenal || !menu || shopTries_ > 12) return false;
  if (arsenal->copiesInFlight() > 0) return true;  // watch the copies land
  const ItemID upgrade = Upgradable(*arsenal);
  const bool buy = Record().gems >= 100;
  if (!buy && upgrade == ItemID::none) return false;
  ++shopTries_;  // a locked arsenal, or a tap that changes nothing, is given up
  if (menu->currentTab() == UI_MainMenu::kLevelsTab) return Tap(ui, "tab/arsenal");
  if (buy) return Tap(ui, "buy/25");
  const std::string id = af::content::EnumName(upgrade);
  const UI_Weapon_Info* panel = UI_Weapon_Info::Instance();
  if (panel && panel->opened && panel->itemData && panel->itemData->itemID == upgrade)
    return Tap(ui, "upgrade/" + id);
  return Tap(ui, "arsenal/" + id);
}

void Autoplayer::RecordEnding() {
  recorded_ = true;
  const GameManager* gm = scene_.get();
  LevelResult r;
  r.level = level_;
  r.outcome = gm->outcome();
  r.attempts = tryCount_ + 1;
  r.gameSeconds = af::Time::unscaledTime() - sceneStart_;
  r.rocksBroken = RocksBroken(SummarizeLevel());
  if (const UI_CoinManager* coins = UI_CoinManager::Instance()) r.coins = coins->earnedCoinsAtLevel;
  r.gems = Record().gems - gemsAtStart_;
  if (const UI_CardMenu* menu = UI_CardMenu::Instance())
    r.cardsTaken = static_cast<int>(menu->cardsTaken.size());
  if (const UpgradeTally* t = UpgradeTally::Instance())
    for (const auto& [item, count] : t->ultimatesFired) r.ultimatesFired += count;
  if (const RunStats* stats = RunStats::Instance()) {
    // This scene's numbers only: an earlier attempt of the level has its own entry.
    const RunStats::Numbers n = stats->SceneNumbers();
    r.battleSeconds = n.battleSeconds;
    for (const auto& [id, amount] : n.weaponDamage)
      r.weaponDamage[std::string(af::content::EnumName(id))] += amount;
    for (const auto& [id, amount] : n.upgradeDamage)
      r.upgradeDamage[std::string(af::content::EnumName(id))] += amount;
  }
  if (const UI_LevelProgress* progress = UI_LevelProgress::Instance())
    r.depth = std::clamp(progress->t, 0.0f, 1.0f);
  r.coinsHeld = coinsHeld_;
  r.gemsHeld = Record().gems;
  r.ultimatesHeld = ultimatesHeld_;
  r.backpack = packed_;
  results_.push_back(std::move(r));
}

std::string Autoplayer::ScreenName() {
  const GameManager* gm = GameManager::Instance();
  if (!gm) {
    const UI_MainMenu* menu = UI_MainMenu::Instance();
    return menu ? "menu/" + menu->currentScreen() : "loading";
  }
  if (gm->levelEnded) return gm->victory ? "victory" : gm->defeated ? "defeat" : "no_ammo";
  if (const UI_CardMenu* cards = UI_CardMenu::Instance(); cards && cards->menuOpened)
    return "cards";
  return gm->startButtonPressed ? "battle" : "backpack";
}

void Autoplayer::WatchForStall() {
  if (finished()) return;
  // Progress is a new scene (a level, a revive, the menu) or a finished level; screens that
  // take turns inside one scene (the loadout and the overview, say) are no progress.
  const double now = af::Time::unscaledTime();
  const std::string screen = ScreenName();
  const std::string key = std::to_string(scenesSeen_) + "#" + std::to_string(results_.size());
  if (key != stallKey_) {
    stallKey_ = key;
    stallSince_ = now;
    stallScreens_.clear();
  }
  if (std::find(stallScreens_.begin(), stallScreens_.end(), screen) == stallScreens_.end())
    stallScreens_.push_back(screen);
  if (now - stallSince_ >= stallSeconds_) {
    stalledOn_ = screen;
    steps_.clear();
  }
}

std::string Autoplayer::stallLine() const {
  if (!stalled()) return "";
  std::string seen;
  for (const std::string& s : stallScreens_) seen += (seen.empty() ? "" : ", ") + s;
  char line[256];
  std::snprintf(line, sizeof line,
                "the scripted player stalled on the %s screen: no new scene and no finished "
                "level for %.0f s of game time (level %d, attempt %d, %zu levels finished",
                stalledOn_.c_str(), stallSeconds_, Record().level, Record().tryCount + 1,
                results_.size());
  return std::string(line) + "; screens meanwhile: " + seen + ")";
}

nlohmann::ordered_json Autoplayer::Report() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const LevelResult& r : results_) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& p : r.backpack)
      items.push_back({{"id", p.id}, {"level", p.level}, {"anchor", {p.anchor.x, p.anchor.y}}});
    out.push_back({{"level", r.level},
                   {"outcome", r.outcome},
                   {"attempts", r.attempts},
                   {"gameSeconds", r.gameSeconds},
                   {"rocksBroken", r.rocksBroken},
                   {"coins", r.coins},
                   {"gems", r.gems},
                   {"cardsTaken", r.cardsTaken},
                   {"ultimatesFired", r.ultimatesFired},
                   {"backpack", items},
                   {"battleSeconds", r.battleSeconds},
                   {"depth", r.depth},
                   {"coinsHeld", r.coinsHeld},
                   {"gemsHeld", r.gemsHeld},
                   {"ultimatesHeld", r.ultimatesHeld},
                   {"weaponDamage", r.weaponDamage},
                   {"upgradeDamage", r.upgradeDamage}});
  }
  return out;
}

}  // namespace autoplay
