// TForm2: the setup dialog, which shows the settings, switches between English and Russian,
// and saves with OK. Its rules live in SetupDialog; this is the Win32 form around them.
#pragma once

#include "setup/setup_dialog.h"
#include "setup/setup_layout.h"
#include "winui/controls/check_box.h"
#include "winui/controls/label.h"
#include "winui/controls/panel.h"
#include "winui/controls/push_button.h"
#include "winui/controls/spin_edit.h"
#include "winui/form.h"

class TForm2 : public winui::Form {
 public:
  TForm2();
  ~TForm2() override;

  void SetLanguage(bool russian);

  bool PreTranslateMessage(MSG& msg) override;

 private:
  // Declared before the controls so that it outlives them.
  HFONT font_ = nullptr;
  velmora::LayoutScale scale_;
  HWND last_focus_ = nullptr;

 public:
  winui::PushButton Button1;
  winui::PushButton Button2;
  winui::CheckBox CheckBox7;
  winui::CheckBox CheckBox2;
  winui::Panel Panel1;
  winui::Label Label1;
  winui::SpinEdit SpinEdit1;
  winui::Label Label2;
  winui::Label Label3;
  winui::SpinEdit SpinEdit2;
  winui::Label Label4;
  winui::CheckBox CheckBox3;
  winui::CheckBox CheckBox4;
  winui::SpinEdit SpinEdit3;
  winui::Label Label5;
  winui::Label Label6;
  winui::CheckBox CheckBox5;
  winui::PushButton Button3;
  winui::CheckBox CheckBox6;
  winui::CheckBox CheckBoxAuto;

 protected:
  void FormCreate() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  template <winui::SpinEdit TForm2::*field>
  void CreateNumberField(int id, const velmora::Rect& design);
  void FocusControl();
  velmora::Rect Place(const velmora::Rect& design) const;

  velmora::SetupDialog<TForm2> rules_;
};
