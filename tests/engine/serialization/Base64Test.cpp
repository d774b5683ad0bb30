/*
 * Checks the Base64 codec both ways: fixed pairs, round trips over binary data, and texts the
 * decoder must refuse.
 */
#include "engine/serialization/Base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

TEST(Base64, KnownVectors) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {"\xff\xfe", "//4="}};
  for (auto [plain, text] : cases) {
    EXPECT_EQ(af::base64::Encode(Bytes(plain)), text);
    EXPECT_EQ(af::base64::Decode(text), Bytes(plain)) << text;
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::vector<uint8_t> all;
  for (int n = 0; n < 3; ++n) {  // three lengths, so every padding case is met
    all.clear();
    // Since 7 is odd, i * 7 modulo 256 takes each byte value once in 256 steps; lengths 256, 257
    // and 258 leave remainders 1, 2 and 0 modulo 3.
    for (int i = 0; i < 256 + n; ++i) all.push_back(static_cast<uint8_t>(i * 7));
    EXPECT_EQ(af::base64::Decode(af::base64::Encode(all)), all);
  }
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // Zh== and Zm9= have the right length but carry nonzero leftover bits: h is 33, binary 100001,
  // and its low four bits belong to no byte.
  for (const char* bad : {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zh==", "Zm9=", "Zm9v!", "Zg=a", "="})
    EXPECT_FALSE(af::base64::Decode(bad).has_value()) << bad;
  // Line breaks inside the text are skipped, unlike the ! above.
  EXPECT_EQ(af::base64::Decode("Zm9v\r\nYmFy"), Bytes("foobar"));
}

}  // namespace
