/*
 * Counts frame times in buckets whose edges grow by a fixed ratio and reads percentiles back from
 * those counts. FrameStats::Add feeds one histogram per phase, then notes a slow frame with its
 * longest phase.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace af {

namespace {
constexpr double kFirst = 1e-7;  // upper edge of bucket 0
constexpr double kGrowth = 1.02;
const double kLogGrowth = std::log(kGrowth);
}  // namespace

void TimeHistogram::Add(double seconds) {
  if (!(seconds >= 0.0)) seconds = 0.0;  // NaN and clock steps backwards count as nothing
  int b = 0;
  // For 1 ms, log(10000) / log(1.02) is about 465.1, giving bucket 466, whose upper edge is about
  // 1.018 ms.
  if (seconds > kFirst)
    b = std::min(kBuckets - 1, 1 + static_cast<int>(std::log(seconds / kFirst) / kLogGrowth));
  // A full bucket stays at its maximum instead of wrapping to 0.
  if (buckets_[b] != UINT32_MAX) ++buckets_[b];
  ++count_;
  max_ = std::max(max_, seconds);
}

double TimeHistogram::Percentile(double q) const {
  if (count_ == 0) return 0.0;
  const double rank = std::clamp(q, 0.0, 1.0) * static_cast<double>(count_);
  int64_t seen = 0;
  for (int b = 0; b < kBuckets; ++b) {
    seen += buckets_[b];
    // Without the second test, q = 0 would stop at bucket 0 even when it is empty.
    if (static_cast<double>(seen) >= rank && seen > 0) {
      // The bucket's upper edge, never above the largest time seen; the last one has none.
      if (b == kBuckets - 1) return max_;
      return std::min(kFirst * std::pow(kGrowth, b), max_);
    }
  }
  return max_;
}

void FrameStats::Add(const FrameTimes& t) {
  physics.Add(t.physics);
  update.Add(t.update);
  render.Add(t.render);
  total.Add(t.total);
  if (++frames_ == 1 || !(t.total > kHitchSeconds)) return;
  ++hitchCount;
  if (hitches.size() >= kMaxHitches) return;
  // Whatever the three timed phases leave over is reported as "end".
  const double rest = t.total - t.physics - t.update - t.render;
  std::pair<double, const char*> worst{t.update, "update"};
  for (const auto& p :
       {std::pair<double, const char*>{t.physics, "physics"}, {t.render, "render"}, {rest, "end"}})
    if (p.first > worst.first) worst = p;
  hitches.push_back({frames_, t.total, worst.second});
}

}  // namespace af
