// The preview clock's worker: its timing, the draw step it has the main thread run, and the
// screen snapshot it takes as it is built.
#include "preview/saver_thread_win.h"

#include <windows.h>

#include <exception>
#include <memory>

#include "base/time_of_day.h"
#include "preview/preview_face.h"

namespace velmora::preview {

namespace {

// The whole screen scaled to width x height; none when the system makes no bitmap that size (a
// host window far larger than the screen). The snapshot only serves draw steps that want one,
// so a preview goes on without it rather than end.
std::unique_ptr<GdiBitmap> TakeScreenSnapshot(int width, int height) {
  std::unique_ptr<GdiBitmap> snapshot;
  try {
    snapshot = std::make_unique<GdiBitmap>(width, height);
  } catch (const std::exception&) {
    return nullptr;
  }
  HDC screen = GetDC(nullptr);
  snapshot->Canvas().CopyRect({0, 0, width, height}, screen,
                              {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  ReleaseDC(nullptr, screen);
  return snapshot;
}

}  // namespace

TSaverThread::TSaverThread(PreviewCanvas* canvas, Rect rect) : DirtyRect(rect), DrawCanvas(canvas) {
  AreaLeft = rect.left;
  AreaTop = rect.top;
  AreaWidth = rect.Width();
  AreaHeight = rect.Height();
  Snapshot = TakeScreenSnapshot(AreaWidth, AreaHeight);
}

void TSaverThread::AddDirtyRect(const Rect& rect) {
  DirtyRect = velmora::Union(DirtyRect, rect);
}

void TSaverThread::Execute() {
  if (DrawCanvas) {
    // Tested before every draw, so a stop made during a pause takes effect when it ends.
    while (!Terminated()) {
      // Tested again on the main thread: a draw asked for before the stop but served after
      // it would find the canvas already freed.
      try {
        Synchronize([this] {
          if (!Terminated()) DrawStep();
        });
      } catch (...) {
        // A failed draw costs its frame and nothing more: the worker keeps its time until the
        // stop request, as the main thread counts on when it makes that request.
      }
      if (DrawInterval > 0) Sleep(static_cast<DWORD>(DrawInterval));
    }
  }
  Snapshot.reset();
}

void TSaverThread::DrawStep() {
  DrawPreviewFace(*DrawCanvas, AreaLeft, AreaTop, AreaWidth, AreaHeight, velmora::LocalTimeOfDay());
}

}  // namespace velmora::preview
