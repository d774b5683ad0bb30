/*
 * Builds the level's physical surroundings from level_world.json and checks that file's shape. The
 * check, registered during static initialisation, walks the file against the kKeys and kMaterials
 * tables and reports every problem it finds. BuildLevelWorld then loads the file by itself,
 * registers the templates, and makes the controller, walls, rock chunks, backdrop, enemies and
 * chests between BeginConstruction() and EndConstruction(). Objects that must follow the camera
 * are made under `view`, the others stay in the world. The readers tolerate bad values, since a
 * config path given by a tool need not have passed the check.
 */
#include "game/scenes/LevelWorld.h"

#include <algorithm>
#include <set>

#include "engine/content/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Art.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneValues.h"
#include "game/enemies/EnemyEgg.h"
#include "game/enemies/EnemyManager.h"
#include "game/pickables/Pickable.h"
#include "game/pickables/PickablesManager.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/PickableTemplates.h"
#include "game/templates/WorldTemplates.h"
#include "game/world/LevelController.h"
#include "game/world/RockChunkManager.h"
#include "game/world/RockGold.h"
#include "game/world/RockMeshPool.h"
#include "game/world/SceneBackground.h"
#include "game/world/WallController.h"

namespace {

using Json = af::content::Json;

// Reads `configPath`, or the game's own file when it is null. Parse problems are logged whether or
// not a document came out. A file that can't be parsed, or whose top level isn't an object,
// becomes an empty object, so the callers below can look up keys without testing for failure.
Json LoadConfig(const char* configPath) {
  const std::string path =
      configPath ? configPath : af::Paths::AssetsPath() + "/scenes/level_world.json";
  // The content parser names what is wrong by line and JSON path (a number no double holds,
  // a key given twice).
  af::content::Problems problems;
  auto j = af::content::ParseJsonFile("", path, problems);
  for (const auto& p : problems.list()) af::log::Error("LevelWorld: {}", p.ToString());
  if (!j) return Json::object();
  if (!j->is_object()) {
    af::log::Error("LevelWorld: {} is not a JSON object", path);
    return Json::object();
  }
  // `*j` is not a plain local variable, so without the move the whole document would be copied.
  return std::move(*j);
}

// The value at `section`.`key`. The file's check refuses one left out or of another type before
// the game starts; a tool building from another file gets zero for it, logged.
template <class T>
T Get(const Json& j, const char* section, const char* key) {
  // The section is tested for being an object before its key is looked up, and a failed conversion
  // is caught, so the three ways to fail (no section, no key, wrong type) all end in the one log
  // line below. The build then goes on with 0 or an empty string.
  const auto s = j.find(section);
  if (s != j.end() && s->is_object()) {
    const auto v = s->find(key);
    if (v != s->end()) {
      try {
        return v->get<T>();
      } catch (const Json::exception&) {
      }
    }
  }
  af::log::Error("LevelWorld: {}.{} missing or of another type", section, key);
  return T{};
}

// Entry i of a list of numbers, or the fallback: the file is checked before it is built from,
// but a tool may build from another one.
float At(const Json& v, size_t i, float fallback) {
  return v.is_array() && i < v.size() && v[i].is_number() ? v[i].get<float>() : fallback;
}

// A channel that is left out or isn't a number counts as 1, so [0.2, 0.4, 0.6] is an opaque
// colour.
af::Color ColorOf(const Json& v) {
  af::Color c;
  if (v.is_array() && v.size() >= 3) c = {At(v, 0, 1), At(v, 1, 1), At(v, 2, 1), At(v, 3, 1)};
  return c;
}

// Missing coordinates become 0: [2, 5] gives (2, 5, 0), and a value that isn't a list gives the
// origin.
af::Vec3 Vec3Of(const Json& v) {
  return {At(v, 0, 0), At(v, 1, 0), At(v, 2, 0)};
}

// [SECTION] the file's check

enum class Kind { number, integer, text, vec3, vec3List, templateName };

// One key the file must have, and the type its value must be. The pair of section and key
// identifies it, as names such as `width` occur in several sections.
struct Key {
  const char* section;
  const char* key;
  Kind kind;
};

// Read in both directions by CheckLevelWorld: a key in the file but not here is reported as
// unknown, and one here but not in the file as missing. A new Get() in BuildLevelWorld therefore
// needs its entry here, and a key dropped from the build must go from here too. Materials have
// their own table because their fields vary with the shader.
constexpr Key kKeys[] = {
    {"LevelController", "position", Kind::vec3},
    {"LevelController", "bossSpaceHeight", Kind::number},
    {"LevelController", "RockPrefab", Kind::templateName},
    {"LevelController", "RockGoldPrefab", Kind::templateName},
    {"walls", "x", Kind::number},
    {"walls", "width", Kind::number},
    {"walls", "height", Kind::number},
    {"walls", "rows", Kind::integer},
    {"walls", "speed", Kind::number},
    {"walls", "sortingOrder", Kind::integer},
    {"walls", "topY", Kind::number},
    {"walls", "topWidth", Kind::number},
    {"bottomLine", "width", Kind::number},
    {"bottomLine", "height", Kind::number},
    {"bottomLine", "sortingOrder", Kind::integer},
    {"RockChunkManager", "y", Kind::number},
    {"RockChunkManager", "TopBorder", Kind::number},
    {"RockChunkManager", "BottomBorder", Kind::number},
    {"SceneBackground", "width", Kind::number},
    {"SceneBackground", "height", Kind::number},
    {"SceneBackground", "rows", Kind::integer},
    {"SceneBackground", "sortingOrder", Kind::integer},
    {"EnemyManager", "BottomPoint", Kind::vec3},
    {"EnemyManager", "TopPoint", Kind::vec3},
    {"EnemyManager", "CrabLeftPathPoints", Kind::vec3List},
    {"EnemyManager", "CrabRightPathPoints", Kind::vec3List},
    {"EnemyManager", "SnakeLeftPathPoints", Kind::vec3List},
    {"EnemyManager", "SnakeRightPathPoints", Kind::vec3List},
};
constexpr const char* kMaterials[] = {"rock", "gold", "wall", "bottomLine", "backdrop"};

// Stricter than Vec3Of, which fills gaps: here the list must have exactly three entries, all
// numbers.
bool IsVec3(const Json& v) {
  return v.is_array() && v.size() == 3 &&
         std::all_of(v.begin(), v.end(), [](const Json& c) { return c.is_number(); });
}

// Returns null when the value fits, else the words for the message. A `rows` of 2.5 gives "a whole
// number", while a plain number key takes 3 as well as 3.5. For a template name only a non-empty
// string is asked for here; whether such a template exists is the caller's question.
const char* Expected(Kind kind, const Json& v) {
  switch (kind) {
    case Kind::number:
      return v.is_number() ? nullptr : "a number";
    case Kind::integer:
      return v.is_number_integer() ? nullptr : "a whole number";
    case Kind::text:
    case Kind::templateName:
      return v.is_string() && !v.get_ref<const std::string&>().empty() ? nullptr : "a name";
    case Kind::vec3:
      return IsVec3(v) ? nullptr : "a list of 3 numbers";
    case Kind::vec3List:
      return v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), IsVec3)
                 ? nullptr
                 : "a list of points of 3 numbers";
  }
  return nullptr;
}

