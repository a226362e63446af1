// The setup dialog's rules: filling the controls from the settings, the language and enabling
// rules, and what OK saves. Written over any set of controls with the dialog's members
// (CheckBox2 ... CheckBoxAuto, Label1 ... Label6, SpinEdit1 ... SpinEdit3, Button1 ... Button3,
// Panel1, SetCaption), so the Win32 dialog and a native model share them. Which control shows
// which setting is one table of member bindings, checked when it compiles.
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

namespace velmora {

// Which control shows which setting, in the order the settings table lists them. A flag bound to
// a number field or to anything but a check box does not compile, nor does a setting left
// unbound or bound twice (the check in SetupDialog).
template <class Controls>
struct SetupBindings {
  using CheckBox = decltype(Controls::CheckBox2);
  using SpinEdit = decltype(Controls::SpinEdit1);
  struct Flag {
    bool SaverSettings::*setting;
    CheckBox Controls::*control;
  };
  struct Number {
    int32_t SaverSettings::*setting;
    SpinEdit Controls::*control;
  };

  static constexpr std::array<Flag, 7> kFlags = {{
      {&SaverSettings::FullScreen, &Controls::CheckBox2},
      {&SaverSettings::ShowFps, &Controls::CheckBox3},
      {&SaverSettings::Pictures, &Controls::CheckBox4},
      {&SaverSettings::Russian, &Controls::CheckBox5},
      {&SaverSettings::Background, &Controls::CheckBox6},
      {&SaverSettings::BackgroundMove, &Controls::CheckBox7},
      {&SaverSettings::Auto, &Controls::CheckBoxAuto},
  }};
  static constexpr std::array<Number, 3> kNumbers = {{
      {&SaverSettings::DelayMs, &Controls::SpinEdit1},
      {&SaverSettings::AmplitudePixels, &Controls::SpinEdit2},
      {&SaverSettings::LagPercent, &Controls::SpinEdit3},
  }};

  // Every row of the settings table has exactly one control, and in the table's order, which is
  // the order the dialog fills and reads them.
  static constexpr bool BindsEverySettingInOrder() {
    std::size_t flag = 0, number = 0;
    for (const SettingField& field : kSettingFields) {
      if (field.flag) {
        if (flag == kFlags.size() || kFlags[flag++].setting != field.flag) return false;
      } else {
        if (number == kNumbers.size() || kNumbers[number++].setting != field.number) return false;
      }
    }
    return flag == kFlags.size() && number == kNumbers.size();
  }

  // The setting a number field shows; a field bound to none does not compile.
  static consteval int32_t SaverSettings::*SettingOf(SpinEdit Controls::*control) {
    for (const Number& binding : kNumbers) {
      if (binding.control == control) return binding.setting;
    }
    throw "a number field bound to no setting";
  }
};

struct SetupServices {
  std::function<SaverSettings()> Load;
  std::function<void(const SaverSettings&)> Save;  // throws when the file cannot be written
  std::function<void()> Close;
};

template <class Controls>
class SetupDialog {
 public:
  SetupDialog(Controls& controls, SetupServices services)
      : c_(controls), services_(std::move(services)) {
    static_assert(Bindings::BindsEverySettingInOrder());
    c_.CheckBox5.SetOnClick([this] { CheckBox5Click(); });
    c_.CheckBoxAuto.SetOnClick([this] { CheckBoxAutoClick(); });
    c_.CheckBox6.SetOnClick([this] { CheckBox6Click(); });
    c_.Button1.SetOnClick([this] { Button1Click(); });
    c_.Button2.SetOnClick([this] { Button2Click(); });
  }

  void FormCreate() {
    const SaverSettings settings = services_.Load();
    // A check box set to a new state runs its click handler, as a user's click would; a number
    // field shows its value clamped to its range.
    ForEachControl([&](auto& box, bool SaverSettings::*flag) { box.SetChecked(settings.*flag); },
                   [&](auto& number, int32_t SaverSettings::*value, const DialogRange& range) {
                     number.SetText(ValueText(ClampToRange(settings.*value, range)));
                   });
    // Applied again whatever the clicks did, so the result depends on the settings alone.
    SetLanguage(c_.CheckBox5.Checked());
    SetAutoMode(c_.CheckBoxAuto.Checked());
    c_.CheckBox7.SetEnabled(c_.CheckBox6.Checked());
  }

  void SetLanguage(bool russian) {
    const SetupTexts& texts = TextsFor(russian);
    c_.CheckBox2.SetText(texts.CheckBox2);
    c_.CheckBox3.SetText(texts.CheckBox3);
    c_.CheckBox4.SetText(texts.CheckBox4);
    c_.CheckBox6.SetText(texts.CheckBox6);
    c_.CheckBox7.SetText(texts.CheckBox7);
    c_.CheckBoxAuto.SetText(texts.CheckBoxAuto);
    c_.Label1.SetText(texts.Label1);
    c_.Label2.SetText(texts.Label2);
    c_.Label3.SetText(texts.Label3);
    c_.Label5.SetText(texts.Label5);
    c_.SetCaption(std::string(texts.FormCaption));
    c_.Panel1.SetText(texts.Panel1);
    c_.Button2.SetText(texts.Button2);
    c_.Button3.SetText(texts.Button3);
  }

  void SetAutoMode(bool automatic) {
    const bool manual = !automatic;
    c_.SpinEdit1.SetEnabled(manual);
    c_.SpinEdit2.SetEnabled(manual);
    c_.SpinEdit3.SetEnabled(manual);
    c_.Label1.SetEnabled(manual);
    c_.Label2.SetEnabled(manual);
    c_.Label3.SetEnabled(manual);
    c_.Label4.SetEnabled(manual);
    c_.Label5.SetEnabled(manual);
    c_.Label6.SetEnabled(manual);
  }

  void CheckBox5Click() { SetLanguage(c_.CheckBox5.Checked()); }
  void CheckBoxAutoClick() { SetAutoMode(c_.CheckBoxAuto.Checked()); }
  // The tick of CheckBox7 stays as it is while it is greyed, and is saved.
  void CheckBox6Click() { c_.CheckBox7.SetEnabled(c_.CheckBox6.Checked()); }

  // Reads every control, disabled ones too. A field whose text is no number saves its
  // MinValue; the read does not clamp. A failed save leaves the dialog open.
  void Button1Click() {
    SaverSettings settings;
    ForEachControl([&](auto& box, bool SaverSettings::*flag) { settings.*flag = box.Checked(); },
                   [&](auto& number, int32_t SaverSettings::*value, const DialogRange& range) {
                     settings.*value = ReadSpinValue(number.Text(), range);
                   });
    services_.Save(settings);
    services_.Close();
  }

  void Button2Click() { services_.Close(); }

 private:
  using Bindings = SetupBindings<Controls>;

  // Visits the control of every setting in the order of the settings table: the check boxes of
  // the flags, then the number fields with their ranges.
  template <class FlagVisit, class NumberVisit>
  void ForEachControl(FlagVisit on_flag, NumberVisit on_number) {
    for (const auto& binding : Bindings::kFlags) on_flag(c_.*binding.control, binding.setting);
    for (const auto& binding : Bindings::kNumbers) {
      on_number(c_.*binding.control, binding.setting, RangeOf(binding.setting));
    }
  }

  Controls& c_;
  SetupServices services_;
};

}  // namespace velmora
