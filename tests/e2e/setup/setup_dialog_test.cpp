// The setup dialog driven as a person would under Wine: keys and clicks on Velmora.scr /c,
// checked against its controls and the Velmora.ini it leaves beside it.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/harness.h"
#include "e2e/harness/harness_setup.h"
#include "support/system_dpi_win.h"

namespace {

using namespace e2e::setup_dialog;

// The value of `key` in a file's text, or "<none>".
std::string ValueOf(const std::string& file, const std::string& key) {
  std::istringstream lines(file);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "<none>";
}

class SetupDialogE2E : public ::testing::Test {
 protected:
  // Starts the dialog over the given settings file (none when empty) and waits for it.
  void Start(const std::string& file = {}) {
    if (!file.empty()) sandbox.WriteFile(L"Velmora.ini", file);
    process = std::make_unique<e2e::Process>(sandbox.ScrPath(), L"/c");
    dialog = e2e::WaitForForm(*process, 15000);
    ASSERT_NE(dialog, nullptr);
    Sleep(300);
  }

  HWND At(POINT point) const {
    HWND control = e2e::ChildAt(dialog, point.x, point.y);
    EXPECT_NE(control, nullptr) << point.x << "," << point.y;
    return control;
  }
  std::wstring TextAt(POINT point) const { return e2e::ControlText(At(point)); }
  bool CheckedAt(POINT point) const { return e2e::IsChecked(At(point)); }
  bool EnabledAt(POINT point) const { return IsWindowEnabled(At(point)) != FALSE; }
  // Clicks a check box, and waits until the dialog has taken the click: the box's mark changed.
  void ClickBox(POINT point) const {
    const bool checked = CheckedAt(point);
    e2e::ClickControl(At(point), 6, 8);
    EXPECT_TRUE(e2e::WaitUntil([&] { return CheckedAt(point) != checked; }, 5000))
        << "the click on the box at " << point.x << "," << point.y << " was not taken";
  }
  // Clicks a push button or field; the caller waits for what the click does.
  void Click(POINT point) const { e2e::ClickControl(At(point)); }
  // A control's text once it has become `expected`, or after five seconds.
  std::wstring TextWhenSettled(POINT point, const std::wstring& expected) const {
    return e2e::ReadWhenSettled([&] { return TextAt(point); }, expected);
  }

  // The file after the program ended, without carriage returns.
  std::string FileAfterExit() {
    EXPECT_TRUE(process->WaitForExit(10000)) << "the dialog did not close";
    return WithoutCarriageReturns(sandbox.ReadFile(L"Velmora.ini").value_or("<no file>"));
  }

  e2e::Sandbox sandbox;
  std::unique_ptr<e2e::Process> process;
  HWND dialog = nullptr;
};

TEST_F(SetupDialogE2E, OpensWithTheDefaultsAndOkWritesEveryKeyInOrder) {
  Start();
  EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Setup");
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 449);
  EXPECT_EQ(client.bottom, 186);
  const LONG style = GetWindowLongW(dialog, GWL_STYLE);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(style & WS_SYSMENU);

  EXPECT_EQ(TextAt(kFullScreenBox), L"Full Screen (800x600)");
  EXPECT_FALSE(CheckedAt(kFullScreenBox));
  EXPECT_FALSE(CheckedAt(kShowFpsBox));
  EXPECT_TRUE(CheckedAt(kPicturesBox));
  EXPECT_TRUE(CheckedAt(kBackgroundBox));
  EXPECT_FALSE(CheckedAt(kMovementBox));
  EXPECT_TRUE(EnabledAt(kMovementBox));
  EXPECT_TRUE(CheckedAt(kAutoBox));
  EXPECT_TRUE(CheckedAt(kAllMonitorsBox));
  EXPECT_EQ(TextAt(kWanderBox), L"Move the clock around the screen");
  EXPECT_FALSE(CheckedAt(kWanderBox));
  EXPECT_EQ(TextAt(kDelayField), L"200");
  EXPECT_EQ(TextAt(kAmplitudeField), L"50");
  EXPECT_EQ(TextAt(kLagField), L"80");
  EXPECT_EQ(TextAt(kBrightnessField), L"100");
  EXPECT_EQ(TextAt(kBrightnessLabel), L"Brightness:");
  EXPECT_EQ(TextAt(kOkButton), L"\u041E\u041A");
  EXPECT_FALSE(sandbox.ReadFile(L"Velmora.ini").has_value());
  e2e::SaveScreenshot("setup_dialog_english", dialog);

