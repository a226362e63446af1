// TForm2: the setup dialog.
#pragma once

#include "winui/form.h"

class TForm2 : public winui::Form {
 public:
  TForm2();

 protected:
  void FormCreate() override;
};
