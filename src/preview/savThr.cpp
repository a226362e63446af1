// The timed-preview worker and the preview clock's draw step.
#include "preview/savThr.h"

#include <windows.h>

#include "preview/drawing_area.h"
#include "preview/preview_face.h"

using velmora::preview::PixelRect;

TSaverBasics::TSaverBasics(velmora::preview::PreviewCanvas* canvas, PixelRect rect)
    : DirtyRect(rect), DrawCanvas(canvas) {
  const velmora::preview::DrawingArea area = velmora::preview::AreaOf(rect);
  AreaLeft = area.left;
  AreaTop = area.top;
  AreaWidth = area.width;
  AreaHeight = area.height;
  DrawInterval = 1;
  Snapshot = std::make_unique<velmora::preview::GdiBitmap>(AreaWidth, AreaHeight);
  HDC screen = GetDC(nullptr);
  Snapshot->Canvas().CopyRect({0, 0, AreaWidth, AreaHeight}, screen,
                              {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  ReleaseDC(nullptr, screen);
}

void TSaverBasics::AddDirtyRect(const PixelRect& rect) {
  DirtyRect = velmora::preview::WidenedToInclude(DirtyRect, rect);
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

TSaverThread::TSaverThread(velmora::preview::PreviewCanvas* canvas, PixelRect rect)
    : TSaverBasics(canvas, rect) {
  DrawInterval = 500;
}

void TSaverThread::DrawStep() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  velmora::preview::DrawPreviewFace(*DrawCanvas, AreaLeft, AreaTop, AreaWidth, AreaHeight,
                                    {now.wHour, now.wMinute, now.wSecond});
}