// A material: its shader, then colours and vectors (2 to 4 numbers), floats and textures (an
// SVG under assets/art).
void CheckMaterial(const Json& m, const std::string& path, const std::string& file,
                   af::content::Problems& problems) {
  if (!m.is_object()) return problems.Add(file, path, "wrong type: expected an object");
  // contains() has to come first: on a const object, operator[] with an absent key is undefined,
  // not an error that can be caught.
  if (!m.contains("shader") || !m["shader"].is_string() ||
      m["shader"].get_ref<const std::string&>().empty())
    problems.Add(file, path + ".shader", "a material names its shader");
  // A property's type is told from its JSON value alone, so any property name is accepted.
  // Booleans, nulls and nested objects fall to the last branch and are reported.
  for (const auto& [key, value] : m.items()) {
    const std::string at = path + "." + key;
    if (key == "shader" || value.is_number()) continue;
    if (value.is_array()) {
      if (value.size() < 2 || value.size() > 4 ||
          !std::all_of(value.begin(), value.end(), [](const Json& c) { return c.is_number(); }))
        problems.Add(file, at, "wrong type: expected 2 to 4 numbers");
    } else if (value.is_string()) {
      // Whether the file exists is checked with every scene file's pictures.
      const std::string& art = value.get_ref<const std::string&>();
      if (art.empty() || !art.ends_with(".svg"))
        problems.Add(file, at, "names no art file (an .svg under assets/art)");
    } else {
      problems.Add(file, at, "wrong type: expected a number, numbers or an art file");
    }
  }
}

