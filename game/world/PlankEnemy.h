#pragma once
// An enemy a plank let in (the snails and the boars). It dies with its plank, so the aim shoots
// the plank as well; the aim asks this instead of knowing each kind.
class Plank;

class PlankEnemy {
 public:
  // The plank that let it in; null once the plank is gone.
  virtual Plank* plank() const = 0;

 protected:
  ~PlankEnemy() = default;
};
