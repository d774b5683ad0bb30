/*
 * Stateless helpers for showing numbers, easing between values and wrapping text. The number
 * formats for whole values share WholeNumber, and the easings share Smooth's curve or one half of
 * it.
 */
#include "game/common/Tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

const std::array<const char*, 20> Tools::Suffixes = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi",
                                                     "Sx", "Sp", "Oc", "No", "Dc", "Ud", "Dd",
                                                     "Td", "Qd", "Id", "Sd", "Od", "Nd"};

namespace {

float Smooth(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

// Displayed whole numbers round halves away from zero, as number formatting does.
double RoundForDisplay(double v) {
  // The %.0f format alone rounds halves to even and shows 2.5 as 2; rounding first gives 3.
  return std::round(v);
}

std::string WholeNumber(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", RoundForDisplay(v));
  std::string s = buf;
  // A value such as -0.4 rounds to negative zero, which prints with its sign.
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

std::string Tools::Format(float value) {
  if (value < 1000.0f) return WholeNumber(value);
  const double v = value;
  int k = static_cast<int>(std::floor(std::log10(v) / 3.0));
  k = std::clamp(k, 0, static_cast<int>(Suffixes.size()) - 1);
  // Cut, not rounded: 1250 shows 1.2K, and 999950 stays 999.9K instead of becoming 1000K.
  const double mantissa = std::floor(v / std::pow(1000.0, k) * 10.0) / 10.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", mantissa);
  std::string s = buf;
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s + Suffixes[k];
}

af::Vec3 Tools::Vector3SmoothLerp(const af::Vec3& a, const af::Vec3& b, float t) {
  return a + (b - a) * Smooth(t);
}

float Tools::HalfSmoothTo(float a, float b, float t) {
  // Takes the upper half of the curve, stretched to 0..1, so the move starts fast and ends gently:
  // t = 0.5 gives 0.6875.
  const float w = std::clamp(2.0f * Smooth(0.5f * t + 0.5f) - 1.0f, 0.0f, 1.0f);
  return a + (b - a) * w;
}

af::Vec3 Tools::HalfSmoothTo(const af::Vec3& a, const af::Vec3& b, float t) {
  const float w = std::clamp(2.0f * Smooth(0.5f * t + 0.5f) - 1.0f, 0.0f, 1.0f);
  return a + (b - a) * w;
}

float Tools::HalfSmoothFrom(float a, float b, float t) {
  // Takes the lower half, so the move starts gently and ends fast: t = 0.5 gives 0.3125.
  const float w = std::clamp(2.0f * Smooth(0.5f * t), 0.0f, 1.0f);
  return a + (b - a) * w;
}

af::Vec3 Tools::HalfSmoothFrom(const af::Vec3& a, const af::Vec3& b, float t) {
  const float w = std::clamp(2.0f * Smooth(0.5f * t), 0.0f, 1.0f);
  return a + (b - a) * w;
}

int Tools::RoundToInt(float value) {
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2.
  return static_cast<int>(std::nearbyint(value));
}

std::string Tools::FormatN0(double value) {
  std::string digits = WholeNumber(value);
  // The sign is taken off first, or -123456 would become -,123,456.
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string Tools::FormatF0(double value) {
  return WholeNumber(value);
}

// The width counts bytes. A word longer than it gets a line of its own, uncut, and a run of spaces
// and line breaks counts as one gap.
std::string Tools::WrapWords(const std::string& text, size_t width) {
  std::string out, line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += (out.empty() ? "" : "\n") + line;
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n')
      flushWord();
    else
      word += c;
  }
  flushWord();
  if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
  return out;
}
