#pragma once
// Base64 text (RFC 4648, with padding), as .NET's Convert uses it for save strings.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace af::base64 {

std::string Encode(std::span<const uint8_t> bytes);
// Nothing when the text is not Base64 (wrong characters, length or padding).
// Whitespace between the characters is skipped.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace af::base64
