// Run-length streams into a 4 x 3 picture whose colours are their own indices, so that each
// expected picture reads as the indices drawn (0 where nothing was drawn).
#include "bitmap/bitmap_rle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace velmora::bitmap {
namespace {

struct Case {
  std::string name;
  bool four_bits;
  std::vector<uint8_t> stream;
  std::vector<uint32_t> rows_from_top;  // 4 x 3
  bool cut_short = false;
};

std::vector<uint32_t> Decode(const Case& c) {
  IndexColours colours;
  std::iota(colours.begin(), colours.end(), 0u);
  Image image;
  image.width = 4;
  image.height = 3;
  image.pixels.assign(12, 0xDEAD);
  DecodeRle(c.stream, c.four_bits, c.cut_short, colours, image);
  return image.pixels;
}

// Each escape of both formats on a 4 x 3 picture whose index colours are the indices.
const Case kEscapeCases[] = {
    {"runs and ends of line",
     false,
     {4, 7, 0, 0, 2, 8, 0, 0, 1, 9, 0, 1},
     {9, 0, 0, 0,  //
      8, 8, 0, 0,  //
      7, 7, 7, 7}},
    {"absolute runs, padded to whole words",
     false,
     {0, 3, 1, 2, 3, 0, 1, 4, 0, 0, 0, 4, 5, 6, 7, 8, 0, 1},
     {0, 0, 0, 0,  //
      5, 6, 7, 8,  //
      1, 2, 3, 4}},
    {"a delta skips right and up",
     false,
     {1, 5, 0, 2, 2, 1, 1, 6, 0, 1},
     {0, 0, 0, 0,  //
      0, 0, 0, 6,  //
      5, 0, 0, 0}},
    {"runs past the row's end lose the rest, not wrap",
     false,
     {6, 3, 0, 0, 1, 4, 0, 1},
     {0, 0, 0, 0,  //
      4, 0, 0, 0,  //
      3, 3, 3, 3}},
    {"an absolute run past the row's end",
     false,
     {0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 6, 0, 1},
     {0, 0, 0, 0,  //
      6, 0, 0, 0,  //
      1, 2, 3, 4}},
    {"a delta past the right edge draws nothing until the next line",
     false,
     {0, 2, 9, 0, 2, 7, 0, 0, 1, 8, 0, 1},
     {0, 0, 0, 0,  //
      8, 0, 0, 0,  //
      0, 0, 0, 0}},
    {"a delta past the top ends the picture",
     false,
     {1, 3, 0, 2, 0, 200, 1, 4, 0, 0, 1, 5, 0, 1},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      3, 0, 0, 0}},
    {"ends of line past the top",
     false,
     {0, 0, 0, 0, 0, 0, 0, 0, 4, 9, 0, 1},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      0, 0, 0, 0}},
    {"nothing after the end of the bitmap",
     false,
     {2, 1, 0, 1, 2, 9},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      1, 1, 0, 0}},
    {"a stream that just stops loses its unfinished pixels",
     false,
     {4, 1, 0, 0, 2, 2},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      1, 1, 1, 1}},
    {"a delta keeps what came before it",
     false,
     {2, 2, 0, 2, 1, 0, 1, 3},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      2, 2, 0, 0}},
    {"a delta cut off keeps what came before it",
     false,
     {2, 2, 0, 2, 1},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      2, 2, 0, 0}},
    {"an absolute run cut off loses the run before it",
     false,
     {1, 2, 0, 5, 1},
     {0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      0, 0, 0, 0}},
    {"a stream the file cuts short keeps everything",
     false,
     {4, 1, 0, 0, 1, 2, 0, 4, 3},
     {0, 0, 0, 0,  //
      2, 3, 0, 0,  //
      1, 1, 1, 1},
     true},
    {"RLE4 runs alternate the two halves of the byte",
     true,
     {3, 0x12, 0, 0, 4, 0x34, 0, 1},
     {0, 0, 0, 0,  //
      3, 4, 3, 4,  //
      1, 2, 1, 0}},
    {"RLE4 absolute runs: odd counts, padded to whole words",
     true,
     {0, 3, 0x56, 0x70, 0, 0, 0, 4, 0x89, 0xAB, 0, 1},
     {0, 0, 0, 0,    //
      8, 9, 10, 11,  //
      5, 6, 7, 0}},
    {"RLE4 delta and a run past the row's end",
     true,
     {0, 2, 1, 1, 9, 0xCD, 0, 1},
     {0, 0, 0, 0,     //
      0, 12, 13, 12,  //
      0, 0, 0, 0}},
};

TEST(BitmapRle, DrawsEveryEscapeOfBothFormats) {
  for (const Case& c : kEscapeCases) EXPECT_EQ(Decode(c), c.rows_from_top) << c.name;
}

TEST(BitmapRle, UntouchedPixelsTakeIndexZerosColour) {
  IndexColours colours{};
  colours[0] = 0x123456;
  colours[5] = 0x00FF00;
  Image image;
  image.width = 2;
  image.height = 1;
  image.pixels.assign(2, 0);
  const std::vector<uint8_t> stream = {1, 5, 0, 1};
  DecodeRle(stream, false, false, colours, image);
  EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0x00FF00, 0x123456}));
}

}  // namespace
}  // namespace velmora::bitmap
