#pragma once
// The run's sound as a WAV file (--audio-wav): mono 32-bit float, for listening or measuring
// with any audio tool.
#include <string>
#include <vector>

namespace af {

// False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace af
