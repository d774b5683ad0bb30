/*
 * Builds the fighting half of a level: values are read and templates registered first, then come
 * the managers, the character hanging from the hook, its aim helpers and at last the interface
 * pieces. The character's height and rope length drive most of the placement, from the joint's
 * anchor to the bars and the chain's lower end, so those agree as long as they are derived from
 * the same two numbers. Components are linked by plain pointers as they are made, and the caller
 * gets the few that the level needs later.
 */
#include "game/scenes/Battle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Aim_Controller.h"
#include "game/combat/BulletManager.h"
#include "game/combat/Character_Controller.h"
#include "game/combat/Character_Sprites.h"
#include "game/combat/RopeRenderer.h"
#include "game/combat/TapToAim.h"
#include "game/combat/UI_TouchManager.h"
#include "game/combat/UI_Weapons.h"
#include "game/combat/UI_WeaponsFade.h"
#include "game/combat/WeaponCircle.h"
#include "game/combat/WeaponTally.h"
#include "game/content/SceneValues.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/HintTemplates.h"
#include "game/templates/UpgradeTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/upgrades/UpgradeTally.h"
#include "game/world/HP_Bar.h"
#include "game/world/RockGold.h"

namespace {

struct CharacterValues {
  float maxHP{};
  float ropeLength{};  // from the hook to the ring on the character's head
  float height{};      // of the character's picture
  float forebackValue{};
  float mass{};
  float drag{};
  af::Vec3 handRight{};
  af::Vec3 handLeft{};
  template <class V>
  void Fields(V& v) {
    v("maxHP", maxHP);
    v("ropeLength", ropeLength);
    v("height", height);
    v("forebackValue", forebackValue);
    v("mass", mass);
    v("drag", drag);
    v("handRight", handRight);
    v("handLeft", handLeft);
  }
};

struct BoxValues {
  af::Vec3 center{};  // relative to the view
  af::Vec3 size{};
  template <class V>
  void Fields(V& v) {
    v("center", center);
    v("size", size);
  }
};

struct AutoAimValues {
  float chestReach{};
  float chestColumnHalfWidth{};
  template <class V>
  void Fields(V& v) {
    v("chestReach", chestReach);
    v("chestColumnHalfWidth", chestColumnHalfWidth);
  }
};

struct BattleValues {
  CharacterValues character;
  BoxValues searchBox;
  AutoAimValues autoAim;
  DigHintValues digHint;
  // The chain is built with four links more than this.
  int chainLinks{};
  RectValues strip;
  RectValues tapToAim;
  float stripFadedAlpha{};  // the slots while an enemy is behind them
  float fanRadius{};        // the fan of coming weapons round the character
  float fanIconSize{};
  template <class V>
  void Fields(V& v) {
    v("stripFadedAlpha", stripFadedAlpha);
    v("fanRadius", fanRadius);
    v("fanIconSize", fanIconSize);
    v("character", character);
    v("searchBox", searchBox);
    v("autoAim", autoAim);
    v("digHint", digHint);
    v("chainLinks", chainLinks);
    v("strip", strip);
    v("tapToAim", tapToAim);
  }
};

const SceneFile<BattleValues> kBattleValuesFile("battle.json");

// Scales the picture evenly to the given height, and the width follows: art 4 units tall with a
// height of 2 gets a factor of 0.5. If the art does not load, the object is still made and keeps
// its scale.
af::SpriteRenderer* Sprite(af::Scene& s, af::GameObject& parent, const char* name, const char* art,
                           float height, int order) {
  af::GameObject* go = s.CreateGameObject(name, &parent);
  auto* sr = go->AddComponent<af::SpriteRenderer>();
  sr->sprite = af::Art::LoadSprite(art, 100.0f, 0.5f);
  sr->sortingOrder = order;
  if (sr->sprite) {
    const float k = height / sr->sprite->worldSize().y;
    go->transform().localScale = af::Vec3(k, k, 1.0f);
  }
  return sr;
}

}  // namespace

