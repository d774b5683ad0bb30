/*
 * Writes a fixed 44-byte header followed by the samples' raw bytes; header numbers are split by
 * shifts, lowest byte first, so the host's byte order does not affect them.
 */
#include "apps/Wav.h"

#include <cstdint>
#include <fstream>

namespace af {

namespace {

void Put32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void Put16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const uint32_t data = static_cast<uint32_t>(samples.size() * sizeof(float));
  out.write("RIFF", 4);
  // RIFF counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36. With 100 samples, `data` is 400 and the field holds 436.
  Put32(out, 36 + data);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 3);  // IEEE float
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: 48000 samples a second give 192000.
  Put32(out, static_cast<uint32_t>(sampleRate) * sizeof(float));
  Put16(out, sizeof(float));
  Put16(out, 32);
  out.write("data", 4);
  Put32(out, data);
  // Little-endian hosts only, as the rest of the program's files.
  out.write(reinterpret_cast<const char*>(samples.data()), data);
  return static_cast<bool>(out);
}

}  // namespace af
