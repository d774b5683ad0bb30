#pragma once
// Percentiles of frame times over a run of any length, in fixed memory: times fall into
// buckets 2% wide (from 0.1 microseconds to half an hour), so a percentile is within 2% of the
// time it stands for; the largest time is kept exactly.
#include <array>
#include <cstdint>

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

// One histogram per phase of the frame.
struct FrameStats {
  TimeHistogram physics, update, render, total;
  void Add(const FrameTimes& t) {
    physics.Add(t.physics);
    update.Add(t.update);
    render.Add(t.render);
    total.Add(t.total);
  }
};

}  // namespace af
