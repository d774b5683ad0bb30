#pragma once
// A snake placed in the level's record: once the view reaches it, a head and a chain of
// segments crawl down one of the two snake paths and the head bites at its end. Each segment is
// destroyed on its own; the snake dies when one part is left. Its remaining length is saved in
// the player record's levelItemsHP.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/EnemyPathType.h"

namespace af {
class GameObject;
}
class EnemySnakeBody;

class EnemySnake : public af::Component {
 public:
  std::string headPrefab = "EnemySnakeHead";
  std::string bodyPrefab = "EnemySnakeBody";
  int saveDataNum = 0;
  float damage = 1.0f;
  float speed = 1.0f;                      // of the head, scene units per second along the path
  float bodyDistance = 0.02f;              // spacing of the segments along the path
  std::vector<EnemySnakeBody*> bodyParts;  // head first
  float time = 0.0f;                       // the head's place as a fraction of the path
  af::GameObject* _helperSprite = nullptr;
  EnemyPathType enemyPathType = EnemyPathType::snakeLeft;
  int bodyMaxCount = 0;
  bool awake = false;

  void Init(float maxHP, int bodyMaxCount, float savedHP);
  void RemoveBodyPart(EnemySnakeBody* part);
  float PathLength() const;
  void FixedUpdate() override;

 private:
  af::Routine Wake(int bodyCount, float maxHP);
};
