// The timed-preview worker and the preview clock's draw step.
#include "preview/savThr.h"

#include <windows.h>

#include "base/time_of_day.h"
#include "preview/preview_face.h"

using velmora::Rect;

TSaverBasics::TSaverBasics(velmora::preview::PreviewCanvas* canvas, Rect rect)
    : DirtyRect(rect), DrawCanvas(canvas) {
  AreaLeft = rect.left;
  AreaTop = rect.top;
  AreaWidth = rect.Width();
  AreaHeight = rect.Height();
  DrawInterval = 1;
  Snapshot = std::make_unique<velmora::preview::GdiBitmap>(AreaWidth, AreaHeight);
  HDC screen = GetDC(nullptr);
  Snapshot->Canvas().CopyRect({0, 0, AreaWidth, AreaHeight}, screen,
                              {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  ReleaseDC(nullptr, screen);
}

void TSaverBasics::AddDirtyRect(const Rect& rect) {
  DirtyRect = velmora::Union(DirtyRect, rect);
}

void TSaverBasics::RunLoop() {
  if (DrawCanvas) {
    // Tested before every draw, so a stop made during a pause takes effect when it ends.
    while (!Terminated()) {
      // Tested again on the main thread: a draw asked for before the stop but served after
      // it would find the canvas already freed.
      Synchronize([this] {
        if (!Terminated()) DrawStep();
      });
      if (DrawInterval > 0) Sleep(static_cast<DWORD>(DrawInterval));
    }
  }
  Cleanup();
  Snapshot.reset();
}

TSaverThread::TSaverThread(velmora::preview::PreviewCanvas* canvas, Rect rect)
    : TSaverBasics(canvas, rect) {
  DrawInterval = 500;
}

void TSaverThread::DrawStep() {
  velmora::preview::DrawPreviewFace(*DrawCanvas, AreaLeft, AreaTop, AreaWidth, AreaHeight,
                                    velmora::LocalTimeOfDay());
}
