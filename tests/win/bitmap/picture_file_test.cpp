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

namespace {

namespace fs = std::filesystem;
namespace samples = velmora::samples;

class PictureFile : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = fs::path(temp) / (L"velmora-pictures-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.wstring();
  }

  fs::path folder_;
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
  const velmora::Image largest =
      velmora::ReadPictureFile(Write(L"largest.bmp", TinyCompressed(2 * width, 2 * height)));
  EXPECT_EQ(largest.width, 2 * width);
  EXPECT_EQ(largest.height, 2 * height);
  EXPECT_EQ(largest.At(0, 2 * height - 1), 0x00FF00u);
  EXPECT_EQ(largest.At(3, 2 * height - 1), 0u);
  EXPECT_THROW(
      velmora::ReadPictureFile(Write(L"larger.bmp", TinyCompressed(2 * width, 2 * height + 1))),
      std::runtime_error);
  EXPECT_THROW(velmora::ReadPictureFile(Write(L"huge.bmp", TinyCompressed(30000, 30000))),
               std::runtime_error);
}

TEST_F(PictureFile, DoesNotReadAFileLargerThanTheLargestPictureNeeds) {
  samples::BitmapRecipe recipe;
  recipe.width = recipe.height = 4;
  recipe.bits = 32;
  recipe.pixels.assign(4 * 4 * 4, 0x7F);
  recipe.gap = 65536;  // a picture of 16 pixels, a file of 64 KiB
  const std::wstring path = Write(L"padded.bmp", samples::WriteBitmap(recipe));
  EXPECT_EQ(velmora::ReadPictureFile(path, 16 * 1024).At(0, 0), 0x7F7F7Fu);
  EXPECT_THROW(velmora::ReadPictureFile(path, 16), std::runtime_error);
  EXPECT_THROW(velmora::ReadPictureFile((folder_ / L"missing.bmp").wstring()), std::runtime_error);
}

}  // namespace
