// TForm1: the full-screen saver window. Borderless, maximised and on top, it hosts the display
// control, the frame timer, the target timer, the image list and the background sprite, owns
// the clock's picture surfaces while the display is initialised, and closes on input.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "dxdraw/dx_draw.h"
#include "dxdraw/dx_timer.h"
#include "dxdraw/image_list.h"
#include "dxdraw/sprite_engine.h"
#include "dxdraw/surface.h"
#include "saver/clock_model.h"
#include "saver/saver_display_win.h"
#include "saver/saver_input.h"
#include "saver/saver_options.h"
#include "winui/form.h"
#include "winui/timer.h"

class TForm1 : public winui::Form {
 public:
  TForm1();
  ~TForm1() override;
  void Show() override;

  // Components, in the order the form makes them.
  std::unique_ptr<dxdraw::TDXDraw> DXDraw1;
  std::unique_ptr<dxdraw::TDXImageList> DXImageList1;
  std::unique_ptr<dxdraw::TDXSpriteEngine> DXSpriteEngine;
  dxdraw::TDXTimer DXTimer1;
  winui::Timer Timer1;

  // The clock's pictures, from DXDraw1Initialize to DXDraw1Finalize; empty otherwise.
  std::unique_ptr<dxdraw::TDirectDrawSurface> SecondSurface;
  std::unique_ptr<dxdraw::TDirectDrawSurface> MinuteSurface;
  std::unique_ptr<dxdraw::TDirectDrawSurface> HourSurface;
  std::array<std::unique_ptr<dxdraw::TDirectDrawSurface>, 13> FaceSurfaces;

  // The drawing layer as the frame composition and the picture loading see it.
  std::unique_ptr<velmora::SaverDisplay> Display;

  velmora::SaverFlags Flags;
  velmora::MouseMoveTracker Mouse;
  velmora::ClockModel Model;

  // Event handlers.
  void FormCreate() override;
  void FormKeyPress(char32_t key);
  void FormMouseDown(int x, int y);
  void FormMouseMove(int x, int y);
  void DXDraw1Initialize();
  void DXDraw1Finalize();
  void DXDraw1RestoreSurface();
  void DXTimer1Timer(int LagCount);
  void Timer1Timer();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  dxdraw::TDirectDrawSurface& ClockSurfaceOf(velmora::ClockSurface surface);
  bool shown_ = false;
};

// Folder of the running module, with its closing separator.
std::wstring ModuleFolder();
