// The setup dialog's rules against a model of its controls: what the controls show for given
// settings, the language and enabling rules, and what OK saves for given entries.
#include "setup/setup_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "unit/setup/setup_model.h"

namespace velmora::setup {
namespace {

class SetupDialogTest : public ::testing::Test {
 protected:
  // Builds the dialog over `file` (what loading gives) and runs its creation step.
  void Open(const settings::SaverSettings& file = settings::DefaultSettings()) {
    loaded = file;
    rules = std::make_unique<SetupDialog<model::Dialog>>(
        dialog, SetupServices{[this] { return loaded; },
                              [this](const settings::SaverSettings& s) {
                                if (save_fails) throw std::runtime_error("Unable to write to X");
                                saved.push_back(s);
                              },
                              [this] { ++closes; },
                              [this](bool russian) { help_languages.push_back(russian); }});
    rules->FormCreate();
  }

  void ExpectTexts(bool russian) {
    const SetupTexts& t = TextsFor(russian);
    EXPECT_EQ(dialog.FullScreenBox.text, t.FullScreenBox);
    EXPECT_EQ(dialog.ShowFpsBox.text, t.ShowFpsBox);
    EXPECT_EQ(dialog.PicturesBox.text, t.PicturesBox);
    EXPECT_EQ(dialog.BackgroundBox.text, t.BackgroundBox);
    EXPECT_EQ(dialog.BackgroundMoveBox.text, t.BackgroundMoveBox);
    EXPECT_EQ(dialog.AllMonitorsBox.text, t.AllMonitorsBox);
    EXPECT_EQ(dialog.WanderBox.text, t.WanderBox);
    EXPECT_EQ(dialog.AutoBox.text, t.AutoBox);
    EXPECT_EQ(dialog.DelayLabel.text, t.DelayLabel);
    EXPECT_EQ(dialog.DelayUnitLabel.text, t.DelayUnitLabel);
    EXPECT_EQ(dialog.AmplitudeLabel.text, t.AmplitudeLabel);
    EXPECT_EQ(dialog.LagLabel.text, t.LagLabel);
    EXPECT_EQ(dialog.BrightnessLabel.text, t.BrightnessLabel);
    EXPECT_EQ(dialog.caption, t.FormCaption);
    EXPECT_EQ(dialog.CreditPanel.text, t.CreditPanel);
    EXPECT_EQ(dialog.CancelButton.text, t.CancelButton);
    EXPECT_EQ(dialog.HelpButton.text, t.HelpButton);
    // The same in both languages.
    EXPECT_EQ(dialog.OkButton.text, "ОК");
    EXPECT_EQ(dialog.LanguageBox.text, "Русский / English");
    EXPECT_EQ(dialog.AmplitudeUnitLabel.text, "pixels");
    EXPECT_EQ(dialog.LagUnitLabel.text, "%");
    EXPECT_EQ(dialog.BrightnessUnitLabel.text, "%");
  }

  // The motion's three rows follow Auto; the brightness row and Auto itself are always enabled.
  void ExpectNumberRowsEnabled(bool enabled) {
    for (const auto* spin : {&dialog.DelayField, &dialog.AmplitudeField, &dialog.LagField})
      EXPECT_EQ(spin->enabled, enabled);
    for (const auto* label : {&dialog.DelayLabel, &dialog.DelayUnitLabel, &dialog.AmplitudeLabel,
                              &dialog.AmplitudeUnitLabel, &dialog.LagLabel, &dialog.LagUnitLabel})
      EXPECT_EQ(label->enabled, enabled) << label->text;
    EXPECT_TRUE(dialog.AutoBox.enabled);
    EXPECT_TRUE(dialog.BrightnessField.enabled);
    EXPECT_TRUE(dialog.BrightnessLabel.enabled);
    EXPECT_TRUE(dialog.BrightnessUnitLabel.enabled);
  }

  settings::SaverSettings PressOk() {
    dialog.OkButton.Click();
    EXPECT_FALSE(saved.empty());
    return saved.empty() ? settings::DefaultSettings() : saved.back();
  }