  // Auto greys the motion's rows, on and off again; the brightness row never.
  for (bool automatic : {true, false, true}) {
    SCOPED_TRACE(automatic ? "Auto" : "not Auto");
    if (CheckedAt(kAutoBox) != automatic) ClickBox(kAutoBox);
    for (POINT row : {kDelayField, kAmplitudeField, kLagField}) {
      EXPECT_TRUE(e2e::WaitUntil([&] { return EnabledAt(row) != automatic; }, 3000));
    }
    for (POINT row : {kBrightnessField, kBrightnessLabel}) EXPECT_TRUE(EnabledAt(row));
  }

  // The two newest keys come last, as the dialog shows them.
  ClickBox(kWanderBox);
  e2e::ReplaceFieldText(At(kBrightnessField), L"60");
  Click(kOkButton);
  std::string expected = kDefaultFile;
  expected.replace(expected.find("wander=0\nbrightness=100"), 23, "wander=1\nbrightness=60");
  EXPECT_EQ(FileAfterExit(), expected);
}

TEST_F(SetupDialogE2E, CancelAndTheCloseBoxLeaveTheFileUntouched) {
  const std::string file = "; kept as it is\n[SETTINGS]\nfps=7\ndelay=abc\n";
  for (bool close_box : {false, true}) {
    SCOPED_TRACE(close_box ? "close box" : "Cancel");
    Start(file);
    ClickBox(kFullScreenBox);
    ClickBox(kLanguageBox);
    if (close_box) {
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      Click(kCancelButton);
    }
    EXPECT_TRUE(process->WaitForExit(10000));
    EXPECT_EQ(sandbox.ReadFile(L"Velmora.ini").value_or(""), file);
  }
}

TEST_F(SetupDialogE2E, LanguageBoxSwitchesToRussianAndTheNextStartKeepsIt) {
  Start();
  ClickBox(kLanguageBox);
  EXPECT_EQ(e2e::ReadWhenSettled([&] { return e2e::TextOf(dialog); }, L"Velmora - Настройка"),
            L"Velmora - Настройка");
  EXPECT_EQ(TextAt(kCancelButton), L"Отмена");
  EXPECT_EQ(TextAt(kAutoBox), L"Авто");
  EXPECT_EQ(TextAt(kLanguageBox), L"Русский / English");
  EXPECT_EQ(TextAt(kWanderBox), L"Перемещать часы по экрану");
  EXPECT_EQ(TextAt(kBrightnessLabel), L"Яркость:");
  EXPECT_FALSE(sandbox.ReadFile(L"Velmora.ini").has_value());  // nothing written yet
  e2e::SaveScreenshot("setup_dialog_russian", dialog);
  Click(kOkButton);
  EXPECT_EQ(ValueOf(FileAfterExit(), "russian"), "1");

  Start();
  EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Настройка");
  EXPECT_EQ(TextAt(kFullScreenBox), L"Полный экран (800x600)");
  EXPECT_TRUE(CheckedAt(kLanguageBox));
  ClickBox(kLanguageBox);
  EXPECT_EQ(TextWhenSettled(kFullScreenBox, L"Full Screen (800x600)"), L"Full Screen (800x600)");
  EXPECT_EQ(e2e::TextOf(dialog), L"Velmora - Setup");
}

