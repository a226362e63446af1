// The setup dialog's help in both languages: it explains every setting under the name the dialog
// shows, names the files the saver really reads, and shows the two places it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clock/clock_pictures.h"
#include "setup/setup_texts.h"

namespace velmora::setup {
namespace {

// Records the name of every picture file the saver asks for, as if each loaded: the numerals'
// apart, which the help names as one run from the first to the last.
class NameRecorder : public clock::PictureLoader {
 public:
  void LoadSurfaceFile(clock::ClockPicture picture, const std::wstring& path) override {
    std::string name;  // the names are ASCII
    for (wchar_t c : path.substr(path.find_last_of(L"/\\") + 1)) name += static_cast<char>(c);
    const int index = static_cast<int>(picture);
    (index >= 1 && index <= 12 ? numerals : others).push_back(name);
  }
  void LoadSurfaceImage(clock::ClockPicture, clock::BuiltinPicture) override {}
  std::vector<std::string> numerals, others;
};

bool Holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

TEST(HelpTexts, EachLanguageNamesEverySettingAndEveryFileTheSaverReads) {
  NameRecorder recorder;
  clock::LoadClockPictures(recorder, L"C:\\Saver\\");
  std::vector<std::string> run;
  for (int n = 1; n <= 12; ++n) run.push_back(std::to_string(n) + ".bmp");
  ASSERT_EQ(recorder.numerals, run);
  ASSERT_EQ(recorder.others.size(), 4u);  // three hands and the centre
  // The background's file is read by the saver's form; the program's own names close the list.
  std::vector<std::string> files = recorder.others;
  files.insert(files.end(), {"1.bmp", "12.bmp", "bg.bmp", "Velmora.scr", "pict"});

  for (bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "Russian" : "English");
    const SetupTexts& dialog = TextsFor(russian);
    const std::string body = HelpBody(russian, "<settings>", "<pictures>");
    const std::string_view settings[] = {
        kLanguageCaption,      dialog.FullScreenBox,     dialog.ShowFpsBox,     dialog.PicturesBox,
        dialog.BackgroundBox,  dialog.BackgroundMoveBox, dialog.AllMonitorsBox, dialog.WanderBox,
        dialog.AutoBox,        dialog.DelayLabel,        dialog.AmplitudeLabel, dialog.LagLabel,
        dialog.BrightnessLabel};
    for (std::string_view caption : settings) EXPECT_TRUE(Holds(body, caption)) << caption;
    for (const std::string& file : files) EXPECT_TRUE(Holds(body, file)) << file;
    EXPECT_TRUE(Holds(body, "<settings>"));
    EXPECT_TRUE(Holds(body, "<pictures>"));
    EXPECT_FALSE(Holds(body, "{")) << "a place left unfilled";
    EXPECT_FALSE(HelpTextsFor(russian).Caption.empty());
  }
  EXPECT_NE(HelpTextsFor(false).Caption, HelpTextsFor(true).Caption);
}

// Both ways to install, in each language's words, and where a copy in a system folder keeps its
// files (the three folders of that rule, and the per-user folder as Windows users write it).
TEST(HelpTexts, EachLanguageTellsHowToInstallAndWhereASystemCopyKeepsItsFiles) {
  const struct {
    bool russian;
    std::string_view menu_command, system_folder;
  } cases[] = {{false, "choose Install", "Windows system folder"},
               {true, "«Установить»", "системную папку Windows"}};
  for (const auto& c : cases) {
    const std::string body = HelpBody(c.russian, "", "");
    EXPECT_TRUE(Holds(body, c.menu_command)) << c.russian;
    EXPECT_TRUE(Holds(body, c.system_folder)) << c.russian;
    for (std::string_view part : {"System32", "SysWOW64", "%APPDATA%\\Velmora"})
      EXPECT_TRUE(Holds(body, part)) << c.russian << " " << part;
  }
}

// Why one would move the clock and dim it: the wear of the screens that burn in, in each
// language's words, naming the wander box as the dialog shows it, and the brightness.
TEST(HelpTexts, EachLanguageTellsWhyTheClockMovesAndDims) {
  const struct {
    bool russian;
    std::string_view heading, wear, screens, brightness;
  } cases[] = {{false, "SCREEN BURN-IN", "wear", "OLED and plasma", "Brightness"},
               {true, "ВЫГОРАНИЕ ЭКРАНА", "изнашива", "OLED и плазменные", "яркость"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.russian ? "Russian" : "English");
    const std::string body = HelpBody(c.russian, "", "");
    const size_t heading = body.find(std::string(c.heading) + "\n");
    ASSERT_NE(heading, std::string::npos);
    const std::string section = body.substr(heading, body.find("\n\n", heading) - heading);
    for (std::string_view part : {c.wear, c.screens, c.brightness, TextsFor(c.russian).WanderBox})
      EXPECT_TRUE(Holds(section, part)) << part;
  }
}

// The places are filled in as given, even where they hold the other place's mark or a brace.
TEST(HelpTexts, PlacesAreFilledInAsGiven) {
  const std::string settings = "D:\\{picture_folder}\\Velmora.ini";
  const std::string pictures = "D:\\{settings_file}\\Папка\\pict";
  for (bool russian : {false, true}) {
    const std::string body = HelpBody(russian, settings, pictures);
    EXPECT_TRUE(Holds(body, settings + "\n")) << russian;
    EXPECT_TRUE(Holds(body, pictures + "\n")) << russian;
    EXPECT_LT(body.find(settings), body.find(pictures));
  }
}

// The dialog's font is chosen to have every letter of what the dialog and its help show; a line
// break, which no font has a glyph for, must not be among those texts.
TEST(HelpTexts, EveryLineIsAmongTheTextsTheFontMustShow) {
  const std::vector<std::string_view> texts = EveryDialogText();
  for (std::string_view text : texts) EXPECT_EQ(text.find('\n'), std::string_view::npos) << text;
  for (bool russian : {false, true}) {
    const std::string body(HelpTextsFor(russian).Body);
    size_t start = 0;
    while (start < body.size()) {
      const size_t end = std::min(body.find('\n', start), body.size());
      const std::string_view line = std::string_view(body).substr(start, end - start);
      if (!line.empty()) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
      }
      start = end + 1;
    }
  }
}

}  // namespace
}  // namespace velmora::setup
