// Scaling of the setup dialog, and the texts both languages share.
#include "setup/setup_layout.h"

#include <gtest/gtest.h>

#include "setup/setup_texts.h"

namespace velmora {
namespace {

TEST(SetupLayout, ScalesOnlyAwayFromTheDesignDpi) {
  const Rect panel = layout::CreditPanel;
  const Rect same = ScaleFor(96, 16).Apply(panel);
  EXPECT_EQ(same.Width(), 441);
  // 120 dpi with a 16-pixel text: 16/13 of every figure, rounded.
  const LayoutScale larger = ScaleFor(120, 16);
  EXPECT_EQ(larger.Apply(kSetupClientWidth), 553);
  EXPECT_EQ(larger.Apply(kSetupClientHeight), 172);
  const Rect scaled = larger.Apply(layout::DelayField);
  EXPECT_EQ(scaled, RectAt(314, 33, 60, 27));
  EXPECT_EQ(SetupFontHeight(96), -11);
  EXPECT_EQ(SetupFontHeight(120), -13);
  EXPECT_EQ(SetupFontHeight(144), -16);
}

TEST(SetupTexts, NoTextCarriesAnAcceleratorAndEveryTextSwitches) {
  const SetupTexts& english = TextsFor(false);
  const SetupTexts& russian = TextsFor(true);
  const auto fields = [](const SetupTexts& t) {
    return std::array{t.FullScreenBox,     t.ShowFpsBox, t.PicturesBox, t.BackgroundBox,
                      t.BackgroundMoveBox, t.AutoBox,    t.DelayLabel,  t.DelayUnitLabel,
                      t.AmplitudeLabel,    t.LagLabel,   t.FormCaption, t.CreditPanel,
                      t.CancelButton,      t.HelpButton};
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
}  // namespace velmora
