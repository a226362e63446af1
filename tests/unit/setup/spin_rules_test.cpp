// Reading, stepping, clamping and typing rules of the setup dialog's number fields.
#include "setup/spin_rules.h"

#include <gtest/gtest.h>

namespace velmora::setup {
namespace {

constexpr settings::DialogRange kDelayRange = settings::RangeOf(&settings::SaverSettings::DelayMs);
constexpr settings::DialogRange kAmplitudeRange =
    settings::RangeOf(&settings::SaverSettings::AmplitudePixels);
constexpr settings::DialogRange kLagRange = settings::RangeOf(&settings::SaverSettings::LagPercent);

TEST(SpinEditRules, ReadingFallsBackToMinValueAndDoesNotClamp) {
  EXPECT_EQ(ReadSpinValue("5", kDelayRange), 5);
  EXPECT_EQ(ReadSpinValue("-999", kDelayRange), -999);
  EXPECT_EQ(ReadSpinValue("", kDelayRange), 10);
  EXPECT_EQ(ReadSpinValue("1.5", kAmplitudeRange), 0);
  EXPECT_EQ(ReadSpinValue("-", kLagRange), 0);
  EXPECT_EQ(ReadSpinValue("5 ", kDelayRange), 10);
  EXPECT_EQ(ReadSpinValue("99999999999", kDelayRange), 10);
  // The "$" prefix counts, the settings file's "0x" does not.
  EXPECT_EQ(ReadSpinValue("$1F4", kDelayRange), 500);
  EXPECT_EQ(ReadSpinValue("0x1F4", kDelayRange), 10);
}

TEST(SpinEditRules, ArrowsStepByIncrementWithinTheRange) {
  struct Case {
    std::string_view text;
    settings::DialogRange range;
    bool up;
    int32_t expected;
  };
  const Case cases[] = {
      {"9995", kDelayRange, true, 9999},
      {"200", kDelayRange, true, 210},
      {"200", kDelayRange, false, 190},
      {"15", kDelayRange, false, 10},
      {"0", kLagRange, false, 0},
      {"98", kLagRange, true, 99},
      {"99", kLagRange, true, 99},
      {"", kDelayRange, true, 20},  // an empty field counts as MinValue
      {"-999", kDelayRange, true, 10},
      {"$7FFFFFFF", kAmplitudeRange, true, 500},  // no overflow past the largest value
      {"-2147483648", kLagRange, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedValue(c.text, c.range, c.up), c.expected)
        << '"' << c.text << '"' << (c.up ? " up" : " down");
  }
}

TEST(SpinEditRules, TypingAcceptsDigitsSignsSeparatorAndControlKeysOnly) {
  for (char32_t accepted : {U'0', U'5', U'9', U'+', U'-', U'.', U'\b', char32_t{3}, char32_t{22}})
    EXPECT_TRUE(SpinAcceptsCharacter(accepted, U'.')) << static_cast<uint32_t>(accepted);
  for (char32_t refused : {U'a', U'x', U'$', U' ', U',', U'e', U'Д', U'٣'})
    EXPECT_FALSE(SpinAcceptsCharacter(refused, U'.')) << static_cast<uint32_t>(refused);
  // The separator is the locale's, not always a point.
  EXPECT_TRUE(SpinAcceptsCharacter(U',', U','));
  EXPECT_FALSE(SpinAcceptsCharacter(U'.', U','));
}

TEST(SpinEditRules, LosingFocusClampsNumbersOnlyWhenOutOfRange) {
  struct Case {
    std::string_view text;
    settings::DialogRange range;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"5", kDelayRange, 10},
      {"-999", kDelayRange, 10},
      {"600", kAmplitudeRange, 500},
      {"-9", kLagRange, 0},
      {"50", kLagRange, std::nullopt},
      {"", kDelayRange, std::nullopt},  // not a number: left alone
      {"1.5", kDelayRange, std::nullopt},
      {"-", kLagRange, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueAfterFocusLoss(c.text, c.range), c.expected) << c.text;
}

}  // namespace
}  // namespace velmora::setup
