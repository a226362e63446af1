// The setup dialog's rules: filling the controls from the settings, the language and enabling
// rules, and what OK saves. Written over any set of controls with the dialog's members
// (FullScreenBox ... WanderBox, DelayLabel ... BrightnessUnitLabel, DelayField ... BrightnessField,
// OkButton ... HelpButton, CreditPanel, SetCaption), so the Win32 dialog and a native model share
// them. Which control shows which setting is one table of member bindings, checked when it
// compiles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "settings/settings.h"
#include "setup/setup_texts.h"
#include "setup/spin_rules.h"

namespace velmora::setup {

// Which control shows which setting, in the order the settings table lists them. A flag bound to
// a number field or to anything but a check box does not compile, nor does a setting left
// unbound or bound twice (the check in SetupDialog).
template <class Controls>
struct SetupBindings {
  using CheckBox = decltype(Controls::FullScreenBox);
  using SpinEdit = decltype(Controls::DelayField);
  struct Flag {
    bool settings::SaverSettings::*setting;
    CheckBox Controls::*control;
  };
  struct Number {
    int32_t settings::SaverSettings::*setting;
    SpinEdit Controls::*control;
  };

  static constexpr std::array<Flag, 9> kFlags = {{
      {&settings::SaverSettings::FullScreen, &Controls::FullScreenBox},
      {&settings::SaverSettings::ShowFps, &Controls::ShowFpsBox},
      {&settings::SaverSettings::Pictures, &Controls::PicturesBox},
      {&settings::SaverSettings::Russian, &Controls::LanguageBox},
      {&settings::SaverSettings::Background, &Controls::BackgroundBox},
      {&settings::SaverSettings::BackgroundMove, &Controls::BackgroundMoveBox},
      {&settings::SaverSettings::Auto, &Controls::AutoBox},
      {&settings::SaverSettings::AllMonitors, &Controls::AllMonitorsBox},
      {&settings::SaverSettings::Wander, &Controls::WanderBox},
  }};
  static constexpr std::array<Number, 4> kNumbers = {{
      {&settings::SaverSettings::DelayMs, &Controls::DelayField},
      {&settings::SaverSettings::AmplitudePixels, &Controls::AmplitudeField},
      {&settings::SaverSettings::LagPercent, &Controls::LagField},
      {&settings::SaverSettings::BrightnessPercent, &Controls::BrightnessField},
  }};

  // Every row of the settings table has exactly one control, and in the table's order, which is
  // the order the dialog fills and reads them.
  static constexpr bool BindsEverySettingInOrder() {
    std::size_t flag = 0, number = 0;
    for (const settings::SettingField& field : settings::kSettingFields) {
      if (field.flag) {
        if (flag == kFlags.size() || kFlags[flag++].setting != field.flag) return false;
      } else {
        if (number == kNumbers.size() || kNumbers[number++].setting != field.number) return false;
      }
    }
    return flag == kFlags.size() && number == kNumbers.size();
  }

  // The setting a number field shows; a field bound to none does not compile.
  static consteval int32_t settings::SaverSettings::*SettingOf(SpinEdit Controls::*control) {
    for (const Number& binding : kNumbers) {
      if (binding.control == control) return binding.setting;
    }
    throw "a number field bound to no setting";
  }
};

struct SetupServices {
  std::function<settings::SaverSettings()> Load;
  std::function<void(const settings::SaverSettings&)>
      Save;  // throws when the file cannot be written
  std::function<void()> Close;
  // Shows the help in the given language (Russian when true); may be left empty.
  std::function<void(bool russian)> ShowHelp;
};

template <class Controls>
class SetupDialog {
 public:
  SetupDialog(Controls& controls, SetupServices services)
      : c_(controls), services_(std::move(services)) {
    static_assert(Bindings::BindsEverySettingInOrder());
    c_.LanguageBox.SetOnClick([this] { LanguageBoxClick(); });
    c_.AutoBox.SetOnClick([this] { AutoBoxClick(); });
    c_.BackgroundBox.SetOnClick([this] { BackgroundBoxClick(); });
    c_.OkButton.SetOnClick([this] { OkButtonClick(); });
    c_.CancelButton.SetOnClick([this] { CancelButtonClick(); });
    c_.HelpButton.SetOnClick([this] { HelpButtonClick(); });
  }

