// A model of the setup dialog's controls for native tests: the behaviour the dialog relies on
// (click on a changed tick, clamped values, typing rules) without any window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "setup/setup_dialog.h"
#include "setup/setup_layout.h"
#include "setup/setup_texts.h"
#include "setup/spin_rules.h"

namespace velmora::model {

struct CheckBox {
  explicit CheckBox(std::string caption, bool design_state = false)
      : text(std::move(caption)), checked(design_state) {}
  std::string text;
  bool checked = false;
  bool enabled = true;
  std::function<void()> on_click;

  bool Checked() const { return checked; }
  // From code: a change of state runs the click handler.
  void SetChecked(bool state) {
    if (state == checked) return;
    checked = state;
    if (on_click) on_click();
  }
  // A user's click, which a greyed box ignores.
  void Click() {
    if (enabled) SetChecked(!checked);
  }
  void SetText(std::string_view value) { text = value; }
  void SetEnabled(bool state) { enabled = state; }
  void SetOnClick(std::function<void()> handler) { on_click = std::move(handler); }
};

struct Label {
  explicit Label(std::string caption) : text(std::move(caption)) {}
  std::string text;
  bool enabled = true;
  void SetText(std::string_view value) { text = value; }
  void SetEnabled(bool state) { enabled = state; }
};

struct Button {
  explicit Button(std::string caption) : text(std::move(caption)) {}
  std::string text;
  std::function<void()> on_click;
  void SetText(std::string_view value) { text = value; }
  void SetOnClick(std::function<void()> handler) { on_click = std::move(handler); }
  void Click() { on_click(); }
};

struct Panel {
  explicit Panel(std::string caption) : text(std::move(caption)) {}
  std::string text;
  void SetText(std::string_view value) { text = value; }
};

// A number field for a setting, with its range from the settings table and the setting's default
// as its design value.
struct SpinEdit {
  settings::DialogRange range;
  std::string text;
  bool enabled = true;
  int beeps = 0;

  explicit SpinEdit(int32_t settings::SaverSettings::*setting) : range(settings::RangeOf(setting)) {
    SetValue(settings::DefaultSettings().*setting);
  }
  void SetValue(int32_t value) { text = setup::ValueText(setup::ClampToRange(value, range)); }
  void SetText(std::string_view value) { text = value; }
  const std::string& Text() const { return text; }
  void SetEnabled(bool state) { enabled = state; }

  // Typing with the focus in the field; the decimal separator is a point here.
  void Type(std::string_view keys) {
    if (!enabled) return;
    for (char key : keys) {
      if (!setup::SpinAcceptsCharacter(static_cast<unsigned char>(key), U'.')) {
        ++beeps;
      } else if (key == '\b') {
        if (!text.empty()) text.pop_back();
      } else if (static_cast<int>(text.size()) < range.MaxLength) {
        text += key;
      }
    }
  }
  void Clear() {
    if (enabled) text.clear();
  }
  void Arrow(bool up) {
    if (enabled) SetValue(setup::SteppedValue(text, range, up));
  }
  void LoseFocus() {
    if (auto value = setup::ValueAfterFocusLoss(text, range)) SetValue(*value);
  }
};

// The dialog's controls with their design states; tests reach them by their names.
struct Dialog {
  Button OkButton{std::string(setup::kOkCaption)};
  Button CancelButton{"Cancel"};
  CheckBox BackgroundMoveBox{"Movement of background", true};
  CheckBox FullScreenBox{std::string(setup::kFullScreenDesignCaption)};
  Panel CreditPanel{"Velmora clock screen saver by the Velmora team"};
  Label DelayLabel{"Delay:"};
  SpinEdit DelayField{&settings::SaverSettings::DelayMs};
  Label DelayUnitLabel{"ms"};
  Label AmplitudeLabel{"Amplitude:"};
  SpinEdit AmplitudeField{&settings::SaverSettings::AmplitudePixels};
  Label AmplitudeUnitLabel{std::string(setup::kPixelsCaption)};
  CheckBox ShowFpsBox{"Show FPS", true};
  CheckBox PicturesBox{"Enable picture on clock-face", true};
  SpinEdit LagField{&settings::SaverSettings::LagPercent};
  Label LagLabel{"Lag:"};
  Label LagUnitLabel{std::string(setup::kPercentCaption)};
  CheckBox LanguageBox{std::string(setup::kLanguageCaption)};
  Button HelpButton{"Help"};
  CheckBox BackgroundBox{"Enable background"};
  CheckBox AutoBox{"Auto"};
  CheckBox AllMonitorsBox{"Clock on every monitor", true};
  CheckBox WanderBox{"Move the clock around the screen"};
  Label BrightnessLabel{"Brightness:"};
  SpinEdit BrightnessField{&settings::SaverSettings::BrightnessPercent};
  Label BrightnessUnitLabel{std::string(setup::kPercentCaption)};
  std::string caption = "Velmora - Setup";

  void SetCaption(const std::string& text) { caption = text; }
};

}  // namespace velmora::model
