#pragma once
// The whole game headless up to the main menu, with a player record set up beforehand, and
// the menu's screens driven by taps on what the screen shows.
#include <string>

#include "tests/support/LevelFixture.h"

namespace DataManagement {
class PDM;
}

namespace af::test {

class MenuFixture : public LevelFixture {
 protected:
  void TearDown() override;
  // A player who has won `level` levels and owns `gems` gems, saved, as a record the
  // first loading screen reads.
  static DataManagement::PDM& Player(int level, int gems = 0);
  // Starts the game from its first scene and runs until the main menu is up.
  void StartToMenu();
  // Runs until the level scene is up (after a start from the menu).
  bool RunToLevel();
  // Runs until every bought copy has flown to its entry.
  void LandCopies();
  std::string Screen();
};

}  // namespace af::test
