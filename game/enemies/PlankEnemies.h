#pragma once
// The enemies a plank lets into the shaft. The plank runs this as its own routine (so they
// stop coming when it breaks); its builder hands it to the plank.
#include "engine/time/Routine.h"

class Plank;

// Once the plank rises into the active band: a boar from the third level on (not from the
// first plank), three snails in quick succession, then one every 5 to 6 seconds, from
// alternating sides.
af::Routine ReleasePlankEnemies(Plank& plank);
