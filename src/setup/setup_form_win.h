// SetupForm: the setup dialog, which shows the settings, switches between English and Russian,
// saves with OK, and shows its help with Help or F1. Its rules live in SetupDialog; this is the
// Win32 form around them.
#pragma once

#include <memory>

#include "setup/help_form_win.h"
#include "setup/setup_dialog.h"
#include "setup/setup_layout.h"
#include "winui/controls/check_box.h"
#include "winui/controls/label.h"
#include "winui/controls/panel.h"
#include "winui/controls/push_button.h"
#include "winui/controls/spin_edit.h"
#include "winui/form.h"

namespace velmora::setup {

class SetupForm : public winui::Form {
 public:
  SetupForm();
  ~SetupForm() override;

  void SetLanguage(bool russian);

  bool PreTranslateMessage(MSG& msg) override;

 private:
  // Declared before the controls so that it outlives them.
  HFONT font_ = nullptr;
  LayoutScale scale_;
  HWND last_focus_ = nullptr;

 public:
  winui::PushButton OkButton;
  winui::PushButton CancelButton;
  winui::CheckBox BackgroundMoveBox;
  winui::CheckBox FullScreenBox;
  winui::Panel CreditPanel;
  winui::Label DelayLabel;
  winui::SpinEdit DelayField;
  winui::Label DelayUnitLabel;
  winui::Label AmplitudeLabel;
  winui::SpinEdit AmplitudeField;
  winui::Label AmplitudeUnitLabel;
  winui::CheckBox ShowFpsBox;
  winui::CheckBox PicturesBox;
  winui::SpinEdit LagField;
  winui::Label LagLabel;
  winui::Label LagUnitLabel;
  winui::CheckBox LanguageBox;
  winui::PushButton HelpButton;
  winui::CheckBox BackgroundBox;
  winui::CheckBox AutoBox;
  winui::CheckBox AllMonitorsBox;
  winui::CheckBox WanderBox;
  winui::Label BrightnessLabel;
  winui::SpinEdit BrightnessField;
  winui::Label BrightnessUnitLabel;

 protected:
  void FormCreate() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  template <winui::SpinEdit SetupForm::*field>
  void CreateNumberField(int id, const velmora::Rect& design);
  void FocusControl();
  void ShowHelp(bool russian);
  velmora::Rect Place(const velmora::Rect& design) const;

  SetupDialog<SetupForm> rules_;
  // Made anew each time the help opens; its window goes with the dialog's.
  std::unique_ptr<HelpForm> help_;
};

}  // namespace velmora::setup
