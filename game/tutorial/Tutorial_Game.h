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

// A backpack lesson's step. Each lesson's hint set numbers its steps from 1, so the first
// game's steps and those after the reroll share numbers.
enum class TutorialStage : int {
  placed = -1,  // the asked placement was just made; nothing moves until the next step
  none = 0,
  // The first game.
  pistolIntoBackpack = 1,
  sawIntoBackpack = 2,
  sawBesidePistol = 3,  // the placed saw moved next to the pistol: upgrades work beside a weapon
  // After the reroll lesson.
  spaceOpensCells = 1,
  mergePistols = 2,  // an offered pistol dropped on the packed one
};

// The reroll lesson, before its own steps.
enum class RerollStage : int {
  none = 0,
  emptyRow = 1,  // the offers go into the grid first
  reroll = 2,    // waiting for the reroll
  rerolled = 3,
};

class Tutorial_Game : public af::Singleton<Tutorial_Game> {
 public:
  TutorialStage stage_num = TutorialStage::none;
  RerollStage rerollStageNum = RerollStage::none;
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

  // What the backpack asks of the running lesson; all false (nothing restricted) without a
  // tutorial in the scene.
  //
  // A step waits for its placement: only its item moves, no battle starts and no reroll is
  // bought.
  static bool StageRuns();
  // Whether an item from the row (`fromRow`) or the grid may be picked up now: not between
  // steps, not in the first game once its lesson packed it, not while the reroll lesson waits
  // for the reroll, and only offers while it waits for an empty row. A running step also
  // needs its own item (IsRequiredItem).
  static bool LetsMove(bool fromRow);
  // The running step asks for this item, from the row or from the grid.
  static bool IsRequiredItem(ItemID id, bool fromRow);
  // The anchor cell the running step asks for; null without a running step.
  static const GridAdress* RequiredCell();
  // Whether a drop may merge: outside a step or at the merging step, and not while the row is
  // being emptied.
  static bool AllowsMerge();
  // Merge glows show only outside a step.
  static bool ShowsMergeHints();
  // The running step moves an item already in the grid: a missed drop puts it back on its cell.
  static bool MovesAPlacedItem();
  // While the lesson waits for an empty offer row, only offers may be placed (no merges), so
  // the row can empty; otherwise a chest's item left in the row would hold the lesson forever.
  static bool OnlyOffersMove();
  // The reroll button is shut while the row is being emptied.
  static bool LocksReroll();
  // No battle starts while either lesson runs or between its steps.
  static bool LocksStart();
  // The reroll lesson's reroll brings its items at level 1.
  static bool RerollLessonRuns();
  // A reroll was bought: the reroll lesson moves on.
  void OnReroll();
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
  void ShowStage(Tutorial_Game_Object* set, TutorialStage stage);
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
