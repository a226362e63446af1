// TForm1: the full-screen saver window.
#pragma once

#include "winui/form.h"

class TForm1 : public winui::Form {
 public:
  TForm1();

 protected:
  void FormCreate() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};
