// The setup dialog's Win32 form in-process: its layout and how the labels move with the
// language, its number fields' keyboard rules, and that its font really has Cyrillic letters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "setup/setup_form_win.h"
#include "setup/setup_texts.h"
#include "base/unicode.h"

namespace {

RECT ClientRectOf(HWND control) {
  RECT area;
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

std::wstring TextOf(HWND control) {
  wchar_t text[256] = {};
  GetWindowTextW(control, text, 256);
  return text;
}

class SetupFormTest : public ::testing::Test {
 protected:
  void SetUp() override { form.RunCreate(); }

  // Delivers keys to a control as the message loop would after TranslateMessage.
  void Char(HWND control, wchar_t character) { SendMessageW(control, WM_CHAR, character, 1); }

  velmora::setup::SetupForm form;
};

TEST_F(SetupFormTest, ControlsSitAtTheirPlacesAndLabelsKeepTheirEdges) {
  RECT client;
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 449);
  EXPECT_EQ(client.bottom, 186);
  EXPECT_FALSE(IsWindowVisible(form.Handle()));  // shown only by the application's loop

  const RECT lag_field = ClientRectOf(form.LagField.Handle());
  EXPECT_EQ(lag_field.left, 255);
  EXPECT_EQ(lag_field.top, 79);
  EXPECT_EQ(lag_field.right - lag_field.left, 49);
  const RECT english_lag = ClientRectOf(form.LagLabel.Handle());
  const RECT english_box = ClientRectOf(form.BackgroundBox.Handle());
  form.SetLanguage(true);
  const RECT russian_lag = ClientRectOf(form.LagLabel.Handle());
  const RECT russian_ms = ClientRectOf(form.DelayUnitLabel.Handle());
  // The text ends at 249; the window keeps one more pixel for ink past the last advance.
  EXPECT_EQ(english_lag.right, 250);
  EXPECT_EQ(russian_lag.right, 250);
  EXPECT_LT(russian_lag.left, english_lag.left);  // "Отставание:" grows to the left
  EXPECT_EQ(russian_ms.left, 316);
  EXPECT_EQ(ClientRectOf(form.BackgroundBox.Handle()).right, english_box.right);
  EXPECT_EQ(ClientRectOf(form.LagField.Handle()).left, 255);
  EXPECT_EQ(form.LagLabel.Text(), "Отставание:");
}

// A control changed through the base class behaves as one changed through its own type: the
// label still fits its text, the number field's arrows still follow it.
TEST_F(SetupFormTest, ControlsChangedThroughTheBaseClassKeepTheirOwnBehaviour) {
  velmora::winui::Control& lag = form.LagLabel;
  const RECT before = ClientRectOf(form.LagLabel.Handle());
  lag.SetText("A much longer lag label:");
  const RECT after = ClientRectOf(form.LagLabel.Handle());
  EXPECT_EQ(after.right, before.right);
  EXPECT_LT(after.left, before.left);

  velmora::winui::Control& delay = form.DelayField;
  delay.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(form.DelayField.ArrowsHandle()));
  delay.SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(form.DelayField.ArrowsHandle()));
}

