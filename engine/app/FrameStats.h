#pragma once
// Percentiles of frame times over a run of any length, in fixed memory: times fall into
// buckets 2% wide (from 0.1 microseconds to half an hour), so a percentile is within 2% of the
// time it stands for; the largest time is kept exactly.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"

namespace af {

class TimeHistogram {
 public:
  void Add(double seconds);
  int64_t count() const { return count_; }
  double max() const { return max_; }
  // The time that fraction q (0..1) of the samples do not exceed; 0 without samples.
  double Percentile(double q) const;

 private:
  static constexpr int kBuckets = 1200;
  std::array<uint32_t, kBuckets> buckets_{};
  int64_t count_ = 0;
  double max_ = 0.0;
};

// A frame that missed a 60 Hz display's deadline, and the phase that took most of it.
struct Hitch {
  int64_t frame = 0;  // from 1
  double seconds = 0.0;
  const char* phase = "";  // "update", "physics", "render" or "end" (destruction, scene loads)
};

// One histogram per phase of the frame, and the hitches after the first frame (which builds
// the first scene and is shown later than any other anyway).
struct FrameStats {
  static constexpr double kHitchSeconds = 1.0 / 60.0;
  static constexpr size_t kMaxHitches = 256;  // kept in order; more are only counted

  TimeHistogram physics, update, render, total;
  std::vector<Hitch> hitches;
  int64_t hitchCount = 0;

  void Add(const FrameTimes& t);

 private:
  int64_t frames_ = 0;
};

}  // namespace af