TEST_F(SetupDialogE2E, OutOfRangeValuesAreShownClampedAndSavedSo) {
  Start(
      "[SETTINGS]\ndelay=5\namplitude=9999\nlag=150\nauto=0\nbackground=0\nbg_move=1\n"
      "brightness=150\n");
  EXPECT_EQ(TextAt(kDelayField), L"10");
  EXPECT_EQ(TextAt(kAmplitudeField), L"500");
  EXPECT_EQ(TextAt(kLagField), L"99");
  EXPECT_EQ(TextAt(kBrightnessField), L"100");
  EXPECT_TRUE(EnabledAt(kDelayField));
  EXPECT_FALSE(EnabledAt(kMovementBox));
  EXPECT_TRUE(CheckedAt(kMovementBox));
  Click(kOkButton);
  const std::string saved = FileAfterExit();
  EXPECT_EQ(ValueOf(saved, "delay"), "10");
  EXPECT_EQ(ValueOf(saved, "amplitude"), "500");
  EXPECT_EQ(ValueOf(saved, "lag"), "99");
  EXPECT_EQ(ValueOf(saved, "bg_move"), "1");
  EXPECT_EQ(ValueOf(saved, "background"), "0");
  EXPECT_EQ(ValueOf(saved, "brightness"), "100");

  // Under the range, in a file's other spellings too; Auto on, the brightness field is open.
  for (const char* brightness : {"0", "5", "-1", "0x5"}) {
    SCOPED_TRACE(brightness);
    Start(std::string("[SETTINGS]\nbrightness=") + brightness + "\n");
    EXPECT_EQ(TextAt(kBrightnessField), L"10");
    EXPECT_TRUE(EnabledAt(kBrightnessField));
    Click(kOkButton);
    EXPECT_EQ(ValueOf(FileAfterExit(), "brightness"), "10");
  }
}

// A click on OK takes the focus from the field first, which clamps it; Enter does not.
TEST_F(SetupDialogE2E, TypedEntriesSaveClampedByMouseAndAsTypedByEnter) {
  struct Case {
    POINT field;
    const wchar_t* typed;
    bool enter;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {kDelayField, L"5", false, "delay", "10"},
      {kDelayField, L"5", true, "delay", "5"},
      {kLagField, L"-9", true, "lag", "-9"},
      {kDelayField, L"", true, "delay", "10"},
      {kAmplitudeField, L"", false, "amplitude", "0"},
      {kDelayField, L"12ab345", true, "delay", "1234"},  // letters refused, four characters fit
      {kBrightnessField, L"5", false, "brightness", "10"},
      {kBrightnessField, L"5", true, "brightness", "5"},
      {kBrightnessField, L"1500", true, "brightness", "150"},  // three characters fit
      {kBrightnessField, L"1500", false, "brightness", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.typed << '"' << (c.enter ? " Enter" : " click"));
    Start("[SETTINGS]\nauto=0\n");
    e2e::ReplaceFieldText(At(c.field), c.typed);
    if (c.enter) {
      e2e::PressKey(VK_RETURN);
    } else {
      Click(kOkButton);
    }
    EXPECT_EQ(ValueOf(FileAfterExit(), c.key), c.expected);
  }
}

TEST_F(SetupDialogE2E, BadFileValuesOpenWithDefaultsOrClamped) {
  // A value longer than the reader's buffer, text, hex, and a key in other letter case.
  Start("[settings]\ndelay=" + std::string(5000, '9') + "\namplitude=abc\nLAG=0x10\nfps=yes\n" +
        "auto=" + std::string(3000, 'x') + "\n");
  EXPECT_EQ(TextAt(kDelayField), L"200");
  EXPECT_EQ(TextAt(kAmplitudeField), L"50");
  EXPECT_EQ(TextAt(kLagField), L"16");
  EXPECT_FALSE(CheckedAt(kShowFpsBox));
  EXPECT_TRUE(CheckedAt(kAutoBox));
  Click(kOkButton);
  const std::string saved = FileAfterExit();
  EXPECT_EQ(ValueOf(saved, "delay"), "200");
  EXPECT_EQ(ValueOf(saved, "auto"), "1");
}