// Works in two passes: the first goes through what the file holds and reports unknown names and
// wrong types, the second goes through the tables and reports what is absent. Nothing stops at the
// first problem; a `continue` only skips the inside of an entry already reported, so that one
// mistake doesn't bring a string of others.
void CheckLevelWorld(const Json& j, const std::string& file, af::content::Problems& problems) {
  for (const auto& sectionEntry : j.items()) {
    const std::string& section = sectionEntry.key();
    const Json& body = sectionEntry.value();
    const std::string path = "$." + section;
    if (section == "materials") {
      if (!body.is_object()) {
        problems.Add(file, path, "wrong type: expected an object");
        continue;
      }
      for (const auto& material : body.items()) {
        const std::string& name = material.key();
        const Json& m = material.value();
        if (std::find_if(std::begin(kMaterials), std::end(kMaterials),
                         [&](const char* k) { return name == k; }) == std::end(kMaterials))
          problems.Add(file, path, "unknown field '" + name + "'");
        else
          CheckMaterial(m, path + "." + name, file, problems);
      }
      continue;
    }
    // Sections have no list of their own: one is known if at least one key in the table belongs to
    // it.
    const bool known = std::any_of(std::begin(kKeys), std::end(kKeys),
                                   [&](const Key& k) { return section == k.section; });
    if (!known) {
      problems.Add(file, "$", "unknown field '" + section + "'");
      continue;
    }
    if (!body.is_object()) {
      problems.Add(file, path, "wrong type: expected an object");
      continue;
    }
    for (const auto& entry : body.items()) {
      const std::string& key = entry.key();
      const Json& value = entry.value();
      // Both names must match. Looking for `width` alone would find the entry of `walls` even for
      // the backdrop's.
      const Key* k = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& x) {
        return section == x.section && key == x.key;
      });
      if (k == std::end(kKeys)) {
        problems.Add(file, path, "unknown field '" + key + "'");
        continue;
      }
      // The type is settled first, so the template lookup below only ever reads a string. That
      // lookup is skipped while no templates are registered, since the check can run before them
      // and would otherwise report every name. A `rows` of "ten" reads "expected a whole number,
      // found string".
      if (const char* expected = Expected(k->kind, value)) {
        problems.Add(
            file, path + "." + key,
            std::string("wrong type: expected ") + expected + ", found " + value.type_name());
      } else if (k->kind == Kind::templateName && !af::TemplateNames().empty() &&
                 !af::TemplateRef{value.get<std::string>()}.Resolve()) {
        problems.Add(file, path + "." + key,
                     "no object template named '" + value.get<std::string>() + "'");
      }
    }
  }
  // The file is the one source of the level's layout: every key must be there.
  std::set<std::string> missingSections;
  // An absent section is reported once, not once per key: insert() says whether the name is new,
  // so leaving out `walls` gives one message and not eight. A section of the wrong type was
  // reported in the first pass and is passed over here.
  for (const Key& k : kKeys) {
    const auto s = j.find(k.section);
    if (s == j.end()) {
      if (missingSections.insert(k.section).second)
        problems.Add(file, "$", std::string("missing required field '") + k.section + "'");
    } else if (s->is_object() && !s->contains(k.key)) {
      problems.Add(file, std::string("$.") + k.section,
                   std::string("missing required field '") + k.key + "'");
    }
  }
  const auto materials = j.find("materials");
  // Unlike the sections above, an absent `materials` is reported as five missing names, which
  // tells the file's writer what to put in it.
  for (const char* name : kMaterials)
    if (materials == j.end() || (materials->is_object() && !materials->contains(name)))
      problems.Add(file, "$.materials", std::string("missing required field '") + name + "'");
}

// The constant exists for its initialiser: the comma expression registers the check as a side
// effect and then yields true. No function has to be called to put the check in place.
const bool kLevelWorldFile = (RegisterSceneFile("level_world.json", &CheckLevelWorld), true);

