/*
 * Turns pending level-ups into card offers and leads the player through them one at a time.
 * CheckIfWeHaveNewCards tops up the queue newCardListList to the count in the player record, and
 * Open starts MenuRoutine, which shows the front offer and sleeps until a card reports through
 * CardChosen. That call removes the offer from both the queue and the record, so the two stay in
 * step. menuOpened keeps a second routine from starting, and the menu's waits run in real time
 * because the game is paused.
 */
#include "game/progression/UI_CardMenu.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Progress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/backpack/GridController.h"
#include "game/backpack/NewItemsManager.h"
#include "game/combat/Character_Controller.h"
#include "game/common/Tools.h"
#include "game/content/CardInfo.h"
#include "game/content/ItemData.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/progression/FX_LevelUp.h"
#include "game/progression/LevelUpText.h"
#include "game/progression/UI_Card.h"

using DataManagement::DataManager;
using DataManagement::LevelStatsData;
using DataManagement::PDM;

namespace {

// A heal is offered only to a character missing at least this share of its maximum hit
// points (200 of 500: a fixed 200 would never be missing from a character of 100).
constexpr float kHealMissingShare = 0.4f;

// The one-time cards, gone from the offers once their flag is set.
bool OneTimeTaken(CardID id, const LevelStatsData& s) {
  switch (id) {
    case CardID::shotgun_pellet_count:
      return s.shotgun_double_pellet;
    case CardID::glock_throw_two_granade:
      return s.glock_throws_double_grenade;
    case CardID::machinegun_enemy_damage:
      return s.machinegun_enemy_damage;
    case CardID::uzi_chest_damage:
      return s.uzi_chest_damage;
    default:
      return false;
  }
}

bool ItemAvailable(ItemID id) {
  const NewItemsManager* nim = NewItemsManager::Instance();
  if (!nim) return false;
  // Null entries in the pool are skipped.
  return std::any_of(nim->availableItemsList.begin(), nim->availableItemsList.end(),
                     [id](const ItemData* d) { return d && d->itemID == id; });
}

void SetPanel(af::CanvasGroup* g, bool touches) {
  if (!g) return;
  // Both flags change together: a hidden panel must neither react to touches nor swallow those
  // meant for what lies beneath.
  g->interactable = touches;
  g->blocksRaycasts = touches;
}

}  // namespace

void UI_CardMenu::Awake() {
  if (_canvasGroup) {
    _canvasGroup->alpha = 0.0f;
    SetPanel(_canvasGroup, false);
  }
}

const CardInfoList* UI_CardMenu::List() const {
  return _cardInfoList ? _cardInfoList : PDM::GetCardInfoList();
}

bool UI_CardMenu::LevelEnded() const {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->levelEnded;
}

void UI_CardMenu::CheckIfWeHaveNewCards() {
  // The queue lives in this object and the count in the record, so after a resume the queue starts
  // short and is drawn anew. With 3 pending and 1 queued, two offers are added.
  const int pending = DataManager<PDM>::Data().expNewCardCount;
  while (static_cast<int>(newCardListList.size()) < pending) AddNewCards();
  Open();
}

std::vector<const CardInfo*> UI_CardMenu::Candidates() const {
  std::vector<const CardInfo*> out;
  const CardInfoList* list = List();
  if (!list) return out;
  PDM& d = DataManager<PDM>::Data();
  const GridController* grid = GridController::Instance();
  const Character_Controller* ch = Character_Controller::Instance();
  for (const auto& ref : list->allCards) {
    const CardInfo* card = ref.get();
    if (!card) continue;
    // Such a card needs a saved entry marked as opened; having no entry counts as locked.
    if (card->requirePerk()) {
      const auto* save = d.GetCardInfoSaveData(card->cardID());
      if (!save || !save->opened) continue;
    }
    if (OneTimeTaken(card->cardID(), d.levelStatsData)) continue;
    // The space card is left out when the backpack cannot grow any further, or when there is no
    // grid.
    if (card->cardID() == CardID::space_1x1 && !(grid && grid->CheckIfGridHasFreeSpace())) continue;
    // With MaxHP 100 a character at 70 gets no heal offer and one at 50 does; without a character
    // there is none either.
    if (card->cardID() == CardID::heal &&
        (!ch || ch->currentHP > ch->MaxHP * (1.0f - kHealMissingShare)))
      continue;
    // Each required item must be in the offer pool. Entries of none are ignored, so a card with no
    // real requirement passes.
    const bool missing =
        std::any_of(card->requiredItemsID().begin(), card->requiredItemsID().end(),
                    [](ItemID id) { return id != ItemID::none && !ItemAvailable(id); });
    if (missing) continue;
    out.push_back(card);
  }
  return out;
}

std::vector<const CardInfo*> UI_CardMenu::DrawOffer(std::vector<const CardInfo*> candidates) {
  // Shuffled before the split, so taking the first entries of each group is a random draw without
  // repeats.
  Tools::Shuffle(candidates);
  std::vector<const CardInfo*> usual, epic;
  for (const CardInfo* c : candidates)
    (c->rarity() == CardRarity::epic ? epic : usual).push_back(c);
  // One offer in three, on average, holds one usual card and two epics; the others hold two usual
  // cards and one epic.
  const bool twoEpics = af::Random::Range(0, 3) == 0;
  std::vector<const CardInfo*> offer;
  auto take = [&offer](std::vector<const CardInfo*>& from, size_t i) {
    // A group that runs short adds nothing, so an offer can hold fewer than three cards.
    if (i < from.size()) offer.push_back(from[i]);
  };
  take(usual, 0);
  if (twoEpics) {
    take(epic, 0);
    take(epic, 1);
  } else {
    take(usual, 1);
    take(epic, 0);
  }
  if (offer.size() < 3)
    af::log::Warning("A card offer needs two common-or-rare and two epic cards; {} given",
                     offer.size());
  // Shuffled again, or the usual card would always come first and give away where the epics are.
  Tools::Shuffle(offer);
  return offer;
}

