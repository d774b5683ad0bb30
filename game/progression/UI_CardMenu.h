#pragma once
// The level-up card menu: every level-up queues one offer of three perk cards; the menu pauses
// the game, shows the offers one after another and applies each card the player taps, until
// none is left. It runs in real time, so it works while the game stands still.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace af {
class CanvasGroup;
class Text;
}  // namespace af

class CardInfo;
struct CardInfoList;
class UI_Card;

class UI_CardMenu : public af::Singleton<UI_CardMenu> {
 public:
  struct NewCardList {
    std::vector<const CardInfo*> cardInfos;
  };

  af::CanvasGroup* _canvasGroup = nullptr;
  const CardInfoList* _cardInfoList = nullptr;  // the catalog's list when not set
  std::vector<UI_Card*> UI_Cards;               // left to right
  af::Text* TitleText = nullptr;
  std::vector<const CardInfo*> tmp_cards;
  std::vector<NewCardList> newCardListList;  // the queue, one offer per pending level-up
  bool menuOpened = false;
  bool newCardChosen = false;
  af::Event<> onGamePaused;
  af::Event<> onGameUnPaused;

  // For the run's report.
  int offersShown = 0;
  std::vector<const CardInfo*> cardsOffered;
  std::vector<const CardInfo*> cardsTaken;

  void Awake() override;
  // Tops the queue up to one offer per pending level-up, then opens the menu.
  void CheckIfWeHaveNewCards();
  void AddNewCards();
  void Open();
  void CardChosen(const CardInfo* taken);

  // The cards an offer may hold now, in authoring order.
  std::vector<const CardInfo*> Candidates() const;
  // Three cards from shuffled candidates: two common-or-rare and one epic, or (one time in
  // three) one common-or-rare and two epics; fewer when the content runs short.
  static std::vector<const CardInfo*> DrawOffer(std::vector<const CardInfo*> candidates);

 private:
  const CardInfoList* List() const;
  void SetUI_Cards();
  void OpenUICards();
  bool LevelEnded() const;
  af::Routine MenuRoutine();
};
