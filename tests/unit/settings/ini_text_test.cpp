// INI text as the profile functions read and rewrite it.
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::settings {
namespace {

std::string Lookup(const std::string& bytes, const std::string& section, const std::string& key) {
  const std::optional<std::string> value = FindIniValue(ParseIniText(bytes), section, key);
  return value ? ProfileValueText(*value, 1024) : "<missing>";
}

TEST(IniText, ReadsValuesAsTheProfileFunctionsDo) {
  struct Case {
    const char* title;
    std::string bytes;
    std::string key;
    std::string value;
  };
  const Case cases[] = {
      {"names in any case", "[settings]\r\nFPS=2\r\n", "fps", "2"},
      {"blanks around names", "  [ SETTINGS ]  \r\n  fps  =  7  \r\n", "fps", "7"},
      {"tabs and old end-of-file marks",
       "[\tSETTINGS\t]\ndelay=\x1a"
       "3\x1a\v\f\n",
       "delay", "3"},
      {"non-breaking blanks stay",
       "[SETTINGS]\nfps=\xa0"
       "1\n",
       "fps",
       "\xa0"
       "1"},
      {"blank inside a name", "[SETTINGS]\nf ps=1\n", "fps", "<missing>"},
      {"first of two sections", "[SETTINGS]\nfps=1\n[SETTINGS]\nfps=2\ndelay=3\n", "delay",
       "<missing>"},
      {"first of two keys", "[SETTINGS]\nfps=1\nfps=2\n", "fps", "1"},
      {"first of two nameless keys", "[SETTINGS]\n=5\n=6\n", "", "5"},
      {"section name to the last bracket", "[SET]TINGS]\nfps=1\n", "fps", "<missing>"},
      {"doubled closing bracket", "[SETTINGS]]\nfps=1\n", "fps", "<missing>"},
      {"key before any section", "fps=5\n[SETTINGS]\ndelay=3\n", "fps", "<missing>"},
      {"empty value", "[SETTINGS]\nfps=\n", "fps", ""},
      {"key without equals sign", "[SETTINGS]\nfps\n", "fps", ""},
      {"LF only", "[SETTINGS]\nfps=1\ndelay=2", "delay", "2"},
      {"CR only", "[SETTINGS]\rfps=1\rdelay=2\r", "delay", "2"},
      {"CR inside a line ends it", "[SETTINGS]\nfps=1\r2\n", "fps", "1"},
      {"no comments", "[SETTINGS]\n;fps=1\nfps=3 ; tail\n", ";fps", "1"},
      {"value keeps comment text", "[SETTINGS]\nfps=3 ; tail\n", "fps", "3 ; tail"},
      {"second equals sign is value", "[SETTINGS]\nfps==1\n", "fps", "=1"},
      {"double quotes removed", "[SETTINGS]\nlag=\"9\"\n", "lag", "9"},
      {"single quotes removed", "[SETTINGS]\nlag=' 1 '\n", "lag", " 1 "},
      {"lone quote kept", "[SETTINGS]\nlag=\"9\n", "lag", "\"9"},
      {"quote alone kept", "[SETTINGS]\nlag=\"\n", "lag", "\""},
      {"mixed quotes kept", "[SETTINGS]\nlag='x\"\n", "lag", "'x\""},
      {"empty quotes", "[SETTINGS]\nlag=\"\"\n", "lag", ""},
      {"one pair only", "[SETTINGS]\nlag=\"\"9\"\"\n", "lag", "\"9\""},
      {"section line without bracket", "[SETTINGS\nfps=1\n", "fps", "<missing>"},
      {"text after the bracket", "[SETTINGS]x\nfps=2\n", "fps", "2"},
      {"zero ends a value",
       std::string("[SETTINGS]\nfps=1\0"
                   "2\ndelay=3\n",
                   23),
       "fps", "1"},
      {"zero ends a key", std::string("[SETTINGS]\nfps\0x=1\n", 18), "fps", "1"},
      {"zero ends a section name", std::string("[SETT\0INGS]\nfps=1\n", 18), "fps", "<missing>"},
      {"UTF-8 signature", "\xEF\xBB\xBF[SETTINGS]\nfps=1\n", "fps", "1"},
      {"bytes pass unchanged", "[SETTINGS]\nfps=\xff\xfe\x80\n", "fps", "\xff\xfe\x80"},
      {"empty file", "", "fps", "<missing>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lookup(c.bytes, "SETTINGS", c.key), c.value) << c.title;
  }
}

TEST(IniText, ValuesAreCutToTheBuffer) {
  const std::string ones(1023, '1');
  EXPECT_EQ(ProfileValueText(ones, 1024), ones);
  EXPECT_EQ(ProfileValueText(ones + "1", 1024), ones);
  EXPECT_EQ(ProfileValueText(std::string(5000, '1'), 1024), ones);
  // Quoted values: the closing quote goes only when it fitted, and a value that fills the
  // buffer exactly gives up its last character for it.
  EXPECT_EQ(ProfileValueText("\"" + std::string(1022, '2') + "\"", 1024), std::string(1022, '2'));
  EXPECT_EQ(ProfileValueText("\"" + std::string(1023, '2') + "\"", 1024), std::string(1022, '2'));
  EXPECT_EQ(ProfileValueText("\"" + std::string(1024, '2') + "\"", 1024), std::string(1023, '2'));
  EXPECT_EQ(ProfileValueText("abc", 0), "");
}

TEST(IniText, WritesReplaceOrAppendAndRewriteTheFile) {
  struct Case {
    const char* title;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
  };
  const Case cases[] = {
      {"new file", "", "fullscreen", "0", "[SETTINGS]\r\nfullscreen=0\r\n"},
      {"replaces in place, keeps the key's spelling, drops blank lines",
       "; top\r\n[other]\r\na=1\r\n\r\n[settings]\r\n  FPS = 7 \r\nx=1\r\n\r\n[z]\r\nb=2\r\n",
       "fps", "1", "; top\r\n[other]\r\na=1\r\n[settings]\r\nFPS=1\r\nx=1\r\n[z]\r\nb=2\r\n"},
      {"adds at the end of its section", "[SETTINGS]\nfps=1\n[z]\nb=2\n", "delay", "5",
       "[SETTINGS]\r\nfps=1\r\ndelay=5\r\n[z]\r\nb=2\r\n"},
      {"first of two sections", "[SETTINGS]\nfps=1\n[SETTINGS]\nfps=2\n", "fps", "9",
       "[SETTINGS]\r\nfps=9\r\n[SETTINGS]\r\nfps=2\r\n"},
      {"first of two keys", "[SETTINGS]\nfps=1\nfps=2\n", "fps", "9",
       "[SETTINGS]\r\nfps=9\r\nfps=2\r\n"},
      {"keys before any section stay first", "fps=5\n[a]\nk=1", "fps", "9",
       "fps=5\r\n[a]\r\nk=1\r\n[SETTINGS]\r\nfps=9\r\n"},
      {"a nameless section loses its line", "[SETTINGS]\nfps=1\n[]\ndelay=2\n", "lag", "3",
       "[SETTINGS]\r\nfps=1\r\nlag=3\r\ndelay=2\r\n"},
      {"leading blanks of a value are not written", "[SETTINGS]\nfps=1\n", "fps", " 4 ",
       "[SETTINGS]\r\nfps=4 \r\n"},
      {"key without value gets one", "[SETTINGS]\nfps\n", "fps", "1", "[SETTINGS]\r\nfps=1\r\n"},
      {"of nameless keys in a row only the first stays", "=5\n=6\n[SETTINGS]\n=7\n=8\n", "fps", "1",
       "=5\r\n[SETTINGS]\r\n=7\r\nfps=1\r\n"},
      {"nameless keys apart all stay", "[SETTINGS]\n=;\n\"\n=\n", "fps", "1",
       "[SETTINGS]\r\n=;\r\n\"\r\n=\r\nfps=1\r\n"},
      {"a name with brackets is written as read", "[SET]TINGS]\nfps=1\n", "lag", "1",
       "[SET]TINGS]\r\nfps=1\r\n[SETTINGS]\r\nlag=1\r\n"},
      {"UTF-8 signature kept", "\xEF\xBB\xBF[SETTINGS]\nfps=1\n", "lag", "1",
       "\xEF\xBB\xBF[SETTINGS]\r\nfps=1\r\nlag=1\r\n"},
  };
  for (const Case& c : cases) {
    IniText text = ParseIniText(c.before);
    EXPECT_TRUE(SetIniValue(text, "SETTINGS", c.key, c.value)) << c.title;
    EXPECT_EQ(FormatIniText(text), c.after) << c.title;
  }
}

TEST(IniText, ARewrittenFileReadsBackAsItWasRead) {
  const std::string cases[] = {
      std::string("[SETTINGS \0x]\n[SETTINGS]\ndelay=5\n", 33),
      std::string("\0\n\x1a\xef\xbb\xbf\0=1\n[SETTINGS]\nfps=2\n", 27),
      "\xef\xbb\xbf\xef\xbb\xbfx=1\n",
      "[SETTINGS]\n=1\n[]\n=2\nfps=3\n",
  };
  for (const std::string& bytes : cases) {
    IniText text = ParseIniText(bytes);
    ASSERT_TRUE(SetIniValue(text, "SETTINGS", "lag", "9"));
    const std::string written = FormatIniText(text);
    EXPECT_EQ(FindIniValue(ParseIniText(written), "SETTINGS", "lag"), "9");
    EXPECT_EQ(FormatIniText(ParseIniText(written)), written);
  }
}

TEST(IniText, WritingTheSameValueChangesNothing) {
  IniText text = ParseIniText("[SETTINGS]\nfullscreen=0\n");
  EXPECT_FALSE(SetIniValue(text, "settings", "FULLSCREEN", "0"));
  EXPECT_TRUE(SetIniValue(text, "settings", "FULLSCREEN", "00"));
}

}  // namespace
}  // namespace velmora::settings