  void FormCreate() {
    const settings::SaverSettings settings = services_.Load();
    // A check box set to a new state runs its click handler, as a user's click would; a number
    // field shows its value clamped to its range.
    ForEachControl(
        [&](auto& box, bool settings::SaverSettings::*flag) { box.SetChecked(settings.*flag); },
        [&](auto& number, int32_t settings::SaverSettings::*value,
            const settings::DialogRange& range) {
          number.SetText(ValueText(ClampToRange(settings.*value, range)));
        });
    // Applied again whatever the clicks did, so the result depends on the settings alone.
    SetLanguage(c_.LanguageBox.Checked());
    SetAutoMode(c_.AutoBox.Checked());
    c_.BackgroundMoveBox.SetEnabled(c_.BackgroundBox.Checked());
  }

  void SetLanguage(bool russian) {
    const SetupTexts& texts = TextsFor(russian);
    c_.FullScreenBox.SetText(texts.FullScreenBox);
    c_.ShowFpsBox.SetText(texts.ShowFpsBox);
    c_.PicturesBox.SetText(texts.PicturesBox);
    c_.BackgroundBox.SetText(texts.BackgroundBox);
    c_.BackgroundMoveBox.SetText(texts.BackgroundMoveBox);
    c_.AllMonitorsBox.SetText(texts.AllMonitorsBox);
    c_.WanderBox.SetText(texts.WanderBox);
    c_.AutoBox.SetText(texts.AutoBox);
    c_.DelayLabel.SetText(texts.DelayLabel);
    c_.DelayUnitLabel.SetText(texts.DelayUnitLabel);
    c_.AmplitudeLabel.SetText(texts.AmplitudeLabel);
    c_.LagLabel.SetText(texts.LagLabel);
    c_.BrightnessLabel.SetText(texts.BrightnessLabel);
    c_.SetCaption(std::string(texts.FormCaption));
    c_.CreditPanel.SetText(texts.CreditPanel);
    c_.CancelButton.SetText(texts.CancelButton);
    c_.HelpButton.SetText(texts.HelpButton);
  }

  // Auto chooses the motion's numbers; the brightness row is not one of them and stays enabled.
  void SetAutoMode(bool automatic) {
    const bool manual = !automatic;
    c_.DelayField.SetEnabled(manual);
    c_.AmplitudeField.SetEnabled(manual);
    c_.LagField.SetEnabled(manual);
    c_.DelayLabel.SetEnabled(manual);
    c_.DelayUnitLabel.SetEnabled(manual);
    c_.AmplitudeLabel.SetEnabled(manual);
    c_.AmplitudeUnitLabel.SetEnabled(manual);
    c_.LagLabel.SetEnabled(manual);
    c_.LagUnitLabel.SetEnabled(manual);
  }

  void LanguageBoxClick() { SetLanguage(c_.LanguageBox.Checked()); }
  void AutoBoxClick() { SetAutoMode(c_.AutoBox.Checked()); }
  // The tick of BackgroundMoveBox stays as it is while it is greyed, and is saved.
  void BackgroundBoxClick() { c_.BackgroundMoveBox.SetEnabled(c_.BackgroundBox.Checked()); }

  // Reads every control, disabled ones too. A field whose text is no number saves its
  // MinValue; the read does not clamp. A failed save leaves the dialog open.
  void OkButtonClick() {
    settings::SaverSettings settings;
    ForEachControl(
        [&](auto& box, bool settings::SaverSettings::*flag) { settings.*flag = box.Checked(); },
        [&](auto& number, int32_t settings::SaverSettings::*value,
            const settings::DialogRange& range) {
          settings.*value = ReadSpinValue(number.Text(), range);
        });
    services_.Save(settings);
    services_.Close();
  }

  void CancelButtonClick() { services_.Close(); }

  // The help speaks the language the dialog shows now, which may not be the saved one yet.
  void HelpButtonClick() {
    if (services_.ShowHelp) services_.ShowHelp(c_.LanguageBox.Checked());
  }

 private:
  using Bindings = SetupBindings<Controls>;

  // Visits the control of every setting in the order of the settings table: the check boxes of
  // the flags, then the number fields with their ranges.
  template <class FlagVisit, class NumberVisit>
  void ForEachControl(FlagVisit on_flag, NumberVisit on_number) {
    for (const auto& binding : Bindings::kFlags) on_flag(c_.*binding.control, binding.setting);
    for (const auto& binding : Bindings::kNumbers) {
      on_number(c_.*binding.control, binding.setting, settings::RangeOf(binding.setting));
    }
  }

  Controls& c_;
  SetupServices services_;
};

}  // namespace velmora::setup
