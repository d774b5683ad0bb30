/*
 * Checks that haptic pulses become debug log lines when no controller plays them, first without
 * controller support and then with it switched on.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace af {
namespace {

TEST(Haptics, PulsesWithoutAControllerAreLoggedAtDebugLevel) {
  std::vector<std::pair<log::Level, std::string>> lines;
  const int id = log::AddSink(
      [&](log::Level l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
  Haptics::Light();
  Haptics::Medium();
  Haptics::Pulse(HapticPulse::Light);
  // The sink writes to a local vector by reference, so it must go before the vector does.
  log::RemoveSink(id);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::make_pair(log::Level::Debug, std::string("Haptic pulse: light")));
  EXPECT_EQ(lines[1], std::make_pair(log::Level::Debug, std::string("Haptic pulse: medium")));
  EXPECT_EQ(lines[2].second, "Haptic pulse: light");
}

TEST(Haptics, ControllerSupportFallsBackToTheLogWhenNoneIsPlugged) {
  if (!Haptics::UseControllers(true)) GTEST_SKIP() << "SDL has no controller support here";
  if (Haptics::controllerConnected()) {
    // The setting is static and would outlast this test.
    Haptics::UseControllers(false);
    GTEST_SKIP() << "a real controller is plugged in";
  }
  log::Capture logs;
  Haptics::Medium();
  EXPECT_TRUE(logs.Contains("Haptic pulse: medium"));
  // Switching support off also reports success.
  EXPECT_TRUE(Haptics::UseControllers(false));
  EXPECT_FALSE(Haptics::controllerConnected());
}

}  // namespace
}  // namespace af
