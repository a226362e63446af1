// The setup dialog's rules against a model of its controls: what the controls show for given
// settings, the language and enabling rules, and what OK saves for given entries.
#include "setup/setup_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "unit/setup/setup_model.h"

namespace velmora {
namespace {

class SetupDialogTest : public ::testing::Test {
 protected:
  // Builds the dialog over `file` (what loading gives) and runs its creation step.
  void Open(const SaverSettings& file = DefaultSettings()) {
    loaded = file;
    rules = std::make_unique<SetupDialog<model::Dialog>>(
        dialog, SetupServices{[this] { return loaded; },
                              [this](const SaverSettings& s) {
                                if (save_fails) throw std::runtime_error("Unable to write to X");
                                saved.push_back(s);
                              },
                              [this] { ++closes; }});
    rules->FormCreate();
  }

  void ExpectTexts(bool russian) {
    const SetupTexts& t = TextsFor(russian);
    EXPECT_EQ(dialog.CheckBox2.text, t.CheckBox2);
    EXPECT_EQ(dialog.CheckBox3.text, t.CheckBox3);
    EXPECT_EQ(dialog.CheckBox4.text, t.CheckBox4);
    EXPECT_EQ(dialog.CheckBox6.text, t.CheckBox6);
    EXPECT_EQ(dialog.CheckBox7.text, t.CheckBox7);
    EXPECT_EQ(dialog.CheckBoxAuto.text, t.CheckBoxAuto);
    EXPECT_EQ(dialog.Label1.text, t.Label1);
    EXPECT_EQ(dialog.Label2.text, t.Label2);
    EXPECT_EQ(dialog.Label3.text, t.Label3);
    EXPECT_EQ(dialog.Label5.text, t.Label5);
    EXPECT_EQ(dialog.caption, t.FormCaption);
    EXPECT_EQ(dialog.Panel1.text, t.Panel1);
    EXPECT_EQ(dialog.Button2.text, t.Button2);
    EXPECT_EQ(dialog.Button3.text, t.Button3);
    // The same in both languages.
    EXPECT_EQ(dialog.Button1.text, "ОК");
    EXPECT_EQ(dialog.CheckBox5.text, "Русский / English");
    EXPECT_EQ(dialog.Label4.text, "pixels");
    EXPECT_EQ(dialog.Label6.text, "%");
  }

  void ExpectNumberRowsEnabled(bool enabled) {
    for (const auto* spin : {&dialog.SpinEdit1, &dialog.SpinEdit2, &dialog.SpinEdit3})
      EXPECT_EQ(spin->enabled, enabled);
    for (const auto* label : {&dialog.Label1, &dialog.Label2, &dialog.Label3, &dialog.Label4,
                              &dialog.Label5, &dialog.Label6})
      EXPECT_EQ(label->enabled, enabled) << label->text;
    EXPECT_TRUE(dialog.CheckBoxAuto.enabled);
  }

  SaverSettings PressOk() {
    dialog.Button1.Click();
    EXPECT_FALSE(saved.empty());
    return saved.empty() ? DefaultSettings() : saved.back();
  }