void UI_CardMenu::AddNewCards() {
  tmp_cards = Candidates();
  newCardListList.push_back({DrawOffer(tmp_cards)});
}

void UI_CardMenu::Open() {
  // Offers that arrive while the menu is open need no new routine: the loop in MenuRoutine finds
  // them in the queue.
  if (newCardListList.empty() || menuOpened || LevelEnded()) return;
  StartRoutine(MenuRoutine());
}

void UI_CardMenu::CardChosen(const CardInfo* taken) {
  DataManager<PDM>::Data().expNewCardCount -= 1;
  // The front offer is the one on screen. It is removed before newCardChosen is set, so the
  // waiting routine wakes to the next offer or to an empty queue.
  if (!newCardListList.empty()) newCardListList.erase(newCardListList.begin());
  if (taken) cardsTaken.push_back(taken);
  newCardChosen = true;
}

void UI_CardMenu::SetUI_Cards() {
  // Needs a queue that is not empty; MenuRoutine checks this before each call.
  const NewCardList& offer = newCardListList.front();
  for (size_t i = 0; i < UI_Cards.size(); ++i) {
    UI_Card* view = UI_Cards[i];
    const CardInfo* card = i < offer.cardInfos.size() ? offer.cardInfos[i] : nullptr;
    // Views without a card are switched off, and the opening and closing loops then pass over
    // them.
    view->gameObject().SetActive(card != nullptr);
    if (card) {
      view->SetContent(card);
      cardsOffered.push_back(card);
    }
  }
  ++offersShown;
}

void UI_CardMenu::OpenUICards() {
  // The cards pop in one after another in random order; with more than three views the delays
  // repeat.
  std::vector<float> delays{0.2f, 0.1f, 0.0f};
  Tools::Shuffle(delays);
  for (size_t i = 0; i < UI_Cards.size(); ++i)
    if (UI_Cards[i]->gameObject().activeSelf()) UI_Cards[i]->OpenAnim(delays[i % delays.size()]);
}

af::Routine UI_CardMenu::MenuRoutine() {
  if (LevelEnded()) co_return;
  menuOpened = true;
  SetPanel(_canvasGroup, false);
  onGamePaused.Invoke();
  GameManager* gm = GameManager::Instance();

  // At expLevel 0 no level has been gained yet, so an offer opens without the level-up show.
  if (DataManager<PDM>::Data().expLevel > 0.0f) {
    if (FX_LevelUp* fx = FX_LevelUp::Instance()) fx->Play();
    if (LevelUpText* caption = LevelUpText::Instance()) caption->Show();
    AudioManager::PlayClip(AudioType::levelUp);
    co_await af::WaitRealtime(1.0f);
    // The game is not paused by this menu until after the caption's second, so the level can end
    // meanwhile; then the menu gives up and its offer stays queued.
    if (LevelEnded()) {
      menuOpened = false;
      if (LevelUpText* caption = LevelUpText::Instance()) caption->Hide();
      co_return;
    }
  }

  if (gm) gm->PauseGame_CardMenu(true);
  // Only the dim fades in: the cards pop in once they hold their offer, and the title waits
  // until the caption that takes its place has gone.
  for (UI_Card* view : UI_Cards) view->HideNow();
  if (TitleText) TitleText->color.a = 0.0f;
  for (af::Progress p{0.3f};;) {
    p.Step(af::Time::unscaledDeltaTime());
    if (_canvasGroup) _canvasGroup->alpha = Tools::HalfSmoothTo(0.0f, 1.0f, p.t);
    if (p.done()) break;
    co_await af::NextFrame();
  }
  if (LevelUpText* caption = LevelUpText::Instance()) caption->Hide();

  // Tested again after each choice, so level-ups earned while the menu is open are served in the
  // same session.
  while (!newCardListList.empty()) {
    SetUI_Cards();
    OpenUICards();
    if (TitleText) TitleText->color.a = 1.0f;
    // Covers the longest delay of 0.2 seconds plus the 0.1 seconds of a card's growth before the
    // panel takes touches.
    co_await af::WaitRealtime(0.3f);
    SetPanel(_canvasGroup, true);
    // Cleared before waiting, or the previous choice would end this wait at once.
    newCardChosen = false;
    co_await af::WaitUntil([this] { return newCardChosen; });
    if (TitleText) TitleText->color.a = 0.0f;
    for (UI_Card* view : UI_Cards)
      if (view->gameObject().activeSelf()) view->CloseAnim();
    // Longer than the 0.1 seconds a card takes to close, so SetUI_Cards does not swap the content
    // of a card still in view.
    co_await af::WaitRealtime(0.2f);
  }

  // Touches are refused before the fade, so nothing can be tapped on a panel that is going away.
  SetPanel(_canvasGroup, false);
  for (af::Progress p{0.3f};;) {
    p.Step(af::Time::unscaledDeltaTime());
    if (_canvasGroup) _canvasGroup->alpha = Tools::HalfSmoothTo(1.0f, 0.0f, p.t);
    if (p.done()) break;
    co_await af::NextFrame();
  }
  onGameUnPaused.Invoke();
  if (gm) gm->PauseGame_CardMenu(false);
  menuOpened = false;
  // An offer queued during the fade-out was turned away by menuOpened; this call picks it up, and
  // does nothing if the queue is empty.
  Open();
}
