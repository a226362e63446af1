// Scaling of the setup dialog, and the texts both languages share.
#include "setup/setup_layout.h"

#include <gtest/gtest.h>

#include "setup/setup_texts.h"

namespace velmora {
namespace {

TEST(SetupLayout, ScalesOnlyAwayFromTheDesignDpi) {
  const Rect panel = layout::Panel1;
  const Rect same = ScaleFor(96, 16).Apply(panel);
  EXPECT_EQ(same.Width(), 441);
  // 120 dpi with a 16-pixel text: 16/13 of every figure, rounded.
  const LayoutScale larger = ScaleFor(120, 16);
  EXPECT_EQ(larger.Apply(kSetupClientWidth), 553);
  EXPECT_EQ(larger.Apply(kSetupClientHeight), 172);
  const Rect scaled = larger.Apply(layout::SpinEdit1);
  EXPECT_EQ(scaled, RectAt(314, 33, 60, 27));
  EXPECT_EQ(SetupFontHeight(96), -11);
  EXPECT_EQ(SetupFontHeight(120), -13);
  EXPECT_EQ(SetupFontHeight(144), -16);
}

TEST(SetupTexts, NoTextCarriesAnAcceleratorAndEveryTextSwitches) {
  const SetupTexts& english = TextsFor(false);
  const SetupTexts& russian = TextsFor(true);
  const auto fields = [](const SetupTexts& t) {
    return std::array{t.CheckBox2,    t.CheckBox3, t.CheckBox4, t.CheckBox6, t.CheckBox7,
                      t.CheckBoxAuto, t.Label1,    t.Label2,    t.Label3,    t.Label5,
                      t.FormCaption,  t.Panel1,    t.Button2,   t.Button3};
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
  EXPECT_NE(english.CheckBox2.find("800x600"), std::string_view::npos);
  EXPECT_NE(russian.CheckBox2.find("800x600"), std::string_view::npos);
}

}  // namespace
}  // namespace velmora
