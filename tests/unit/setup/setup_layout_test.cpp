// Scaling of the setup dialog, and the texts both languages share.
#include "setup/setup_layout.h"

#include <gtest/gtest.h>

#include "setup/setup_texts.h"

namespace velmora::setup {
namespace {

TEST(SetupLayout, ScalesOnlyAwayFromTheDesignDpi) {
  const Rect panel = layout::CreditPanel;
  const Rect same = ScaleFor(96, 16).Apply(panel);
  EXPECT_EQ(same.Width(), 441);
  // 120 dpi with a 16-pixel text: 16/13 of every figure, rounded.
  const LayoutScale larger = ScaleFor(120, 16);
  EXPECT_EQ(larger.Apply(kSetupClientWidth), 553);
  EXPECT_EQ(larger.Apply(kSetupClientHeight), 229);
  const Rect scaled = larger.Apply(layout::DelayField);
  EXPECT_EQ(scaled, RectAt(314, 33, 60, 27));
  EXPECT_EQ(SetupFontHeight(96), -11);
  EXPECT_EQ(SetupFontHeight(120), -13);
  EXPECT_EQ(SetupFontHeight(144), -16);
}

// Every control inside the client area, and none on the credit panel at the bottom, which spans
// the dialog's width.
TEST(SetupLayout, ControlsStayInsideTheDialogAndOffTheCreditPanel) {
  const Rect client = RectAt(0, 0, kSetupClientWidth, kSetupClientHeight);
  const Rect controls[] = {layout::LanguageBox,
                           layout::FullScreenBox,
                           layout::ShowFpsBox,
                           layout::PicturesBox,
                           layout::BackgroundBox,
                           layout::BackgroundMoveBox,
                           layout::AllMonitorsBox,
                           layout::AutoBox,
                           layout::DelayLabel,
                           layout::DelayField,
                           layout::DelayUnitLabel,
                           layout::AmplitudeLabel,
                           layout::AmplitudeField,
                           layout::AmplitudeUnitLabel,
                           layout::LagLabel,
                           layout::LagField,
                           layout::LagUnitLabel,
                           layout::WanderBox,
                           layout::BrightnessLabel,
                           layout::BrightnessField,
                           layout::BrightnessUnitLabel,
                           layout::OkButton,
                           layout::CancelButton,
                           layout::HelpButton};
  const Rect panel = layout::CreditPanel;
  EXPECT_EQ(panel.left, client.right - panel.right);
  EXPECT_EQ(client.bottom - panel.bottom, 3);
  for (const Rect& control : controls) {
    EXPECT_TRUE(control.left >= 0 && control.top >= 0 && control.right <= client.right)
        << control.left << "," << control.top;
    EXPECT_LE(control.bottom, panel.top) << control.left << "," << control.top;
  }
  // The last check boxes of the left column sit on the column's 16-pixel rows.
  EXPECT_EQ(layout::AllMonitorsBox.top - layout::BackgroundMoveBox.top, 16);
  EXPECT_EQ(layout::AllMonitorsBox.left, layout::BackgroundMoveBox.left);
  EXPECT_EQ(layout::AllMonitorsBox.Width(), layout::BackgroundMoveBox.Width());
  EXPECT_EQ(layout::WanderBox.top - layout::AllMonitorsBox.top, 16);
  EXPECT_EQ(layout::WanderBox.left, layout::AllMonitorsBox.left);
}

// The brightness row is the next of the number rows, 26 pixels under the lag row, with its label
// ending and its unit starting where theirs do; the wander box, which shares its height, ends
// before the label's design place and takes two lines.
TEST(SetupLayout, TheBrightnessRowFollowsTheLagRowAndTheWanderBoxKeepsClearOfIt) {
  const Rect lag[] = {layout::LagLabel, layout::LagField, layout::LagUnitLabel};
  const Rect brightness[] = {layout::BrightnessLabel, layout::BrightnessField,
                             layout::BrightnessUnitLabel};
  for (size_t i = 0; i < std::size(lag); ++i) {
    EXPECT_EQ(brightness[i].top - lag[i].top, 26) << i;
    EXPECT_EQ(brightness[i].Height(), lag[i].Height()) << i;
  }
  EXPECT_EQ(layout::BrightnessLabel.right, layout::LagLabel.right);
  EXPECT_EQ(layout::BrightnessField.left, layout::LagField.left);
  EXPECT_EQ(layout::BrightnessField.Width(), layout::LagField.Width());
  EXPECT_EQ(layout::BrightnessUnitLabel.left, layout::LagUnitLabel.left);
  EXPECT_LT(layout::WanderBox.right, layout::BrightnessLabel.left);
  EXPECT_GE(layout::WanderBox.Height(), 2 * kDesignTextHeight);
}

TEST(SetupTexts, NoTextCarriesAnAcceleratorAndEveryTextSwitches) {
  const SetupTexts& english = TextsFor(false);
  const SetupTexts& russian = TextsFor(true);
  const auto fields = [](const SetupTexts& t) {
    return std::array{t.FullScreenBox,     t.ShowFpsBox,     t.PicturesBox,    t.BackgroundBox,
                      t.BackgroundMoveBox, t.AllMonitorsBox, t.WanderBox,      t.AutoBox,
                      t.DelayLabel,        t.DelayUnitLabel, t.AmplitudeLabel, t.LagLabel,
                      t.BrightnessLabel,   t.FormCaption,    t.CreditPanel,    t.CancelButton,
                      t.HelpButton};
  };
  const auto en = fields(english);
  const auto ru = fields(russian);
  for (size_t i = 0; i < en.size(); ++i) {
    EXPECT_EQ(en[i].find('&'), std::string_view::npos) << en[i];
    EXPECT_EQ(ru[i].find('&'), std::string_view::npos) << ru[i];
    EXPECT_NE(en[i], ru[i]) << en[i];
    EXPECT_FALSE(ru[i].empty());
  }
  // The "OK" is Cyrillic O and KA; the screen size keeps a Latin x in both languages.
  EXPECT_EQ(kOkCaption, "\xD0\x9E\xD0\x9A");
  EXPECT_NE(english.FullScreenBox.find("800x600"), std::string_view::npos);
  EXPECT_NE(russian.FullScreenBox.find("800x600"), std::string_view::npos);
}

}  // namespace
}  // namespace velmora::setup
