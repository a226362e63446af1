// Every picture fixture through the bitmap checker: good files decode to their recorded pixels,
// broken and hostile ones are refused before any allocation their headers ask for.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"

namespace {

// Largest single allocation since the last reset; the counting operator new below feeds it.
std::atomic<std::size_t> largest_allocation{0};

}  // namespace

// GCC takes the malloc/free pairing below for a mismatch; it is the replacement's own pairing.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  std::size_t seen = largest_allocation.load(std::memory_order_relaxed);
  while (size > seen && !largest_allocation.compare_exchange_weak(seen, size)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace velmora::saver {
namespace {

const std::string kFixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/fixtures/pictures/";

// The limit the saver takes on a 1024 x 768 screen.
const uint64_t kMaxPixels = bitmap::LargestPicturePixels(1024, 768);

// Nothing here needs more than a few pixels' worth of memory.
constexpr std::size_t kAllocationLimit = 64 * 1024;

struct Fixture {
  std::string name;
  bool good = false;
  int32_t width = 0, height = 0;
  int tolerance = 0;
};

std::vector<Fixture> ReadManifest() {
  std::ifstream in(kFixtures + "manifest.txt");
  EXPECT_TRUE(in) << "manifest.txt";
  std::vector<Fixture> fixtures;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Fixture f;
    std::string verdict;
    fields >> f.name >> verdict;
    f.good = verdict == "good";
    if (f.good) fields >> f.width >> f.height >> f.tolerance;
    fixtures.push_back(f);
  }
  return fixtures;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint32_t> ReadPixels(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<uint32_t> pixels;
  for (std::string word; in >> word;) pixels.push_back(std::stoul(word, nullptr, 16));
  return pixels;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int ca = static_cast<int>(a >> shift & 0xff), cb = static_cast<int>(b >> shift & 0xff);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return (a >> 24) == (b >> 24);
}

TEST(PictureFixtures, ManifestCoversEveryKindOfFile) {
  const std::vector<Fixture> fixtures = ReadManifest();
  int good = 0, bad = 0;
  for (const Fixture& f : fixtures) (f.good ? good : bad) += 1;
  EXPECT_GE(good, 12);
  EXPECT_GE(bad, 9);
}

TEST(PictureFixtures, GoodFilesDecodeToTheirRecordedPixels) {
  for (const Fixture& f : ReadManifest()) {
    if (!f.good) continue;
    SCOPED_TRACE(f.name);
    const std::vector<uint8_t> bytes = ReadBytes(kFixtures + f.name);
    ASSERT_FALSE(bytes.empty());
    bitmap::Image image;
    largest_allocation = 0;
    ASSERT_NO_THROW(image = bitmap::DecodeBitmapFile(bytes, kMaxPixels));
    // The picture itself is the largest thing decoding asks memory for.
    EXPECT_LE(largest_allocation.load(), sizeof(uint32_t) * f.width * f.height);
    EXPECT_EQ(image.width, f.width);
    EXPECT_EQ(image.height, f.height);
    const std::vector<uint32_t> expected = ReadPixels(kFixtures + f.name + ".pixels");
    ASSERT_EQ(image.pixels.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(Near(image.pixels[i], expected[i], f.tolerance))
          << "pixel " << i % f.width << "," << i / f.width << std::hex << ": got "
          << image.pixels[i] << ", want " << expected[i];
    }
  }
}

TEST(PictureFixtures, BadFilesAreRefusedWithoutALargeAllocation) {
  for (const Fixture& f : ReadManifest()) {
    if (f.good) continue;
    SCOPED_TRACE(f.name);
    const std::string path = kFixtures + f.name;
    if (f.name == "missing.bmp") {
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::vector<uint8_t> bytes = ReadBytes(path);
    largest_allocation = 0;
    EXPECT_THROW(bitmap::ReadBitmapLayout(bytes, kMaxPixels), std::runtime_error);
    EXPECT_THROW(bitmap::DecodeBitmapFile(bytes, kMaxPixels), std::runtime_error);
    EXPECT_LT(largest_allocation.load(), kAllocationLimit);
  }
}

}  // namespace
}  // namespace velmora::saver
