// Picture files are read whole (within a size limit) and handed to the portable decoder.
#include "dxdraw/picture_file_win.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "bitmap/bitmap_file.h"
#include "base/unicode.h"

namespace dxdraw {

velmora::Image ReadPictureFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open file " + velmora::Narrow(path));
  // No picture the clock uses comes near this; a larger file is not read into memory.
  constexpr std::streamoff kMaxFileBytes = std::streamoff{256} << 20;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileBytes) throw std::runtime_error("Bitmap image is not valid");
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.gcount() != size) throw std::runtime_error("Cannot read file " + velmora::Narrow(path));
  return velmora::DecodeBitmapFile(bytes);
}

}  // namespace dxdraw