  model::Dialog dialog;
  std::unique_ptr<SetupDialog<model::Dialog>> rules;
  settings::SaverSettings loaded = settings::DefaultSettings();
  bool save_fails = false;
  std::vector<settings::SaverSettings> saved;
  int closes = 0;
  std::vector<bool> help_languages;  // one entry per help shown: true for Russian
};

TEST_F(SetupDialogTest, OpensWithTheDefaultsWhenThereIsNoFile) {
  Open();
  ExpectTexts(false);
  EXPECT_FALSE(dialog.FullScreenBox.checked);
  EXPECT_FALSE(dialog.ShowFpsBox.checked);
  EXPECT_TRUE(dialog.PicturesBox.checked);
  EXPECT_FALSE(dialog.LanguageBox.checked);
  EXPECT_TRUE(dialog.BackgroundBox.checked);
  EXPECT_FALSE(dialog.BackgroundMoveBox.checked);
  EXPECT_TRUE(dialog.BackgroundMoveBox.enabled);
  EXPECT_TRUE(dialog.AutoBox.checked);
  EXPECT_TRUE(dialog.AllMonitorsBox.checked);
  EXPECT_TRUE(dialog.AllMonitorsBox.enabled);
  EXPECT_FALSE(dialog.WanderBox.checked);
  EXPECT_TRUE(dialog.WanderBox.enabled);
  EXPECT_EQ(dialog.DelayField.text, "200");
  EXPECT_EQ(dialog.AmplitudeField.text, "50");
  EXPECT_EQ(dialog.LagField.text, "80");
  EXPECT_EQ(dialog.BrightnessField.text, "100");
  ExpectNumberRowsEnabled(false);
  EXPECT_TRUE(saved.empty());
}

TEST_F(SetupDialogTest, OpensInRussianWhenTheSettingSaysSo) {
  settings::SaverSettings file = settings::DefaultSettings();
  file.Russian = true;
  Open(file);
  ExpectTexts(true);
  EXPECT_EQ(dialog.caption, "Velmora - Настройка");
}

// Texts and enabled states after creation follow the settings alone, whichever of them
// differ from the design states (and so run click handlers) and whichever do not.
TEST_F(SetupDialogTest, StatesAfterCreationDependOnlyOnTheSettings) {
  struct Case {
    bool russian, background, background_move, automatic;
  };
  const Case cases[] = {{false, false, true, false},
                        {true, false, false, true},
                        {true, true, true, false},
                        {false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.russian << c.background << c.background_move << c.automatic);
    dialog = model::Dialog{};
    settings::SaverSettings file = settings::DefaultSettings();
    file.Russian = c.russian;
    file.Background = c.background;
    file.BackgroundMove = c.background_move;
    file.Auto = c.automatic;
    Open(file);
    ExpectTexts(c.russian);
    EXPECT_EQ(dialog.BackgroundMoveBox.enabled, c.background);
    EXPECT_EQ(dialog.BackgroundMoveBox.checked, c.background_move);
    ExpectNumberRowsEnabled(!c.automatic);
  }
}

TEST_F(SetupDialogTest, OutOfRangeFileValuesAreShownAndSavedClamped) {
  struct Case {
    int32_t delay, amplitude, lag, brightness;
    const char *shown_delay, *shown_amplitude, *shown_lag, *shown_brightness;
  };
  const Case cases[] = {{5, 9999, -3, 0, "10", "500", "0", "10"},
                        {10000, -1, 150, 150, "9999", "0", "99", "100"},
                        {10, 0, 0, 5, "10", "0", "0", "10"},
                        {9999, 500, 99, -1, "9999", "500", "99", "10"},
                        {200, 50, 80, 10, "200", "50", "80", "10"},
                        {200, 50, 80, 55, "200", "50", "80", "55"},
                        {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, "10", "500", "99", "10"},
                        {200, 50, 80, INT32_MAX, "200", "50", "80", "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "brightness " << c.brightness);
    dialog = model::Dialog{};
    saved.clear();
    settings::SaverSettings file = settings::DefaultSettings();
    file.DelayMs = c.delay;
    file.AmplitudePixels = c.amplitude;
    file.LagPercent = c.lag;
    file.BrightnessPercent = c.brightness;
    Open(file);
    EXPECT_EQ(dialog.DelayField.text, c.shown_delay);
    EXPECT_EQ(dialog.AmplitudeField.text, c.shown_amplitude);
    EXPECT_EQ(dialog.LagField.text, c.shown_lag);
    EXPECT_EQ(dialog.BrightnessField.text, c.shown_brightness);
    const settings::SaverSettings out = PressOk();
    EXPECT_EQ(out.DelayMs, std::stoi(c.shown_delay));
    EXPECT_EQ(out.AmplitudePixels, std::stoi(c.shown_amplitude));
    EXPECT_EQ(out.LagPercent, std::stoi(c.shown_lag));
    EXPECT_EQ(out.BrightnessPercent, std::stoi(c.shown_brightness));
  }
}

TEST_F(SetupDialogTest, LanguageBoxSwitchesEveryTextBothWaysAndWritesNothing) {
  Open();
  dialog.LanguageBox.Click();
  ExpectTexts(true);
  dialog.LanguageBox.Click();
  ExpectTexts(false);
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(closes, 0);
}

TEST_F(SetupDialogTest, OkSavesEveryControlAndCloses) {
  Open();
  dialog.FullScreenBox.Click();
  dialog.ShowFpsBox.Click();
  dialog.PicturesBox.Click();
  dialog.LanguageBox.Click();
  dialog.BackgroundMoveBox.Click();
  dialog.BackgroundBox.Click();  // greys BackgroundMoveBox, whose tick is still saved
  EXPECT_FALSE(dialog.BackgroundMoveBox.enabled);
  EXPECT_TRUE(dialog.BackgroundMoveBox.checked);
  dialog.AutoBox.Click();
  ExpectNumberRowsEnabled(true);
  dialog.AllMonitorsBox.Click();
  dialog.WanderBox.Click();
  dialog.DelayField.Arrow(true);
  dialog.AmplitudeField.Arrow(false);
  dialog.LagField.Arrow(true);
  dialog.BrightnessField.Arrow(false);
  dialog.BrightnessField.Arrow(false);
  const settings::SaverSettings out = PressOk();
  EXPECT_TRUE(out.FullScreen);
  EXPECT_TRUE(out.ShowFps);
  EXPECT_FALSE(out.Pictures);
  EXPECT_TRUE(out.Russian);
  EXPECT_FALSE(out.Background);
  EXPECT_TRUE(out.BackgroundMove);
  EXPECT_FALSE(out.Auto);
  EXPECT_FALSE(out.AllMonitors);
  EXPECT_TRUE(out.Wander);
  EXPECT_EQ(out.DelayMs, 210);
  EXPECT_EQ(out.AmplitudePixels, 40);
  EXPECT_EQ(out.LagPercent, 81);
  EXPECT_EQ(out.BrightnessPercent, 80);
  EXPECT_EQ(closes, 1);
}

// Auto greys the motion's rows, which still save their values; the brightness row takes input
// with Auto on or off.
TEST_F(SetupDialogTest, GreyedNumberRowsStillSaveTheirValuesAndBrightnessStaysOpen) {
  settings::SaverSettings file = settings::DefaultSettings();
  file.Auto = false;
  file.DelayMs = 300;
  Open(file);
  ExpectNumberRowsEnabled(true);
  dialog.AutoBox.Click();
  ExpectNumberRowsEnabled(false);
  dialog.DelayField.Type("9");  // a greyed field takes no typing
  dialog.DelayField.Arrow(true);
  EXPECT_EQ(dialog.DelayField.text, "300");
  dialog.BrightnessField.Arrow(false);
  EXPECT_EQ(dialog.BrightnessField.text, "90");
  dialog.BrightnessField.Clear();
  dialog.BrightnessField.Type("45");
  const settings::SaverSettings out = PressOk();
  EXPECT_EQ(out.DelayMs, 300);
  EXPECT_EQ(out.BrightnessPercent, 45);
}

// What a typed entry saves: Enter leaves the focus in the field (no clamp), a mouse click on
// OK first takes the focus away (clamp). Length limits bound what Enter can save.
TEST_F(SetupDialogTest, TypedEntriesSaveAsTheFocusRuleSays) {
  struct Case {
    model::SpinEdit model::Dialog::*field;
    const char* typed;
    bool mouse;
    int32_t settings::SaverSettings::*setting;
    int32_t expected;
  };
  using D = model::Dialog;
  using S = settings::SaverSettings;
  const Case cases[] = {
      {&D::DelayField, "5", true, &S::DelayMs, 10},
      {&D::DelayField, "5", false, &S::DelayMs, 5},
      {&D::LagField, "-9", false, &S::LagPercent, -9},
      {&D::LagField, "-9", true, &S::LagPercent, 0},
      {&D::DelayField, "-99999", false, &S::DelayMs, -999},
      {&D::DelayField, "123456", false, &S::DelayMs, 1234},
      {&D::AmplitudeField, "9999", false, &S::AmplitudePixels, 999},
      {&D::AmplitudeField, "-999", false, &S::AmplitudePixels, -99},
      {&D::AmplitudeField, "9999", true, &S::AmplitudePixels, 500},
      {&D::LagField, "999", false, &S::LagPercent, 99},
      {&D::DelayField, "", false, &S::DelayMs, 10},
      {&D::DelayField, "", true, &S::DelayMs, 10},
      {&D::AmplitudeField, "", true, &S::AmplitudePixels, 0},
      {&D::LagField, "", false, &S::LagPercent, 0},
      {&D::DelayField, "1.5", true, &S::DelayMs, 10},
      {&D::DelayField, "-", false, &S::DelayMs, 10},
      {&D::DelayField, "+25", false, &S::DelayMs, 25},
      {&D::DelayField, "x1y2", false, &S::DelayMs, 12},  // letters are refused as typed
      {&D::BrightnessField, "5", true, &S::BrightnessPercent, 10},
      {&D::BrightnessField, "5", false, &S::BrightnessPercent, 5},
      {&D::BrightnessField, "150", true, &S::BrightnessPercent, 100},
      {&D::BrightnessField, "150", false, &S::BrightnessPercent, 150},
      {&D::BrightnessField, "1000", false, &S::BrightnessPercent, 100},
      {&D::BrightnessField, "-99", false, &S::BrightnessPercent, -99},
      {&D::BrightnessField, "-99", true, &S::BrightnessPercent, 10},
      {&D::BrightnessField, "", true, &S::BrightnessPercent, 10},
      {&D::BrightnessField, "65", true, &S::BrightnessPercent, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << '"' << (c.mouse ? " mouse" : " enter"));
    dialog = model::Dialog{};
    saved.clear();
    settings::SaverSettings file = settings::DefaultSettings();
    file.Auto = false;
    Open(file);
    model::SpinEdit& field = dialog.*(c.field);
    field.Clear();
    field.Type(c.typed);
    if (c.mouse) field.LoseFocus();
    EXPECT_EQ(PressOk().*(c.setting), c.expected);
  }
}

TEST_F(SetupDialogTest, RefusedCharactersBeepAndLeaveTheText) {
  settings::SaverSettings file = settings::DefaultSettings();
  file.Auto = false;
  Open(file);
  dialog.DelayField.Type("a$ ,");
  EXPECT_EQ(dialog.DelayField.beeps, 4);
  EXPECT_EQ(dialog.DelayField.text, "200");
}

TEST_F(SetupDialogTest, FailedSaveKeepsTheDialogOpenWithItsEntries) {
  settings::SaverSettings file = settings::DefaultSettings();
  file.Auto = false;
  Open(file);
  dialog.FullScreenBox.Click();
  dialog.DelayField.Clear();
  dialog.DelayField.Type("77");
  save_fails = true;
  EXPECT_THROW(dialog.OkButton.Click(), std::runtime_error);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(dialog.FullScreenBox.checked);
  EXPECT_EQ(dialog.DelayField.text, "77");
  // A second OK once the file can be written goes through.
  save_fails = false;
  EXPECT_EQ(PressOk().DelayMs, 77);
  EXPECT_EQ(closes, 1);
}

// Each flag has its own box: a file with that one flag turned from its default shows only that
// box changed, and OK gives back the file's settings unchanged. Written out here rather than
// taken from the dialog's bindings, so that a setting bound to the wrong box fails.
TEST_F(SetupDialogTest, EachFlagLoadsIntoItsOwnBoxAndSavesBackInBothStates) {
  using D = model::Dialog;
  using S = settings::SaverSettings;
  const std::pair<bool S::*, model::CheckBox D::*> boxes[] = {
      {&S::FullScreen, &D::FullScreenBox},
      {&S::ShowFps, &D::ShowFpsBox},
      {&S::Pictures, &D::PicturesBox},
      {&S::Russian, &D::LanguageBox},
      {&S::Background, &D::BackgroundBox},
      {&S::BackgroundMove, &D::BackgroundMoveBox},
      {&S::Auto, &D::AutoBox},
      {&S::AllMonitors, &D::AllMonitorsBox},
      {&S::Wander, &D::WanderBox},
  };
  for (const auto& [changed, changed_box] : boxes) {
    for (bool state : {false, true}) {
      SCOPED_TRACE(testing::Message() << (dialog.*changed_box).text << " " << state);
      dialog = model::Dialog{};
      saved.clear();
      settings::SaverSettings file = settings::DefaultSettings();
      file.*changed = state;
      Open(file);
      for (const auto& [setting, box] : boxes) {
        EXPECT_EQ((dialog.*box).checked, file.*setting) << (dialog.*box).text;
      }
      EXPECT_TRUE(PressOk() == file);
    }
  }
}

// Help and F1 show the help in the language the dialog shows at that moment, which the language
// box may have switched from the saved one; the help saves and closes nothing.
TEST_F(SetupDialogTest, HelpSpeaksTheLanguageTheDialogShowsNow) {
  for (bool saved_russian : {false, true}) {
    SCOPED_TRACE(saved_russian ? "saved Russian" : "saved English");
    dialog = model::Dialog{};
    help_languages.clear();
    settings::SaverSettings file = settings::DefaultSettings();
    file.Russian = saved_russian;
    Open(file);
    dialog.HelpButton.Click();
    dialog.LanguageBox.Click();
    rules->HelpButtonClick();  // what F1 runs
    EXPECT_EQ(help_languages, (std::vector<bool>{saved_russian, !saved_russian}));
  }
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(closes, 0);
}

TEST_F(SetupDialogTest, CancelClosesWithoutSaving) {
  Open();
  dialog.FullScreenBox.Click();
  dialog.CancelButton.Click();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(saved.empty());
}

}  // namespace
}  // namespace velmora::setup
