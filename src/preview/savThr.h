// Timed previews: a worker keeps the time and has the main thread run one draw step per
// interval; TSaverThread is the preview clock.
#pragma once

#include <cstdint>
#include <memory>

#include "preview/gdi_canvas_win.h"
#include "preview/preview_canvas.h"
#include "winui/thread.h"

// Start it with winui::StartThread<T>(true, canvas, rect): the worker must not run before the
// most derived constructor has set the interval, and the object frees itself when it ends.
class TSaverBasics : public winui::Thread {
 public:
  // Takes a snapshot of the whole screen, scaled to the rectangle's size, if it can.
  TSaverBasics(velmora::preview::PreviewCanvas* canvas, velmora::Rect rect);

  // Main thread only.
  void AddDirtyRect(const velmora::Rect& rect);

 protected:
  void Execute() override { RunLoop(); }
  void RunLoop();
  // Runs on the main thread, between its messages. A step that throws loses its frame only.
  virtual void DrawStep() {}
  // Runs once on the worker after the last draw.
  virtual void Cleanup() {}

  velmora::Rect DirtyRect;
  velmora::preview::PreviewCanvas* DrawCanvas;  // not owned
  std::int32_t AreaLeft;
  std::int32_t AreaTop;
  std::int32_t AreaWidth;
  std::int32_t AreaHeight;
  // None when the system could not make a bitmap of the area's size.
  std::unique_ptr<velmora::preview::GdiBitmap> Snapshot;
  std::int32_t DrawInterval = 1;  // milliseconds after each draw; 0 or less: no pause
};

class TSaverThread : public TSaverBasics {
 public:
  TSaverThread(velmora::preview::PreviewCanvas* canvas, velmora::Rect rect);

 protected:
  void DrawStep() override;
};
