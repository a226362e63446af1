// Recording a frame, and painting the recording.
#include "support/recording_frame_target.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "support/bitmap_writer.h"

namespace test_support {
namespace {

constexpr uint32_t kTextWhite = 0xFFFFFF;
constexpr uint32_t kBackgroundGrey = 0x303030;
constexpr int32_t kCharacterWidth = 7;
constexpr int32_t kTextHeight = 13;

uint32_t RoleColour(velmora::clock::ClockPicture picture) {
  switch (picture) {
    case ClockPicture::Hour:
      return 0xFF0000;
    case ClockPicture::Minute:
      return 0xFFFF00;
    case ClockPicture::Second:
    case ClockPicture::Centre:
      return 0x00FF00;
    default:
      return 0x8080FF;  // numerals
  }
}

void PaintBox(std::vector<uint32_t>& pixels, int32_t width, int32_t height, Rect box,
              uint32_t colour) {
  const int32_t left = std::max(box.left, 0), right = std::min(box.right, width);
  const int32_t top = std::max(box.top, 0), bottom = std::min(box.bottom, height);
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = left; x < right; ++x)
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = colour;
}

}  // namespace

void PrintTo(const Drawn& d, std::ostream* out) {
  static const char* const kNames[] = {"Fill", "Background", "Text", "Blit", "Present"};
  *out << kNames[d.kind];
  if (d.kind == Drawn::Blit) *out << " picture " << static_cast<int>(d.picture);
  if (d.kind == Drawn::Text) *out << " \"" << d.text << "\"";
  if (d.kind == Drawn::Blit || d.kind == Drawn::Text) *out << " at " << d.at.x << "," << d.at.y;
  if (d.kind == Drawn::Background) *out << " shifted " << d.offset.x << "," << d.offset.y;
}

void RecordingFrameTarget::FillSurface() {
  Record(Mark(Drawn::Fill));
}

void RecordingFrameTarget::DrawBackground(velmora::Offset offset) {
  Record(BackgroundAt(offset.x, offset.y));
}

void RecordingFrameTarget::WriteText(Point at, std::string_view text) {
  Record(TextAt(std::string(text), at.x, at.y));
}

void RecordingFrameTarget::BlitPicture(velmora::clock::ClockPicture picture, Point at) {
  Record(BlitAt(picture, at.x, at.y));
}

Rect RecordingFrameTarget::PictureRect(velmora::clock::ClockPicture picture) {
  const auto found = sizes.find(picture);
  const auto [width, height] =
      found == sizes.end() ? std::pair<int32_t, int32_t>{5, 5} : found->second;
  return {0, 0, width, height};
}

void RecordingFrameTarget::PresentFrame() {
  Record(Mark(Drawn::Present));
}

std::vector<Drawn> RecordingFrameTarget::BlitsOf(velmora::clock::ClockPicture picture) const {
  std::vector<Drawn> result;
  for (const Drawn& d : drawn) {
    if (d.kind == Drawn::Blit && d.picture == picture) result.push_back(d);
  }
  return result;
}

std::vector<uint32_t> RecordingFrameTarget::Paint(int32_t width, int32_t height) const {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  auto from = drawn.begin();
  for (auto it = drawn.begin(); it != drawn.end(); ++it) {
    if (it->kind == Drawn::Present && std::next(it) != drawn.end()) from = std::next(it);
  }
  for (auto it = from; it != drawn.end(); ++it) {
    const Drawn& d = *it;
    switch (d.kind) {
      case Drawn::Fill:
        std::fill(pixels.begin(), pixels.end(), 0);
        break;
      case Drawn::Background:
        std::fill(pixels.begin(), pixels.end(), kBackgroundGrey);
        break;
      case Drawn::Text:
        PaintBox(
            pixels, width, height,
            velmora::RectAt(d.at.x, d.at.y, kCharacterWidth * static_cast<int32_t>(d.text.size()),
                            kTextHeight),
            kTextWhite);
        break;
      case Drawn::Blit: {
        const auto found = sizes.find(d.picture);
        const auto [w, h] =
            found == sizes.end() ? std::pair<int32_t, int32_t>{5, 5} : found->second;
        PaintBox(pixels, width, height, velmora::RectAt(d.at.x, d.at.y, w, h),
                 RoleColour(d.picture));
        break;
      }
      case Drawn::Present:
        break;
    }
  }
  return pixels;
}

bool RecordingFrameTarget::SavePicture(const std::string& path, int32_t width,
                                       int32_t height) const {
  return WriteBitmapFile(path, width, height, Paint(width, height));
}

void RecordingFrameTarget::Record(const Drawn& d) {
  if (fail_on) fail_on(d);
  drawn.push_back(d);
}

std::vector<Drawn> RecordingFrameTarget::Only(Drawn::Kind kind) const {
  std::vector<Drawn> result;
  for (const Drawn& d : drawn) {
    if (d.kind == kind) result.push_back(d);
  }
  return result;
}

}  // namespace test_support