// Enter presses the focused push button, or OK elsewhere; Escape presses nothing.
TEST_F(SetupDialogE2E, EnterPressesTheFocusedButtonAndEscapeNothing) {
  Start();
  e2e::PressKey(VK_ESCAPE);
  Sleep(300);
  EXPECT_TRUE(process->Running());
  e2e::PressKey(VK_TAB);
  ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == At(kCancelButton); }, 5000));
  e2e::PressKey(VK_RETURN);
  EXPECT_TRUE(process->WaitForExit(10000));
  EXPECT_FALSE(sandbox.ReadFile(L"Velmora.ini").has_value());

  Start();
  ClickBox(kShowFpsBox);  // the focus on a check box: Enter is OK
  e2e::PressKey(VK_RETURN);
  EXPECT_EQ(ValueOf(FileAfterExit(), "fps"), "1");
}

TEST_F(SetupDialogE2E, ArrowKeysStepWithinTheRange) {
  Start("[SETTINGS]\nauto=0\ndelay=9995\nlag=0\n");
  e2e::ClickControl(At(kDelayField), 8);
  e2e::PressKey(VK_UP);
  EXPECT_EQ(TextWhenSettled(kDelayField, L"9999"), L"9999");
  e2e::ClickControl(At(kLagField), 8);
  e2e::PressKey(VK_DOWN);
  // Down at the bottom changes nothing: Up follows, and the field shows only Up's step.
  e2e::PressKey(VK_UP);
  EXPECT_EQ(TextWhenSettled(kLagField, L"1"), L"1");
  // The arrow buttons inside the field's right edge.
  RECT field;
  GetWindowRect(At(kDelayField), &field);
  e2e::ClickScreenPoint(field.right - 8, field.top + 5);
  Sleep(300);  // the top arrow at the top of the range changes nothing
  EXPECT_EQ(TextAt(kDelayField), L"9999");
  e2e::ClickScreenPoint(field.right - 8, field.bottom - 5);
  EXPECT_EQ(TextWhenSettled(kDelayField, L"9989"), L"9989");
}

TEST_F(SetupDialogE2E, TabVisitsTheEnabledControlsInTheirOrder) {
  Start("[SETTINGS]\nauto=0\n");
  const POINT order[] = {kOkButton,      kCancelButton,    kMovementBox,    kFullScreenBox,
                         kDelayField,    kAmplitudeField,  kShowFpsBox,     kPicturesBox,
                         kLagField,      kBrightnessField, kLanguageBox,    kHelpButton,
                         kBackgroundBox, kAutoBox,         kAllMonitorsBox, kWanderBox,
                         kOkButton};
  EXPECT_EQ(e2e::FocusOf(dialog), At(order[0]));
  for (size_t i = 1; i < std::size(order); ++i) {
    e2e::PressKey(VK_TAB);
    // The dialog takes the key in its own time; the focus must come to the next control.
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == At(order[i]); }, 3000))
        << "step " << i;
  }
}

// The boxes added under "Movement of background", each on the next row of the column at its left
// edge, speak the dialog's language; a click saves the box turned, and the next start shows it
// so. Each case starts from the other state, in the other language. "Clock on every monitor" has
// the width of the box above; the wander box, whose text is longer than the column beside the
// brightness row is wide, has two lines.
TEST_F(SetupDialogE2E, AddedBoxesSaveAndLoadInBothLanguages) {
  struct Case {
    POINT box, above;
    const char* key;
    bool russian;
    bool file_state;
    const wchar_t* caption;
    int height;
  };
  const Case cases[] = {
      {kAllMonitorsBox, kMovementBox, "all_monitors", false, true, L"Clock on every monitor", 17},
      {kAllMonitorsBox, kMovementBox, "all_monitors", true, false, L"Часы на всех мониторах", 17},
      {kWanderBox, kAllMonitorsBox, "wander", false, false, L"Move the clock around the screen",
       30},
      {kWanderBox, kAllMonitorsBox, "wander", true, true, L"Перемещать часы по экрану", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.russian ? " Russian" : " English"));
    const std::string file = std::string("[SETTINGS]\nrussian=") + (c.russian ? "1" : "0") + "\n" +
                             c.key + "=" + (c.file_state ? "1" : "0") + "\n";
    Start(file);
    const HWND box = At(c.box);
    EXPECT_EQ(e2e::ControlText(box), c.caption);
    EXPECT_EQ(e2e::IsChecked(box), c.file_state);
    RECT place, above;
    GetWindowRect(box, &place);
    GetWindowRect(At(c.above), &above);
    EXPECT_EQ(place.left, above.left);
    if (c.height == 17) {
      EXPECT_EQ(place.right, above.right);
    }
    EXPECT_EQ(place.top, above.top + 16);
    EXPECT_EQ(place.bottom - place.top, c.height);
    ClickBox(c.box);
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::IsChecked(box) != c.file_state; }, 3000));
    Click(kOkButton);
    const std::string saved = FileAfterExit();
    EXPECT_EQ(ValueOf(saved, c.key), c.file_state ? "0" : "1");
    EXPECT_EQ(ValueOf(saved, "russian"), c.russian ? "1" : "0");

    Start();
    EXPECT_EQ(CheckedAt(c.box), !c.file_state);
    EXPECT_EQ(TextAt(c.box), c.caption);
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(process->WaitForExit(10000));
  }
}

