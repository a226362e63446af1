// The wear map's own parts: a pixel two drawings light in one frame counts once, drawings off the
// screen count nowhere, the worst ten minutes are found wherever they lie in the run, and the PNG
// writer's checksums and compressed stream are the format's.
#include <gtest/gtest.h>

#include <vector>

#include "wear/png_writer.h"
#include "wear/wear_counts.h"

namespace {

using test_support::BlitAt;
using test_support::Drawn;
using test_support::TextAt;
using velmora::clock::ClockPicture;

const wear_map::ClockMasks kLit(wear_map::Coverage::LitPixels);

TEST(WearCounts, CountsEachPixelOnceAFrameAndOnlyOnTheScreen) {
  // One frame a minute, so that a minute ends with each frame.
  wear_map::WearCounts counts(8, 6, 1);
  // The same dot twice, and a numeral reaching off the bottom right.
  counts.Frame(
      {BlitAt(ClockPicture::Hour, 0, 0), BlitAt(ClockPicture::Hour, 0, 0), TextAt("I", 6, 1)},
      kLit);
  counts.Frame({BlitAt(ClockPicture::Hour, -3, -3)}, kLit);
  const auto lit = [&](int x, int y) { return counts.Lit()[y * 8 + x]; };
  EXPECT_EQ(lit(2, 2), 1u);  // the dot's middle, lit by both blits of the first frame
  EXPECT_EQ(lit(0, 1), 2u);  // and by the second frame's dot, three up and left
  EXPECT_EQ(lit(1, 1), 1u);  // where the second dot's corner is black: transparent
  EXPECT_EQ(lit(7, 5), 1u);  // the numeral's stroke, cut off below
  EXPECT_EQ(counts.Figures().most_lit, 2u);
  EXPECT_EQ(counts.Figures().frames, 2);
  int total = 0;
  for (const uint32_t frames : counts.Lit()) total += static_cast<int>(frames);
  // The dot's 21 pixels that are not black (its corners are), the numeral's two rows on the
  // screen, and the three of the second dot's.
  EXPECT_EQ(total, 21 + 2 + 3);
}

TEST(WearCounts, TheWorstTenMinutesAreFoundWhereverTheyLie) {
  // Two frames a minute for 30 minutes: one pixel lit every frame of minutes 12 to 21, another
  // one frame in every minute.
  wear_map::WearCounts counts(40, 40, 2);
  for (int minute = 0; minute < 30; ++minute) {
    for (int frame = 0; frame < 2; ++frame) {
      std::vector<Drawn> drawn;
      if (minute >= 12 && minute <= 21) drawn.push_back(BlitAt(ClockPicture::Second, 0, 0));
      if (frame == 0) drawn.push_back(BlitAt(ClockPicture::Second, 20, 20));
      counts.Frame(drawn, kLit);
    }
  }
  const wear_map::WearFigures figures = counts.Figures();
  EXPECT_EQ(figures.frames, 60);
  EXPECT_EQ(figures.most_lit, 30u);  // the pixel lit a frame a minute
  EXPECT_EQ(figures.window_frames, 20);
  EXPECT_EQ(figures.most_lit_window, 20u);         // the other, in minutes 12 to 21
  EXPECT_EQ(counts.PixelsLitOver(0.40, 1.0), 21);  // lit in half of the run's frames
  EXPECT_EQ(counts.PixelsLitOver(0.40, 0.5), 0);   // at half brightness, in a quarter
  EXPECT_EQ(counts.PixelsLitOver(0.30, 1.0), 42);  // both dots, a third of the frames each
}

TEST(PngWriter, ChecksumsAndStreamAreTheFormats) {
  const uint8_t chunk[] = {'I', 'E', 'N', 'D'};
  EXPECT_EQ(wear_map::Crc32(chunk, 4), 0xAE426082u);
  const std::string word = "Wikipedia";
  EXPECT_EQ(wear_map::Adler32({word.begin(), word.end()}), 0x11E60398u);
  // A run of one byte, and rows repeating the row above, as fixed-code blocks that zlib's inflate
  // reads back as the bytes given: a literal and a match of 9 at 1; three literals, a match of 6
  // at 3 and a literal.
  EXPECT_EQ(wear_map::Deflate(std::vector<uint8_t>(10, 'a'), 100),
            (std::vector<uint8_t>{0x4B, 0x84, 0x03, 0x00}));
  const std::string rows = "abcabcabcX";
  EXPECT_EQ(wear_map::Deflate({rows.begin(), rows.end()}, 3),
            (std::vector<uint8_t>{0x4B, 0x4C, 0x4A, 0x86, 0xA0, 0x08, 0x00}));
}

}  // namespace