// The hook must already stand in its place, because its world position is read once to place the
// character. The view should be the camera's own object, since the aim takes its camera component
// from there.
Battle BuildBattle(af::Scene& scene, af::Transform& hook, af::Transform& view,
                   af::GameObject& canvas) {
  BattleValues v;
  kBattleValuesFile.Read(v);
  RegisterCombatTemplates();
  Battle b;
  SetCombatLayers();
  RegisterUpgradeTemplates();

  scene.CreateGameObject("BulletManager")->AddComponent<BulletManager>()->PoolTransform = nullptr;
  scene.CreateGameObject("UpgradeTally")->AddComponent<UpgradeTally>();
  scene.CreateGameObject("WeaponTally")->AddComponent<WeaponTally>();

  // The hook carries the chain's top: a kinematic body that follows the anchor.
  auto* hookBody = hook.gameObject().AddComponent<af::Rigidbody>();
  // Kinematic, so the weight hanging from the joint cannot drag the hook away.
  hookBody->SetKinematic(true);

  const CharacterValues& cv = v.character;
  // Works downwards from the hook. With the hook at y 5, a rope of 1.5 and a height of 2, the ring
  // is at 3.5 and the character's centre at 2.5.
  const af::Vec3 ring = hook.position() - af::Vec3(0.0f, cv.ropeLength, 0.0f);
  af::GameObject* charGo = scene.CreateGameObject("Character");
  charGo->layer = kCharacterLayer;
  charGo->transform().SetPosition(ring - af::Vec3(0.0f, cv.height * 0.5f, 0.0f));
  auto* ch = charGo->AddComponent<Character_Controller>();
  b.character = ch;
  ch->MaxHP = cv.maxHP;
  ch->currentHP = cv.maxHP;
  ch->forebackValue = cv.forebackValue;
  ch->rb = charGo->AddComponent<af::Rigidbody>();
  ch->rb->SetMass(cv.mass);
  ch->rb->SetDrag(cv.drag);
  ch->rb->SetAngularDrag(2.0f);
  ch->_capsuleCollider = charGo->AddComponent<af::CapsuleCollider>();
  // A trigger reports overlaps without pushing, so what touches the character does not knock it
  // about through this collider.
  ch->_capsuleCollider->isTrigger = true;
  ch->_hingeJoint = charGo->AddComponent<af::HingeJoint>();
  ch->_hingeJoint->connectedBody = hookBody;
  // The anchor is local to the character and lands exactly on the hook: in the example above, 1 +
  // 1.5 = 2.5 over the centre, which is y 5. The body thus swings about the hook like a stiff
  // pendulum, at most 50 degrees to either side.
  ch->_hingeJoint->anchor = af::Vec3(0.0f, cv.height * 0.5f + cv.ropeLength, 0.0f);
  ch->_hingeJoint->useLimits = true;
  ch->_hingeJoint->minAngle = -50.0f;
  ch->_hingeJoint->maxAngle = 50.0f;

  auto* rig = charGo->AddComponent<Character_Sprites>();
  af::GameObject* head = scene.CreateGameObject("Head", charGo);
  rig->Head_axis = &head->transform();
  // The picture is a child of its own so that its scale does not spread to the hands, bars and
  // ring, which hang from the unscaled character.
  Sprite(scene, *charGo, "Body", "world/character.svg", cv.height, kCharacterOrder);
  // Nests three transforms: the hand, an axis turned by 180 degrees, and the weapon's own. The
  // innermost is written through the reference, the outer two are returned.
  auto hand = [&](const char* name, af::Vec3 at, af::Transform*& weaponAxis) {
    af::GameObject* h = scene.CreateGameObject(name, charGo);
    h->transform().localPosition = at;
    af::GameObject* anim = scene.CreateGameObject("WeaponAxis", h);
    anim->transform().SetLocalEulerAngles(af::Vec3(0.0f, 0.0f, 180.0f));
    af::GameObject* axis = scene.CreateGameObject("Weapon", anim);
    weaponAxis = &axis->transform();
    return std::pair{&h->transform(), &anim->transform()};
  };
  auto [right, rightAnim] = hand("Hand_R", cv.handRight, ch->WeaponAxis_R);
  auto [left, leftAnim] = hand("Hand_L", cv.handLeft, ch->WeaponAxis_L);
  rig->Hand_R_axis = right;
  rig->Hand_L_axis = left;
  rig->WeaponAxis = rightAnim;
  (void)leftAnim;
  // The left hand starts switched off, together with the weapon axis below it.
  left->gameObject().SetActive(false);

  ch->_HP_Bar =
      BuildHpBar(*charGo, af::Vec3(0.0f, cv.height * 0.5f + 0.15f, 0.0f), af::Vec2(1.0f, 0.1f),
                 af::Color{0.35f, 0.9f, 0.35f, 1.0f}, kCharacterOrder + 5);
  ch->_Shield_Bar =
      BuildHpBar(*charGo, af::Vec3(0.0f, cv.height * 0.5f + 0.28f, 0.0f), af::Vec2(1.0f, 0.08f),
                 af::Color{0.4f, 0.75f, 1.0f, 1.0f}, kCharacterOrder + 5);
  ch->_Shield_Bar->gameObject().SetActive(false);
  // The bars and the number stay level while the character swings.
  ch->_HP_Bar->keepLookingUp = true;
  ch->_Shield_Bar->keepLookingUp = true;
  // Being a child of the bar, the number turns with it and needs no levelling of its own. Its
  // sorting order lies above the bars'.
  af::GameObject* hpText = scene.CreateGameObject("HP", &ch->_HP_Bar->gameObject());
  hpText->transform().localPosition = af::Vec3(-0.72f, 0.0f, 0.0f);
  ch->HP_Text = hpText->AddComponent<af::TextMesh>();
  ch->HP_Text->characterSize = 0.26f;
  ch->HP_Text->bold = true;
  ch->HP_Text->sortingOrder = kCharacterOrder + 9;

  // The chain between hook and ring, laid anew every step.
  af::GameObject* chain = scene.CreateGameObject("Rope");
  auto* rope = chain->AddComponent<RopeRenderer>();
  rope->from = &hook;
  // The rope's lower end is a child of the character, so it follows the swing, while the links
  // hang from a separate object and do not inherit the character's rotation.
  af::GameObject* ringGo = scene.CreateGameObject("Ring", charGo);
  ringGo->transform().localPosition = af::Vec3(0.0f, cv.height * 0.5f, 0.0f);
  rope->to = &ringGo->transform();
  for (int i = 0; i < v.chainLinks + 4; ++i) {
    auto* link = Sprite(scene, *chain, "Link", "world/chain_link.svg", 0.34f, kCharacterOrder - 1);
    rope->ChainTransforms.push_back(&link->transform());
  }

  af::GameObject* circle = scene.CreateGameObject("WeaponCircle", charGo);
  auto* fan = circle->AddComponent<WeaponCircle>();
  fan->radius = v.fanRadius;
  fan->iconSize = v.fanIconSize;

  af::GameObject* aimGo = scene.CreateGameObject("Aim_Controller");
  b.aim = aimGo->AddComponent<Aim_Controller>();
  af::GameObject* finger = scene.CreateGameObject("FingerPoint");
  finger->transform().SetPosition(charGo->transform().position() + af::Vec3(0.0f, -1.0f, 0.0f));
  b.aim->FingerPoint = &finger->transform();
  b.aim->cam = view.gameObject().GetComponent<af::Camera>();
  b.aim->chestReach = v.autoAim.chestReach;
  b.aim->chestColumnHalfWidth = v.autoAim.chestColumnHalfWidth;
  af::GameObject* box = scene.CreateGameObject("SearchBox", &view.gameObject());
  // Hanging from the view, the box travels with the camera.
  box->transform().localPosition = v.searchBox.center + af::Vec3(0.0f, 0.0f, 10.0f);
  b.aim->_enemyBoxCollider = box->AddComponent<af::BoxCollider>();
  b.aim->_enemyBoxCollider->size = v.searchBox.size;
  b.aim->_enemyBoxCollider->isTrigger = true;
  b.aim->_enemyBoxCollider->SetEnabled(false);  // a search volume only
  // Both searches share one collider, so a change of size for enemies changes the search for
  // pickables as well.
  b.aim->_pickableBoxCollider = b.aim->_enemyBoxCollider;

  // Interface: the touch panel under everything else of the canvas, the prompt, the strip.
  b.touchPanel = scene.CreateGameObject("TouchPanel", &canvas);
  b.touchPanel->SetAsFirstSibling();
  af::RectTransform::Of(*b.touchPanel).Stretch();
  auto* panelImage = b.touchPanel->AddComponent<af::Image>();
  // Invisible but still a raycast target, which gives the panel a surface that touches can land
  // on.
  panelImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
  b.touchPanel->AddComponent<UI_TouchManager>();
  b.touchPanel->SetActive(false);

  af::GameObject* prompt = scene.CreateGameObject("TapToAim", &canvas);
  v.tapToAim.ApplyTo(af::RectTransform::Of(*prompt));
  auto* tap = prompt->AddComponent<TapToAim>();
  tap->text = prompt->AddComponent<af::Text>();
  tap->text->text = "TAP TO AIM";
  tap->text->fontSize = 84.0f;
  tap->text->bold = true;
  tap->text->raycastTarget = false;
  // Only the text is switched off; the object stays active so that its TapToAim component does
  // too.
  tap->text->SetEnabled(false);

  // Has to come before the next line, which creates the hint by its template name.
  RegisterHintTemplates(v.digHint);
  af::Instantiate("UI_DigHint", &canvas.transform());

  af::GameObject* strip = scene.CreateGameObject("UI_Weapons", &canvas);
  v.strip.ApplyTo(af::RectTransform::Of(*strip));
  b.weapons = strip->AddComponent<UI_Weapons>();
  b.weapons->_weaponsTransform = &strip->transform();
  b.weapons->_weaponsRT = &af::RectTransform::Of(*strip);
  auto* fade = strip->AddComponent<UI_WeaponsFade>();
  fade->group = strip->AddComponent<af::CanvasGroup>();
  // The strip lets touches through, so a finger on a weapon slot still reaches the touch panel
  // behind it.
  fade->group->blocksRaycasts = false;
  fade->group->interactable = false;
  fade->fadedAlpha = v.stripFadedAlpha;
  SetAxeKnifeAndPigLayers();
  BuildPigColumn(canvas);
  return b;
}
