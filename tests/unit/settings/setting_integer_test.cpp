// Number rules of the settings file, as hand-edited values meet them.
#include "settings/setting_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::settings {
namespace {

TEST(SettingInteger, ValuesAndFailures) {
  struct Case {
    std::string text;
    int32_t value;  // kFallback: parsing fails
  };
  constexpr int32_t kFallback = -777;
  const Case cases[] = {
      {"0", 0},
      {"200", 200},
      {"-1", -1},
      {"+15", 15},
      {"   42", 42},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"00000000000000000002147483647", 2147483647},
      {"2147483648", kFallback},
      {"-2147483649", kFallback},
      {"99999999999999999999999", kFallback},
      {"0x1F4", 500},
      {"0X1f4", 500},
      {"$1F4", 500},
      {"$1f4", 500},
      {"0xFFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$000000000000FFFFFFFF", -1},
      {"$100000000", kFallback},
      {"0x", kFallback},
      {"0X", kFallback},
      {"$", kFallback},
      {"0x$1", kFallback},
      {"0xx1", kFallback},
      {"-$10", kFallback},
      {"+$10", kFallback},
      {"-0x10", kFallback},
      {" 0x10", kFallback},
      {" $10", 16},
      {"1e3", kFallback},
      {"1.5", kFallback},
      {"5 ", kFallback},
      {"\t5", kFallback},
      {"", kFallback},
      {"-", kFallback},
      {"+", kFallback},
      {"--1", kFallback},
      {"yes", kFallback},
      {"true", kFallback},
      {"0x1G", kFallback},
      {std::string("1\0", 2), kFallback},
      {"\xff\xfe"
       "1",
       kFallback},
      {"\xd9\xa1", kFallback},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingIntegerOr(c.text, kFallback), c.value) << '"' << c.text << '"';
  }
}

TEST(SettingInteger, LongTextsOfZerosDoNotOverflow) {
  EXPECT_EQ(SettingIntegerOr(std::string(5000, '0') + "500", 1), 500);
  EXPECT_EQ(SettingIntegerOr("0x" + std::string(5000, '0') + "1F4", 1), 500);
  EXPECT_EQ(SettingIntegerOr(std::string(5000, '9'), 1), 1);
}

}  // namespace
}  // namespace velmora::settings
