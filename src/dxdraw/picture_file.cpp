// Picture files are read whole (within a size limit) and handed to the portable decoder.
#include "dxdraw/picture_file.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "drawing/bitmap_file.h"
#include "winui/text.h"

namespace dxdraw {

velmora::drawing::Image ReadPictureFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open file " + winui::Narrow(path));
  // No picture the clock uses comes near this; a larger file is not read into memory.
  constexpr std::streamoff kMaxFileBytes = std::streamoff{256} << 20;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileBytes) throw std::runtime_error("Bitmap image is not valid");
  in.seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.gcount() != size) throw std::runtime_error("Cannot read file " + winui::Narrow(path));
  return velmora::drawing::DecodeBitmapFile(bytes);
}

}  // namespace dxdraw
