// TSaverThread: the preview clock's worker. It keeps the time and has the main thread draw the
// clock face once per interval; it also keeps a scaled snapshot of the screen and the rectangle
// that paint requests cover.
#pragma once

#include <cstdint>
#include <memory>

#include "preview/gdi_canvas_win.h"
#include "preview/preview_canvas.h"
#include "winui/thread.h"

namespace velmora::preview {

// Start it with winui::StartThread<TSaverThread>(true, canvas, rect): the worker must not run
// before the object is built, and the object frees itself when it ends.
class TSaverThread : public winui::Thread {
 public:
  // Takes a snapshot of the whole screen, scaled to the rectangle's size, if it can.
  TSaverThread(PreviewCanvas* canvas, velmora::Rect rect);

  // Main thread only.
  void AddDirtyRect(const velmora::Rect& rect);

 protected:
  void Execute() override;

  // Open to a subclass that looks in or changes the pause, as the tests do.
  velmora::Rect DirtyRect;
  PreviewCanvas* DrawCanvas;  // not owned; none: the worker ends at once
  std::int32_t AreaLeft;
  std::int32_t AreaTop;
  std::int32_t AreaWidth;
  std::int32_t AreaHeight;
  // None when the system could not make a bitmap of the area's size. Freed on the worker when
  // its loop ends.
  std::unique_ptr<GdiBitmap> Snapshot;
  std::int32_t DrawInterval = 500;  // milliseconds after each draw; 0 or less: no pause

 private:
  // Runs on the main thread, between its messages. A step that throws loses its frame only.
  void DrawStep();
};

}  // namespace velmora::preview