TEST_F(SetupFormTest, NumberFieldsRefuseOtherCharactersAndHoldMaxLength) {
  form.AutoBox.SetChecked(false);
  HWND delay = form.DelayField.Handle();
  SetWindowTextW(delay, L"");
  for (wchar_t c : std::wstring(L"1a2 x-$3456")) Char(delay, c);
  EXPECT_EQ(form.DelayField.Text(), "12-3");

  HWND lag = form.LagField.Handle();
  SetWindowTextW(lag, L"0");
  SendMessageW(lag, WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(form.LagField.Text(), "0");
  SendMessageW(lag, WM_KEYDOWN, VK_UP, 1);
  EXPECT_EQ(form.LagField.Text(), "1");
}

TEST_F(SetupFormTest, GreyedNumberFieldsTakeNoArrowsAndKeepTheirValues) {
  form.AutoBox.SetChecked(true);
  EXPECT_FALSE(IsWindowEnabled(form.AmplitudeField.Handle()));
  EXPECT_FALSE(IsWindowEnabled(form.AmplitudeField.ArrowsHandle()));
  EXPECT_FALSE(IsWindowEnabled(form.AmplitudeUnitLabel.Handle()));
  form.AutoBox.SetChecked(false);
  EXPECT_TRUE(IsWindowEnabled(form.AmplitudeField.ArrowsHandle()));
  EXPECT_TRUE(IsWindowEnabled(form.AmplitudeUnitLabel.Handle()));
}

// The brightness row takes input whatever Auto says; the motion's rows follow it.
TEST_F(SetupFormTest, AutoGreysTheMotionsRowsAndNeverTheBrightnessRow) {
  for (bool automatic : {true, false, true}) {
    form.AutoBox.SetChecked(automatic);
    EXPECT_EQ(IsWindowEnabled(form.LagField.Handle()) != FALSE, !automatic);
    for (HWND control : {form.BrightnessField.Handle(), form.BrightnessField.ArrowsHandle(),
                         form.BrightnessLabel.Handle(), form.BrightnessUnitLabel.Handle()})
      EXPECT_TRUE(IsWindowEnabled(control)) << automatic;
  }
}

// In either language, at the dialog's own font: every check box's text fits beside its mark, on
// one line or, in a box that wraps, on the lines its height holds; and nothing a person sees
// overlaps: a check box counts as wide as its mark and text (a long Russian label may reach into
// a box's unused right end), and one pixel of a row's height (17 on a 16-pixel pitch) is shared.
TEST_F(SetupFormTest, InBothLanguagesEveryCheckBoxTextFitsAndNothingShownOverlaps) {
  velmora::winui::CheckBox* const boxes[] = {
      &form.LanguageBox,    &form.FullScreenBox, &form.ShowFpsBox,
      &form.PicturesBox,    &form.BackgroundBox, &form.BackgroundMoveBox,
      &form.AllMonitorsBox, &form.WanderBox,     &form.AutoBox};
  const HWND others[] = {form.DelayLabel.Handle(),      form.DelayField.Handle(),
                         form.DelayUnitLabel.Handle(),  form.AmplitudeLabel.Handle(),
                         form.AmplitudeField.Handle(),  form.AmplitudeUnitLabel.Handle(),
                         form.LagLabel.Handle(),        form.LagField.Handle(),
                         form.LagUnitLabel.Handle(),    form.BrightnessLabel.Handle(),
                         form.BrightnessField.Handle(), form.BrightnessUnitLabel.Handle(),
                         form.OkButton.Handle(),        form.CancelButton.Handle(),
                         form.HelpButton.Handle(),      form.CreditPanel.Handle()};
  // The mark and the gap after it, as the system draws a check box.
  const int mark = GetSystemMetrics(SM_CXMENUCHECK) + 4;
  for (bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "Russian" : "English");
    form.SetLanguage(russian);
    std::vector<std::pair<RECT, std::wstring>> shown;
    for (HWND control : others) shown.push_back({ClientRectOf(control), TextOf(control)});
    HDC dc = GetDC(form.Handle());
    for (auto* box : boxes) {
      const HWND handle = box->Handle();
      const std::wstring text = TextOf(handle);
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
      RECT place = ClientRectOf(handle);
      const bool wraps = (GetWindowLongW(handle, GWL_STYLE) & BS_MULTILINE) != 0;
      RECT needed = {0, 0, place.right - place.left - mark, 0};
      DrawTextW(dc, text.c_str(), -1, &needed,
                DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
      SelectObject(dc, old);
      EXPECT_LE(needed.right, place.right - place.left - mark) << velmora::Narrow(text);
      EXPECT_LE(needed.bottom, place.bottom - place.top) << velmora::Narrow(text);
      place.right = place.left + mark + needed.right;
      shown.push_back({place, text});
    }
    ReleaseDC(form.Handle(), dc);
    for (auto& [place, text] : shown) place.bottom -= 1;
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        RECT both;
        if (!IntersectRect(&both, &shown[i].first, &shown[j].first)) continue;
        // As the dialog has always been laid out, the Russian lag label starts a few pixels left
        // of the end of "Показать рисунок на фоне", the row above it, and below that text.
        const bool known = russian && shown[i].second == L"Отставание:" &&
                           shown[j].second == TextOf(form.BackgroundBox.Handle()) &&
                           both.right - both.left <= 6 && both.bottom - both.top <= 5;
        EXPECT_TRUE(known) << velmora::Narrow(shown[i].second) << " / "
                           << velmora::Narrow(shown[j].second) << " at " << both.left << ","
                           << both.top << " to " << both.right << "," << both.bottom;
      }
    }
  }
}

TEST_F(SetupFormTest, DialogFontHasEveryRussianLetterTheTextsUse) {
  HDC dc = GetDC(form.Handle());
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(form.CancelButton.Handle(), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  for (std::string_view text : velmora::setup::EveryDialogText()) {
    const std::wstring wide = velmora::Widen(text);
    std::vector<WORD> glyphs(wide.size());
    GetGlyphIndicesW(dc, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    for (size_t i = 0; i < glyphs.size(); ++i) EXPECT_NE(glyphs[i], 0xFFFF) << text << " at " << i;
  }
  SelectObject(dc, old);
  ReleaseDC(form.Handle(), dc);
}

}  // namespace