// Help and F1 open the help in the language the dialog shows at that moment (the language box
// may have switched it from the saved one); it names this copy's settings file and picture
// folder; the dialog is disabled while it shows; Enter or Escape close it and the focus comes
// back to the dialog, which then closes cleanly.
TEST_F(SetupDialogE2E, HelpOpensByButtonOrF1InTheShownLanguageAndEnterOrEscapeCloseIt) {
  struct Case {
    bool saved_russian;
    bool switch_language;
    bool by_f1;
    WORD closing_key;
  };
  const Case cases[] = {{false, false, false, VK_RETURN},
                        {false, true, true, VK_ESCAPE},
                        {true, false, true, VK_RETURN},
                        {true, true, false, VK_ESCAPE}};
  for (const Case& c : cases) {
    const bool russian = c.saved_russian != c.switch_language;
    SCOPED_TRACE(testing::Message()
                 << (russian ? "Russian" : "English") << (c.by_f1 ? " F1" : " button")
                 << (c.closing_key == VK_RETURN ? " Enter" : " Escape"));
    Start(c.saved_russian ? "[SETTINGS]\nrussian=1\n" : "");
    const std::optional<std::string> file_before = sandbox.ReadFile(L"Velmora.ini");
    if (c.switch_language) ClickBox(kLanguageBox);
    // The control that has the focus as the help opens, and gets it back after.
    const HWND focus = At(c.by_f1 ? kShowFpsBox : kHelpButton);
    if (c.by_f1) {
      ClickBox(kShowFpsBox);  // F1 works from wherever the focus is
      ASSERT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == focus; }, 3000));
      e2e::PressKey(VK_F1);
    } else {
      Click(kHelpButton);
    }
    const HWND help = e2e::WaitForOwnedWindow(dialog, 10000);
    ASSERT_NE(help, nullptr) << "no help";
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "the help showed while the dialog took input";
    EXPECT_EQ(e2e::TextOf(help), russian ? L"Velmora - Помощь" : L"Velmora - Help");
    const std::wstring text = e2e::LongControlText(e2e::ChildOfClass(help, L"Edit"));
    EXPECT_NE(text.find(sandbox.PathOf(L"Velmora.ini")), std::wstring::npos) << text.size();
    EXPECT_NE(text.find(sandbox.PathOf(L"pict")), std::wstring::npos);
    EXPECT_NE(text.find(L"bg.bmp"), std::wstring::npos);
    EXPECT_NE(text.find(russian ? L"Часы на всех мониторах" : L"Clock on every monitor"),
              std::wstring::npos);
    EXPECT_NE(
        text.find(russian ? L"Перемещать часы по экрану" : L"Move the clock around the screen"),
        std::wstring::npos);
    e2e::SaveScreenshot(russian ? "setup_help_russian" : "setup_help_english", help);

    e2e::PressKey(c.closing_key);
    EXPECT_TRUE(e2e::WaitForWindowGone(help, 5000)) << "the help stayed";
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; }, 3000));
    EXPECT_TRUE(e2e::WaitUntil([&] { return e2e::FocusOf(dialog) == focus; }, 3000))
        << "the focus did not come back to where it was";
    // The key went to the help alone: Enter on the dialog would have pressed OK.
    EXPECT_FALSE(process->WaitForExit(500)) << "the closing key reached the dialog";
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(process->WaitForExit(10000));
    EXPECT_EQ(sandbox.ReadFile(L"Velmora.ini"), file_before);
  }
}

