// Picture files are read whole (within a size limit) and handed to the portable decoder, with a
// largest picture taken from the screen.
#include "bitmap/picture_file_win.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "bitmap/bitmap_file.h"
#include "bitmap/picture_limit.h"
#include "base/unicode.h"

namespace velmora::bitmap {

uint64_t LargestPicturePixelsOnScreen() {
  return LargestPicturePixels(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

Image ReadPictureFile(const std::wstring& path, uint64_t max_pixels) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open file " + Narrow(path));
  // The largest picture uncompressed at 32 bits, with room for headers and a colour table: a
  // larger file is not read into memory.
  const uint64_t max_file_bytes = 4 * max_pixels + 65536;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<uint64_t>(size) > max_file_bytes)
    throw std::runtime_error("Bitmap image is not valid: file is too large");
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.gcount() != size) throw std::runtime_error("Cannot read file " + Narrow(path));
  return DecodeBitmapFile(bytes, max_pixels);
}

Image ReadPictureFile(const std::wstring& path) {
  return ReadPictureFile(path, LargestPicturePixelsOnScreen());
}

}  // namespace velmora::bitmap