// A material from its entry: the shader name, then every colour or vector (4 numbers), float
// and texture (an SVG under assets/art, repeated when drawn beyond its edges).
af::MaterialPtr MaterialOf(const Json& j, const char* name) {
  // Points into `j`, so it is valid only while that document is. It stays null for an absent
  // entry, and the result is then a bare "Unlit" material with the right name and no properties.
  const Json* entry = nullptr;
  if (auto m = j.find("materials"); m != j.end() && m->contains(name)) entry = &(*m)[name];
  const std::string shader = entry && entry->contains("shader") && (*entry)["shader"].is_string()
                                 ? (*entry)["shader"].get<std::string>()
                                 : "Unlit";
  // A new material at every call, never a shared one, even for the same name.
  auto material = std::make_shared<af::Material>(shader);
  material->name = name;
  if (entry)
    for (const auto& [key, value] : entry->items()) {
      if (key == "shader") continue;
      // The qualified name selects PropertySet's own SetColor, whatever Material itself declares
      // under that name. The key goes in as the shader's property name, unchanged.
      if (value.is_array()) material->PropertySet::SetColor(key, ColorOf(value));
      if (value.is_number()) material->SetFloat(key, value.get<float>());
      if (value.is_string()) {
        af::TexturePtr texture =
            af::Art::LoadSvg(af::Paths::AssetsPath() + "/art/" + value.get<std::string>());
        // A picture that fails to load leaves a null texture under its key; the rest of the
        // material is still filled in.
        if (texture) texture->wrapMode = af::WrapMode::Repeat;
        material->SetTexture(key, std::move(texture));
      }
    }
  return material;
}

// Made on first use and then shared. One pixel at one pixel per unit is a sprite of 1 by 1 unit,
// so an object's scale is directly its size: a scale of 12 by 0.2 draws a bar 12 units wide and
// 0.2 high.
const af::SpritePtr& WhitePixel() {
  static const af::SpritePtr sprite = [] {
    auto tex = std::make_shared<af::Texture>(1, 1, af::FilterMode::Point);
    tex->SetPixel(0, 0, af::Color{});
    return af::Sprite::Create(tex, nullptr, {0.5f, 0.5f}, 1.0f);
  }();
  return sprite;
}

// `side` is -1 for the left wall and 1 for the right, so one `x` in the file places both: 4 gives
// -4 and 4. The wall is a child of the view and stays beside the camera during the descent. The
// collider takes the mesh's width and height, which keeps what is seen and what is hit the same
// size.
WallController* BuildWall(af::Scene& scene, af::Transform& view, const Json& j, const char* name,
                          float side, const af::MaterialPtr& material) {
  af::GameObject* go = scene.CreateGameObject(name, &view.gameObject());
  go->tag = "Wall";
  const float w = Get<float>(j, "walls", "width");
  const float h = Get<float>(j, "walls", "height");
  go->transform().localPosition = af::Vec3(side * Get<float>(j, "walls", "x"), 0.0f, 0.0f);
  auto* renderer = go->AddComponent<af::MeshRenderer>();
  renderer->mesh = af::Mesh::Grid(w, h, 1, Get<int>(j, "walls", "rows"));
  renderer->sharedMaterial = material;
  renderer->sortingOrder = Get<int>(j, "walls", "sortingOrder");
  auto* box = go->AddComponent<af::BoxCollider>();
  box->size = af::Vec3(w, h, 1.0f);
  auto* wall = go->AddComponent<WallController>();
  // The same material the renderer draws with, so what the controller changes on it is seen on
  // this wall.
  wall->material = material;
  wall->speed = Get<float>(j, "walls", "speed");
  return wall;
}

}  // namespace

