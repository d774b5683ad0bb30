#pragma once
// The backpack lessons of the first games and the ultimate lesson. The backpack reads the
// running stage and the one item and cell it asks for; without a tutorial in the scene nothing
// here restricts the player.
#include "engine/core/Singleton.h"
#include "game/backpack/GridCell.h"
#include "game/content/ItemID.h"

namespace af {
class Button;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace af

class Tutorial_Game_Object;
class TutorialFinger;
class TutorialTapFinger;

class Tutorial_Game : public af::Singleton<Tutorial_Game> {
 public:
  // 0: none; 1..4: waiting for its placement; -1: the placement was just made.
  int stage_num = 0;
  // 0: none; 1: waiting for an empty offer row; 2: waiting for the reroll; 3: rerolled.
  int rerollStageNum = 0;
  ItemID requiredItemID = ItemID::none;
  bool requiredItemIsNew = true;  // from the offer row (true) or from the grid
  GridAdress requiredAdress;

  af::CanvasGroup* SettingButtonCG = nullptr;
  const char* UI_TutorialFinger = "UI_TutorialFinger";
  const char* UI_TutorialFinger_Reroll = "UI_TutorialFinger_Reroll";
  af::Transform* UI_Tutorial_Finger_Parent = nullptr;
  Tutorial_Game_Object* _tutorial_Game_Object = nullptr;
  Tutorial_Game_Object* _tutorial_2_Game_Object = nullptr;

  void Init();
  // True outside a stage; inside one only for the required item on the required anchor,
  // which completes the stage.
  bool TryToPlaceItem(ItemID itemID, const GridCell* gridCell);
  // Hides every finger while an item is held; shows the current stage's finger after a drop.
  void HideTutorials(bool hide);
  void CheckTutorialUltimate();

  // The hands on the screen now, if any.
  const TutorialFinger* shownFinger() const;
  const TutorialTapFinger* tapFinger() const;

  static int StageNum() {
    const Tutorial_Game* t = Instance();
    return t ? t->stage_num : 0;
  }
  static int RerollStageNum() {
    const Tutorial_Game* t = Instance();
    return t ? t->rerollStageNum : 0;
  }
  // While the lesson waits for an empty offer row, only offers may be placed (no merges), so
  // the row can empty; otherwise a chest's item left in the row would hold the lesson forever.
  static bool OnlyOffersMove() { return RerollStageNum() == 1; }
  // The first game keeps what its lesson packed: set once the lesson ran in this scene.
  bool LocksFirstGame() const { return firstGame_; }

 private:
  af::GameObject* finger_ = nullptr;
  bool firstGame_ = false;
  Tutorial_Game_Object* current_ = nullptr;
  TutorialFinger* rowFinger_ = nullptr;  // shown while the row is to be emptied

  af::Routine GameTutorial();
  af::Routine RerollTutorial();
  af::Routine UltimateTutorial();
  void Require(ItemID id, bool fromRow, GridAdress at);
  void ShowStage(Tutorial_Game_Object* set, int stage);
  void ShowSettingsButton(bool show);
  // A bobbing finger from the template, over `button`.
  void MakeFinger(const char* templateName, const af::Button* button);
  void DropFinger();
  // Whether any offer could still go into the grid (a free place for it).
  static bool AnOfferFits();
  // Points the row's finger from an offer to a free place for it; hidden while one is held.
  void AimRowFinger();
  // Where the space item may open cells for the lesson: `preferred` when it fits there, else
  // the nearest anchor where it fits (a chest's space item may have opened those cells);
  // false when it fits nowhere.
  static bool SpaceAnchor(ItemID id, GridAdress preferred, GridAdress& out);
  // Whether the running reroll-lesson stage can still be met (its item offered, its cell free
  // for it); while an item is held it is taken as yes.
  bool StageCanBeMet() const;
};
