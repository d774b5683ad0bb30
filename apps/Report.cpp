#include "apps/Report.h"

#include <cstdio>
#include <fstream>

#include "engine/content/JsonWrite.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainAnchor.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/PDM.h"
#include "game/world/LevelSummary.h"

namespace af {

bool WriteReport(const std::string& path, const ReportInfo& info) {
  nlohmann::ordered_json j;
  const GameManager* gm = GameManager::Instance();
  std::string outcome = "none";
  if (gm)
    outcome = gm->outcome().empty() ? (gm->battleStarted ? "battle" : "backpack") : gm->outcome();
  j["outcome"] = outcome;
  j["frames"] = info.run.frames;
  j["gameSeconds"] = info.run.gameSeconds;
  j["wallSeconds"] = info.run.wallSeconds;
  j["msPerFrame"] = info.run.frames > 0 ? 1000.0 * info.run.wallSeconds / info.run.frames : 0.0;
  nlohmann::ordered_json timings;
  const FrameStats& ft = info.run.frameTimes;
  for (const auto& [name, h] : {std::pair<const char*, const TimeHistogram*>{"update", &ft.update},
                                {"physics", &ft.physics},
                                {"render", &ft.render},
                                {"frame", &ft.total}})
    timings[name] = {{"p50Ms", 1000.0 * h->Percentile(0.5)},
                     {"p99Ms", 1000.0 * h->Percentile(0.99)},
                     {"maxMs", 1000.0 * h->max()}};
  j["timings"] = timings;
  j["seed"] = info.seed;
  j["fps"] = info.fps;
  j["scene"] = SceneManager::Current() ? SceneManager::Current()->activeSceneNumber() : -1;

  const LevelSummary s = SummarizeLevel();
  nlohmann::ordered_json level;
  level["rocks"] = s.rocks;
  level["goldRocks"] = s.goldRocks;
  level["borderTop"] = s.borderTop;
  level["borderBottom"] = s.borderBottom;
  nlohmann::ordered_json planks = nlohmann::ordered_json::array();
  for (const auto& p : s.planks)
    planks.push_back({{"y", p.y}, {"present", p.present}, {"hp", p.hp}});
  level["planks"] = planks;
  if (const MainAnchor* a = MainAnchor::Instance()) {
    level["anchorY"] = a->transform().position().y;
    level["dangerZoneShown"] = a->dangerZoneShown;
  }
  j["level"] = level;
  j["player"] =
      content::JsonWriter::Write(DataManagement::DataManager<DataManagement::PDM>::Data());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "anchorfall: cannot write the report %s\n", path.c_str());
    return false;
  }
  out << j.dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace af