// Creates the whole world in one go and returns pointers to the parts other builders connect to.
// Templates are registered before any object is made, because the level controller refers to its
// rocks by template name. `view` must already exist, as walls, borders and enemy points become its
// children.
LevelWorld BuildLevelWorld(af::Scene& scene, af::Transform& view, const char* configPath) {
  RegisterWorldTemplates();
  RegisterEnemyTemplates();
  RegisterPickableTemplates();
  SetEnemyLayers();
  // A broken gold rock sprays up through the rocks and the other ore, but the walls keep it in
  // the shaft.
  af::Physics::IgnoreLayerCollision(RockGold::kBrokenLayer, kRockLayer);
  af::Physics::IgnoreLayerCollision(RockGold::kBrokenLayer, RockGold::kBrokenLayer);
  const Json j = LoadConfig(configPath);
  af::Runtime& rt = scene.runtime();
  // Paired with EndConstruction() at the end, with no return in between. A step that leaves early
  // would have to close it as well.
  rt.BeginConstruction();
  LevelWorld out;

  // The controller and its containers.
  af::GameObject* root = scene.CreateGameObject("LevelController");
  // Read by hand and not through Get(), so a file without a position leaves the controller where
  // it was created, with nothing logged.
  if (auto s = j.find("LevelController"); s != j.end() && s->contains("position"))
    root->transform().localPosition = Vec3Of((*s)["position"]);
  LevelController* level = root->AddComponent<LevelController>();
  level->bossSpaceHeight = Get<float>(j, "LevelController", "bossSpaceHeight");
  level->RockPrefab = Get<std::string>(j, "LevelController", "RockPrefab");
  level->RockGoldPrefab = Get<std::string>(j, "LevelController", "RockGoldPrefab");
  level->MetersParent = scene.CreateGameObject("MetersParent", root);
  level->PlanksParent = scene.CreateGameObject("PlanksParent", root);
  level->RocksParent = scene.CreateGameObject("RocksParent", root);
  level->LevelItemsParent = scene.CreateGameObject("LevelItemsParent", root);
  level->RockMaterial = MaterialOf(j, "rock");
  level->GoldMaterial = MaterialOf(j, "gold");
  // Two calls and not one shared material: each wall has its own controller, and a change made for
  // one side must not show on the other.
  level->WallLeftMaterial = MaterialOf(j, "wall");
  level->WallRightMaterial = MaterialOf(j, "wall");
  level->BottomLineMaterial = MaterialOf(j, "bottomLine");

  af::GameObject* bottom = scene.CreateGameObject("BottomLine", root);
  auto* line = bottom->AddComponent<af::SpriteRenderer>();
  // A unit square, so the scale set below is the line's width and height in units.
  line->sprite = WhitePixel();
  line->sharedMaterial = level->BottomLineMaterial;
  line->sortingOrder = Get<int>(j, "bottomLine", "sortingOrder");
  bottom->transform().localScale =
      af::Vec3(Get<float>(j, "bottomLine", "width"), Get<float>(j, "bottomLine", "height"), 1.0f);
  level->BottomLine = bottom;
  level->BottomLineSpriteRenderer = line;
  out.level = level;
  out.bottomLine = &bottom->transform();

  out.wallLeft = BuildWall(scene, view, j, "WallLeft", -1.0f, level->WallLeftMaterial);
  out.wallRight = BuildWall(scene, view, j, "WallRight", 1.0f, level->WallRightMaterial);
  // Only a collider, with nothing drawn. It carries the same tag as the side walls, so code that
  // goes by the tag treats it as one. The box is centred on `topY`: at 5 it reaches from 4.6 to
  // 5.4.
  af::GameObject* wallTop = scene.CreateGameObject("WallTop", &view.gameObject());
  wallTop->tag = "Wall";
  wallTop->transform().localPosition = af::Vec3(0.0f, Get<float>(j, "walls", "topY"), 0.0f);
  out.wallTop = wallTop->AddComponent<af::BoxCollider>();
  out.wallTop->size = af::Vec3(Get<float>(j, "walls", "topWidth"), 0.8f, 1.0f);

  // The mesh pool keeps its idle meshes under an inactive object.
  af::GameObject* poolObject = scene.CreateGameObject("RockMeshPool");
  out.meshPool = poolObject->AddComponent<RockMeshPool>();
  out.meshPool->axis = scene.CreateGameObject("Idle", poolObject);
  out.meshPool->axis->SetActive(false);

  af::GameObject* chunkObject = scene.CreateGameObject("RockChunkManager");
  chunkObject->transform().localPosition =
      af::Vec3(0.0f, Get<float>(j, "RockChunkManager", "y"), 0.0f);
  out.chunks = chunkObject->AddComponent<RockChunkManager>();
  // The borders hang from the view while the chunk manager stays in the world, so the band between
  // them moves down past the chunks as the camera descends.
  af::GameObject* top = scene.CreateGameObject("TopBorder", &view.gameObject());
  top->transform().localPosition =
      af::Vec3(0.0f, Get<float>(j, "RockChunkManager", "TopBorder"), 0.0f);
  af::GameObject* low = scene.CreateGameObject("BottomBorder", &view.gameObject());
  low->transform().localPosition =
      af::Vec3(0.0f, Get<float>(j, "RockChunkManager", "BottomBorder"), 0.0f);
  out.chunks->TopBorder = &top->transform();
  out.chunks->BottomBorder = &low->transform();
  // Looked up when the chunks are sorted: the managers are made after this one.
  out.chunks->levelChests = [] {
    // A fresh list at every call, with empty entries left out, and an empty list when there is no
    // manager yet. The pointers are borrowed from the manager, so they are for use at once and not
    // for keeping.
    std::vector<Unit*> chests;
    if (const PickablesManager* manager = PickablesManager::Instance())
      for (const auto& p : manager->pickables)
        if (Pickable* chest = p.get()) chests.push_back(chest);
    return chests;
  };
  out.chunks->levelEggs = [] {
    // Same rules as for the chests: destroyed or unset eggs are skipped and no manager means no
    // eggs.
    std::vector<Unit*> eggs;
    if (const EnemyManager* manager = EnemyManager::Instance())
      for (EnemyEgg* egg : manager->enemyEggs)
        if (egg) eggs.push_back(egg);
    return eggs;
  };

  af::GameObject* backdrop = scene.CreateGameObject("SceneBackground", &view.gameObject());
  auto* renderer = backdrop->AddComponent<af::MeshRenderer>();
  renderer->mesh = af::Mesh::Grid(Get<float>(j, "SceneBackground", "width"),
                                  Get<float>(j, "SceneBackground", "height"), 1,
                                  Get<int>(j, "SceneBackground", "rows"));
  renderer->sharedMaterial = MaterialOf(j, "backdrop");
  renderer->sortingOrder = Get<int>(j, "SceneBackground", "sortingOrder");
  out.background = backdrop->AddComponent<SceneBackground>();
  // Shared with the renderer, not read from the file a second time, which would make a separate
  // material that isn't the one drawn.
  out.background->material = renderer->sharedMaterial;

  // The enemies: their manager holds them in the world; its wake band and wall paths travel
  // with the view.
  af::GameObject* enemyObject = scene.CreateGameObject("EnemyManager");
  out.enemies = enemyObject->AddComponent<EnemyManager>();
  // contains() guards the lookup on the const document; without the section the defaults and empty
  // paths below apply.
  const Json em = j.contains("EnemyManager") ? j["EnemyManager"] : Json::object();
  // Makes an empty marker under the view, so its position in the file is relative to the camera
  // and not to the level.
  auto point = [&](const char* name, const Json& at) {
    af::GameObject* go = scene.CreateGameObject(name, &view.gameObject());
    go->transform().localPosition = Vec3Of(at);
    return &go->transform();
  };
  // Without these two keys the band runs from 6.3 below the view's origin to 3.4 above it, 9.7
  // units in all. These defaults are used silently, unlike the zeros from Get().
  out.enemies->BottomPoint =
      point("EnemyBottomPoint", em.value("BottomPoint", Json::array({0, -6.3, 0})));
  out.enemies->TopPoint = point("EnemyTopPoint", em.value("TopPoint", Json::array({0, 3.4, 0})));
  // Ties each key to the list it fills, so the four paths share one loop. A further path needs its
  // pair here and its entry in kKeys.
  for (auto [key, list] : {std::pair{"CrabLeftPathPoints", &out.enemies->CrabLeftPathPoints},
                           std::pair{"CrabRightPathPoints", &out.enemies->CrabRightPathPoints},
                           std::pair{"SnakeLeftPathPoints", &out.enemies->SnakeLeftPathPoints},
                           std::pair{"SnakeRightPathPoints", &out.enemies->SnakeRightPathPoints}}) {
    const Json points = em.value(key, Json::array());
    if (points.empty())
      af::log::Warning("LevelWorld: EnemyManager.{} missing, the path is empty", key);
    // The file's order is the path's order. All markers of one path carry the key as their name,
    // so they are told apart by their place in the list and not by name.
    for (const Json& p : points) list->push_back(point(key, p));
  }

  // The chests: their manager holds them until the chunks take them in.
  out.pickables = scene.CreateGameObject("PickablesManager")->AddComponent<PickablesManager>();

  // Comes after the last component has its fields, so nothing more should be wired below this
  // line.
  rt.EndConstruction();
  return out;
}