TEST_F(SetupDialogE2E, UnwritableFileShowsTheErrorAndKeepsTheDialogOpen) {
  sandbox.MakeFolder(L"Velmora.ini");
  Start();
  ClickBox(kFullScreenBox);
  Click(kOkButton);
  HWND box = e2e::WaitForMessageBox(*process, 5000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(e2e::TextOf(box), L"Velmora");
  std::wstring message;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) -> BOOL {
        const std::wstring text = e2e::ControlText(child);
        if (text.find(L"Unable") != std::wstring::npos)
          *reinterpret_cast<std::wstring*>(found) = text;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&message));
  EXPECT_EQ(message, L"Unable to write to " + sandbox.PathOf(L"Velmora.ini") + L".");
  e2e::SaveScreenshot("setup_dialog_write_error");
  e2e::PressKey(VK_RETURN);
  EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(box); }, 5000));
  Sleep(200);
  EXPECT_TRUE(process->Running());
  EXPECT_TRUE(CheckedAt(kFullScreenBox));
  Click(kCancelButton);
  EXPECT_TRUE(process->WaitForExit(10000));
}

// The saver creates the dialog as well, which loads the file but never shows or writes it.
TEST(SetupDialogInSaverMode, StaysHiddenAndWritesNothing) {
  e2e::Sandbox sandbox;
  const std::string file = "[SETTINGS]\nrussian=1\ndelay=5\n";
  sandbox.WriteFile(L"Velmora.ini", file);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver.WaitForAnyWindow(15000), nullptr);
  Sleep(500);
  for (HWND window : saver.Windows()) {
    const std::wstring caption = e2e::TextOf(window);
    EXPECT_NE(caption, L"Velmora - Setup");
    EXPECT_NE(caption, L"Velmora - Настройка");
  }
  e2e::PressKey(VK_SPACE);
  EXPECT_TRUE(saver.WaitForExit(10000));
  EXPECT_EQ(sandbox.ReadFile(L"Velmora.ini").value_or(""), file);
}

// Text height at 120 dpi (8 points: 13 pixels) of the dialog's font or one of the fonts that stand
// in for it where it lacks letters of the dialog's texts, as this system maps them.
std::vector<int> DialogTextHeightsAt120Dpi() {
  std::vector<int> heights;
  for (const wchar_t* face : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, face);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    heights.push_back(metrics.tmHeight);
  }
  return heights;
}

TEST_F(SetupDialogE2E, ScalesWithTheFontAtAnotherDpi) {
  const test_support::SystemDpi larger(120);
  Start();
  // The whole dialog scales by one factor, its font's text height over 13.
  RECT client;
  GetClientRect(dialog, &client);
  int height = 0;
  for (int candidate : DialogTextHeightsAt120Dpi()) {
    if (client.right == MulDiv(449, candidate, 13)) height = candidate;
  }
  ASSERT_GT(height, 13) << "client width " << client.right;
  EXPECT_EQ(client.bottom, MulDiv(186, height, 13));
  RECT field;
  GetWindowRect(e2e::ChildAt(dialog, MulDiv(270, height, 13), MulDiv(38, height, 13)), &field);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&field), 2);
  EXPECT_EQ(field.left, MulDiv(255, height, 13));
  EXPECT_EQ(field.right - field.left, MulDiv(49, height, 13));
  e2e::SaveScreenshot("setup_dialog_120dpi", dialog);
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(process->WaitForExit(10000));
}

}  // namespace
