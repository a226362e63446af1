// What tests and measured runs reach inside the saver's display objects and the delivery of its
// frames, which the program itself keeps to themselves: the tiled background, the picture
// surfaces, and the switches of comparison runs (frames drawn whole, copies unpaced, the copy's
// route).
#pragma once

#include "dxdraw/surface_win.h"
#include "dxdraw/tiled_background_win.h"
#include "present/frame_delivery_win.h"
#include "saver/clock_device_win.h"

namespace test_support {

class ClockDeviceProbe {
 public:
  // Null while no background is set up, or after it was dropped.
  static dxdraw::TiledBackground* Background(velmora::ClockDevice& device) {
    return device.background_ ? &*device.background_ : nullptr;
  }
  // Throws while the surfaces are not made.
  static dxdraw::TDirectDrawSurface& Surface(velmora::ClockDevice& device,
                                             velmora::ClockPicture picture) {
    return device.Surface(picture);
  }
  static present::FrameDelivery& Delivery(velmora::ClockDevice& device) { return device.delivery_; }

  // Windowed frames filled, laid and copied whole, as a flip chain's are.
  static void DrawWhole(present::FrameDelivery& delivery, bool whole) {
    delivery.draw_whole_ = whole;
  }
  // Copies go as soon as they are made, without waiting for the display's refresh; from the
  // next present on.
  static void Unpaced(present::FrameDelivery& delivery) { delivery.pacing_.reset(); }
  // Copies the whole back surface to the screen as a frame's present does: the bare loop that
  // measured runs hold the clock's frames against.
  static void PresentWhole(present::FrameDelivery& delivery) {
    const bool whole = delivery.draw_whole_;
    delivery.draw_whole_ = true;
    delivery.Present();
    delivery.draw_whole_ = whole;
  }
  // The background's surfaces made anew from its picture, as a create makes them.
  static void MakeBackgroundSurfaces(velmora::ClockDevice& device) {
    if (device.background_) device.background_->MakeSurfaces();
  }
  // The background tiled over the whole back surface at `offset`, straight onto it, while the
  // display is initialised.
  static void DrawBackground(velmora::ClockDevice& device, velmora::Offset offset) {
    if (device.background_ && device.display_.Initialized())
      device.background_->Draw(device.display_.BackSurface(), offset);
  }
  // Copies into the window through GDI, or through the primary surface; until the display is
  // made again.
  static void CopyThroughGdi(present::FrameDelivery& delivery, bool gdi) {
    delivery.through_gdi_ = gdi;
  }
};

}  // namespace test_support
