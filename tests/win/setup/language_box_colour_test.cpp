// The language check box's blue text with the common controls of version 6 and a visual style,
// as the program runs (its manifest asks for them): on Windows a themed check box draws its text
// in the style's colour unless the dialog keeps the style off it. Wine's themed check boxes keep
// the dialog's colour, and Wine draws them with the style even once it is taken off, so there
// this test shows only that the colour reaches the text.
#include <windows.h>

#include <uxtheme.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/setup_form_win.h"
#include "support/window_pixels_win.h"

namespace {

// The program's own manifest, made the active context while the dialog's controls are made,
// so that they are the version 6 controls that the program gets.
class ProgramManifest {
 public:
  ProgramManifest() {
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/resources/velmora.manifest";
    ACTCTXA context = {};
    context.cbSize = sizeof(context);
    context.lpSource = path.c_str();
    context_ = CreateActCtxA(&context);
    if (context_ != INVALID_HANDLE_VALUE) ActivateActCtx(context_, &cookie_);
  }
  ~ProgramManifest() {
    if (context_ == INVALID_HANDLE_VALUE) return;
    DeactivateActCtx(0, cookie_);
    ReleaseActCtx(context_);
  }
  ProgramManifest(const ProgramManifest&) = delete;
  ProgramManifest& operator=(const ProgramManifest&) = delete;
  bool Active() const { return context_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// What the text part of a check box (right of its box) is drawn in: pixels of a clearly blue
// colour, and pixels that are dark without being blue (text drawn in black or grey).
struct TextInk {
  int blue = 0;
  int dark = 0;
};

TextInk InkOf(HWND control) {
  const test_support::Pixels pixels = test_support::CaptureClientArea(control);
  TextInk ink;
  // The box and its margin take the first 16 pixels.
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 16; x < pixels.width; ++x) {
      const COLORREF colour = pixels.At(x, y);
      const int b = GetBValue(colour), g = GetGValue(colour), r = GetRValue(colour);
      if (b >= 128 && b > r + 64 && b > g + 64) {
        ++ink.blue;
      } else if (r + g + b < 3 * 128) {
        ++ink.dark;
      }
    }
  }
  return ink;
}

TEST(LanguageBox, TextStaysBlueUnderAVisualStyle) {
  ProgramManifest manifest;
  ASSERT_TRUE(manifest.Active()) << "no activation context from the program's manifest";
  velmora::setup::SetupForm form;
  form.RunCreate();
  ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(form.Handle());
  // The fault shows only where check boxes are themed at all.
  ASSERT_TRUE(IsThemeActive());
  ASSERT_NE(GetWindowTheme(form.FullScreenBox.Handle()), nullptr)
      << "the dialog's check boxes are not themed here";

  const TextInk language = InkOf(form.LanguageBox.Handle());
  const TextInk full_screen = InkOf(form.FullScreenBox.Handle());
  EXPECT_GT(language.blue, 20);
  EXPECT_EQ(language.dark, 0);
  // The same reading finds the other check boxes' text in the window-text colour.
  EXPECT_EQ(full_screen.blue, 0);
  EXPECT_GT(full_screen.dark, 20);
  ShowWindow(form.Handle(), SW_HIDE);
}

}  // namespace