  model::Dialog dialog;
  std::unique_ptr<SetupDialog<model::Dialog>> rules;
  SaverSettings loaded = DefaultSettings();
  bool save_fails = false;
  std::vector<SaverSettings> saved;
  int closes = 0;
};

TEST_F(SetupDialogTest, OpensWithTheDefaultsWhenThereIsNoFile) {
  Open();
  ExpectTexts(false);
  EXPECT_FALSE(dialog.CheckBox2.checked);
  EXPECT_FALSE(dialog.CheckBox3.checked);
  EXPECT_TRUE(dialog.CheckBox4.checked);
  EXPECT_FALSE(dialog.CheckBox5.checked);
  EXPECT_TRUE(dialog.CheckBox6.checked);
  EXPECT_FALSE(dialog.CheckBox7.checked);
  EXPECT_TRUE(dialog.CheckBox7.enabled);
  EXPECT_TRUE(dialog.CheckBoxAuto.checked);
  EXPECT_EQ(dialog.SpinEdit1.text, "200");
  EXPECT_EQ(dialog.SpinEdit2.text, "50");
  EXPECT_EQ(dialog.SpinEdit3.text, "80");
  ExpectNumberRowsEnabled(false);
  EXPECT_TRUE(saved.empty());
}

TEST_F(SetupDialogTest, OpensInRussianWhenTheSettingSaysSo) {
  SaverSettings file = DefaultSettings();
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
    SaverSettings file = DefaultSettings();
    file.Russian = c.russian;
    file.Background = c.background;
    file.BackgroundMove = c.background_move;
    file.Auto = c.automatic;
    Open(file);
    ExpectTexts(c.russian);
    EXPECT_EQ(dialog.CheckBox7.enabled, c.background);
    EXPECT_EQ(dialog.CheckBox7.checked, c.background_move);
    ExpectNumberRowsEnabled(!c.automatic);
  }
}

TEST_F(SetupDialogTest, OutOfRangeFileValuesAreShownAndSavedClamped) {
  struct Case {
    int32_t delay, amplitude, lag;
    const char *shown_delay, *shown_amplitude, *shown_lag;
  };
  const Case cases[] = {{5, 9999, -3, "10", "500", "0"},
                        {10000, -1, 150, "9999", "0", "99"},
                        {INT32_MIN, INT32_MAX, INT32_MAX, "10", "500", "99"}};
  for (const Case& c : cases) {
    dialog = model::Dialog{};
    saved.clear();
    SaverSettings file = DefaultSettings();
    file.DelayMs = c.delay;
    file.AmplitudePixels = c.amplitude;
    file.LagPercent = c.lag;
    Open(file);
    EXPECT_EQ(dialog.SpinEdit1.text, c.shown_delay);
    EXPECT_EQ(dialog.SpinEdit2.text, c.shown_amplitude);
    EXPECT_EQ(dialog.SpinEdit3.text, c.shown_lag);
    const SaverSettings out = PressOk();
    EXPECT_EQ(out.DelayMs, std::stoi(c.shown_delay));
    EXPECT_EQ(out.AmplitudePixels, std::stoi(c.shown_amplitude));
    EXPECT_EQ(out.LagPercent, std::stoi(c.shown_lag));
  }
}

TEST_F(SetupDialogTest, LanguageBoxSwitchesEveryTextBothWaysAndWritesNothing) {
  Open();
  dialog.CheckBox5.Click();
  ExpectTexts(true);
  dialog.CheckBox5.Click();
  ExpectTexts(false);
  EXPECT_TRUE(saved.empty());
  EXPECT_EQ(closes, 0);
}

TEST_F(SetupDialogTest, OkSavesEveryControlAndCloses) {
  Open();
  dialog.CheckBox2.Click();
  dialog.CheckBox3.Click();
  dialog.CheckBox4.Click();
  dialog.CheckBox5.Click();
  dialog.CheckBox7.Click();
  dialog.CheckBox6.Click();  // greys CheckBox7, whose tick is still saved
  EXPECT_FALSE(dialog.CheckBox7.enabled);
  EXPECT_TRUE(dialog.CheckBox7.checked);
  dialog.CheckBoxAuto.Click();
  ExpectNumberRowsEnabled(true);
  dialog.SpinEdit1.Arrow(true);
  dialog.SpinEdit2.Arrow(false);
  dialog.SpinEdit3.Arrow(true);
  const SaverSettings out = PressOk();
  EXPECT_TRUE(out.FullScreen);
  EXPECT_TRUE(out.ShowFps);
  EXPECT_FALSE(out.Pictures);
  EXPECT_TRUE(out.Russian);
  EXPECT_FALSE(out.Background);
  EXPECT_TRUE(out.BackgroundMove);
  EXPECT_FALSE(out.Auto);
  EXPECT_EQ(out.DelayMs, 210);
  EXPECT_EQ(out.AmplitudePixels, 40);
  EXPECT_EQ(out.LagPercent, 81);
  EXPECT_EQ(closes, 1);
}

TEST_F(SetupDialogTest, GreyedNumberRowsStillSaveTheirValues) {
  SaverSettings file = DefaultSettings();
  file.Auto = false;
  file.DelayMs = 300;
  Open(file);
  dialog.CheckBoxAuto.Click();
  ExpectNumberRowsEnabled(false);
  dialog.SpinEdit1.Type("9");  // a greyed field takes no typing
  dialog.SpinEdit1.Arrow(true);
  EXPECT_EQ(dialog.SpinEdit1.text, "300");
  EXPECT_EQ(PressOk().DelayMs, 300);
}

// What a typed entry saves: Enter leaves the focus in the field (no clamp), a mouse click on
// OK first takes the focus away (clamp). Length limits bound what Enter can save.
TEST_F(SetupDialogTest, TypedEntriesSaveAsTheFocusRuleSays) {
  struct Case {
    model::SpinEdit model::Dialog::*field;
    const char* typed;
    bool mouse;
    int32_t SaverSettings::*setting;
    int32_t expected;
  };
  using D = model::Dialog;
  using S = SaverSettings;
  const Case cases[] = {
      {&D::SpinEdit1, "5", true, &S::DelayMs, 10},
      {&D::SpinEdit1, "5", false, &S::DelayMs, 5},
      {&D::SpinEdit3, "-9", false, &S::LagPercent, -9},
      {&D::SpinEdit3, "-9", true, &S::LagPercent, 0},
      {&D::SpinEdit1, "-99999", false, &S::DelayMs, -999},
      {&D::SpinEdit1, "123456", false, &S::DelayMs, 1234},
      {&D::SpinEdit2, "9999", false, &S::AmplitudePixels, 999},
      {&D::SpinEdit2, "-999", false, &S::AmplitudePixels, -99},
      {&D::SpinEdit2, "9999", true, &S::AmplitudePixels, 500},
      {&D::SpinEdit3, "999", false, &S::LagPercent, 99},
      {&D::SpinEdit1, "", false, &S::DelayMs, 10},
      {&D::SpinEdit1, "", true, &S::DelayMs, 10},
      {&D::SpinEdit2, "", true, &S::AmplitudePixels, 0},
      {&D::SpinEdit3, "", false, &S::LagPercent, 0},
      {&D::SpinEdit1, "1.5", true, &S::DelayMs, 10},
      {&D::SpinEdit1, "-", false, &S::DelayMs, 10},
      {&D::SpinEdit1, "+25", false, &S::DelayMs, 25},
      {&D::SpinEdit1, "x1y2", false, &S::DelayMs, 12},  // letters are refused as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << '"' << (c.mouse ? " mouse" : " enter"));
    dialog = model::Dialog{};
    saved.clear();
    SaverSettings file = DefaultSettings();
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
  SaverSettings file = DefaultSettings();
  file.Auto = false;
  Open(file);
  dialog.SpinEdit1.Type("a$ ,");
  EXPECT_EQ(dialog.SpinEdit1.beeps, 4);
  EXPECT_EQ(dialog.SpinEdit1.text, "200");
}

TEST_F(SetupDialogTest, FailedSaveKeepsTheDialogOpenWithItsEntries) {
  SaverSettings file = DefaultSettings();
  file.Auto = false;
  Open(file);
  dialog.CheckBox2.Click();
  dialog.SpinEdit1.Clear();
  dialog.SpinEdit1.Type("77");
  save_fails = true;
  EXPECT_THROW(dialog.Button1.Click(), std::runtime_error);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(dialog.CheckBox2.checked);
  EXPECT_EQ(dialog.SpinEdit1.text, "77");
  // A second OK once the file can be written goes through.
  save_fails = false;
  EXPECT_EQ(PressOk().DelayMs, 77);
  EXPECT_EQ(closes, 1);
}

TEST_F(SetupDialogTest, CancelClosesWithoutSaving) {
  Open();
  dialog.CheckBox2.Click();
  dialog.Button2.Click();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(saved.empty());
}

}  // namespace
}  // namespace velmora
