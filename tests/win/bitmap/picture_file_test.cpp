// Picture files as the program reads them: the largest picture follows the screen, so a few bytes
// of run-length codes cannot make it decode a picture the screen has no use for.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap/picture_file_win.h"
#include "support/bitmap_samples.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
namespace samples = velmora::samples;

class PictureFile : public ::testing::Test {
 protected:
  std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    return folder_.Write(name, bytes).wstring();
  }

  test_support::TemporaryFolder folder_{"velmora-pictures"};
};

// A compressed picture of the given size in a few bytes: one run, then the end of the bitmap.
std::vector<uint8_t> TinyCompressed(int32_t width, int32_t height) {
  samples::BitmapRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  recipe.bits = 8;
  recipe.compression = samples::kRle8;
  recipe.palette = {0x000000, 0x00FF00};
  recipe.colours_used = 2;
  recipe.pixels = {3, 1, 0, 1};
  return samples::WriteBitmap(recipe);
}

TEST_F(PictureFile, TakesFourScreensOfPictureAndNoMore) {
  const int32_t width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GE(width, 800);
  ASSERT_GE(height, 600);
  // Twice the screen each way is the largest background; a row more is too much.
  const velmora::bitmap::Image largest = velmora::bitmap::ReadPictureFile(
      Write(L"largest.bmp", TinyCompressed(2 * width, 2 * height)));
  EXPECT_EQ(largest.width, 2 * width);
  EXPECT_EQ(largest.height, 2 * height);
  EXPECT_EQ(largest.At(0, 2 * height - 1), 0x00FF00u);
  EXPECT_EQ(largest.At(3, 2 * height - 1), 0u);
  EXPECT_THROW(velmora::bitmap::ReadPictureFile(
                   Write(L"larger.bmp", TinyCompressed(2 * width, 2 * height + 1))),
               std::runtime_error);
  EXPECT_THROW(velmora::bitmap::ReadPictureFile(Write(L"huge.bmp", TinyCompressed(30000, 30000))),
               std::runtime_error);
}

TEST_F(PictureFile, DoesNotReadAFileLargerThanTheLargestPictureNeeds) {
  samples::BitmapRecipe recipe;
  recipe.width = recipe.height = 4;
  recipe.bits = 32;
  recipe.pixels.assign(4 * 4 * 4, 0x7F);
  recipe.gap = 65536;  // a picture of 16 pixels, a file of 64 KiB
  const std::wstring path = Write(L"padded.bmp", samples::WriteBitmap(recipe));
  EXPECT_EQ(velmora::bitmap::ReadPictureFile(path, 16 * 1024).At(0, 0), 0x7F7F7Fu);
  EXPECT_THROW(velmora::bitmap::ReadPictureFile(path, 16), std::runtime_error);
  EXPECT_THROW(velmora::bitmap::ReadPictureFile(folder_.PathOf(L"missing.bmp").wstring()),
               std::runtime_error);
}

}  // namespace
