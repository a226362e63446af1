// Reading and checking the headers of .bmp files; nothing here trusts a size the file states.
// What Windows documents as invalid is refused; where the documentation is silent, the file is
// read the way the system's own loader reads it.
#include "bitmap/bitmap_layout.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace velmora::bitmap {
namespace {

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;

constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

[[noreturn]] void Refuse(const std::string& why) {
  throw std::runtime_error("Bitmap image is not valid: " + why);
}

uint32_t Read32(std::span<const uint8_t> file, uint64_t at) {
  if (at + 4 > file.size()) Refuse("file is truncated");
  return static_cast<uint32_t>(file[at]) | static_cast<uint32_t>(file[at + 1]) << 8 |
         static_cast<uint32_t>(file[at + 2]) << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

uint16_t Read16(std::span<const uint8_t> file, uint64_t at) {
  if (at + 2 > file.size()) Refuse("file is truncated");
  return static_cast<uint16_t>(file[at] | file[at + 1] << 8);
}

// The masks' bits must each be one unbroken run, as Windows requires of bit fields.
bool Contiguous(uint32_t mask) {
  if (mask == 0) return true;
  const uint32_t run = mask >> std::countr_zero(mask);
  return (run & (run + 1)) == 0;
}

struct Header {
  int64_t width = 0, height = 0;
  uint16_t planes = 0;
  uint32_t compression = kRgb;
  uint32_t image_size = 0;
  uint32_t colours_used = 0;
};

Header ReadCoreHeader(std::span<const uint8_t> file, BitmapLayout& layout) {
  Header header;
  header.width = Read16(file, 18);
  header.height = Read16(file, 20);  // unsigned here: a core bitmap is always bottom-up
  header.planes = Read16(file, 22);
  layout.bit_count = Read16(file, 24);
  layout.palette_entry_size = 3;
  const uint16_t bits = layout.bit_count;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
    Refuse("unsupported bit count " + std::to_string(bits) + " for a core header");
  return header;
}

// Info, V4 and V5 headers; header_end moves past the masks that follow a 40-byte header.
Header ReadInfoHeader(std::span<const uint8_t> file, uint32_t header_size, BitmapLayout& layout,
                      uint64_t& header_end) {
  Header header;
  header.width = static_cast<int32_t>(Read32(file, 18));
  header.height = static_cast<int32_t>(Read32(file, 22));
  header.planes = Read16(file, 26);
  layout.bit_count = Read16(file, 28);
  header.compression = Read32(file, 30);
  header.image_size = Read32(file, 34);
  header.colours_used = Read32(file, 46);
  const uint16_t bits = layout.bit_count;
  switch (header.compression) {
    case kRgb:
      if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Refuse("unsupported bit count " + std::to_string(bits));
      layout.coding = BitmapCoding::kRgb;
      if (bits == 16) layout.red_mask = 0x7C00, layout.green_mask = 0x03E0, layout.blue_mask = 0x1F;
      if (bits == 32)
        layout.red_mask = 0xFF0000, layout.green_mask = 0xFF00, layout.blue_mask = 0xFF;
      break;
    case kRle8:
    case kRle4:
      if (bits != (header.compression == kRle8 ? 8 : 4))
        Refuse("run-length compression at " + std::to_string(bits) + " bits per pixel");
      layout.coding = header.compression == kRle8 ? BitmapCoding::kRle8 : BitmapCoding::kRle4;
      break;
    case kBitFields:
    case kAlphaBitFields: {
      if (bits != 16 && bits != 32) Refuse("bit fields need 16 or 32 bits per pixel");
      layout.coding = BitmapCoding::kBitFields;
      // A 40-byte header is followed by its masks (the fourth, alpha, is not drawn); larger
      // headers hold them.
      const uint64_t masks_at = kFileHeaderSize + kInfoHeaderSize;
      if (header_size == kInfoHeaderSize) header_end += header.compression == kBitFields ? 12 : 16;
      layout.red_mask = Read32(file, masks_at);
      layout.green_mask = Read32(file, masks_at + 4);
      layout.blue_mask = Read32(file, masks_at + 8);
      if (!Contiguous(layout.red_mask) || !Contiguous(layout.green_mask) ||
          !Contiguous(layout.blue_mask))
        Refuse("a colour mask is not one run of bits");
      break;
    }
    default:
      Refuse("unsupported compression " + std::to_string(header.compression));
  }
  return header;
}

}  // namespace

BitmapLayout ReadBitmapLayout(std::span<const uint8_t> file, uint64_t max_pixels) {
  if (file.size() < kFileHeaderSize + 4) Refuse("file is truncated");
  if (file[0] != 'B' || file[1] != 'M') Refuse("no bitmap signature");
  BitmapLayout layout;
  const uint32_t stated_offset = Read32(file, 10);
  const uint32_t header_size = Read32(file, kFileHeaderSize);
  uint64_t header_end = kFileHeaderSize + header_size;
  if (header_size != kCoreHeaderSize && header_size != kInfoHeaderSize &&
      header_size != kV4HeaderSize && header_size != kV5HeaderSize)
    Refuse("unsupported header size " + std::to_string(header_size));
  if (header_end > file.size()) Refuse("file is truncated");

  const Header header = header_size == kCoreHeaderSize
                            ? ReadCoreHeader(file, layout)
                            : ReadInfoHeader(file, header_size, layout, header_end);
  if (header_end > file.size()) Refuse("file is truncated");
  if (header.planes != 1) Refuse("planes must be 1");
  if (header.width <= 0) Refuse("width out of range");
  if (header.height == 0 || header.height == INT32_MIN) Refuse("height out of range");
  layout.top_down = header.height < 0;
  const bool compressed =
      layout.coding == BitmapCoding::kRle8 || layout.coding == BitmapCoding::kRle4;
  if (compressed && layout.top_down) Refuse("a compressed bitmap cannot be top-down");
  const uint64_t width = static_cast<uint64_t>(header.width);
  const uint64_t height = static_cast<uint64_t>(header.height < 0 ? -header.height : header.height);
  // Checked before any pixel is touched: a few bytes of run-length codes can describe a
  // picture of any size.
  if (width * height > max_pixels)
    Refuse("picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " is larger than " + std::to_string(max_pixels) + " pixels");
  layout.width = static_cast<int32_t>(width);
  layout.height = static_cast<int32_t>(height);

  // The colour table: as many entries as stated (all that the bit count allows when it says
  // none), of which the pixels can reach at most 2^bits.
  const uint16_t bits = layout.bit_count;
  uint64_t stated_entries = header.colours_used;
  if (stated_entries == 0 && bits <= 8) stated_entries = uint64_t{1} << bits;
  layout.palette_offset = header_end;
  if (bits <= 8)
    layout.palette_entries = static_cast<uint32_t>(std::min(stated_entries, uint64_t{1} << bits));
  if (header_end + uint64_t{layout.palette_entries} * layout.palette_entry_size > file.size())
    Refuse("colour table runs past the end of the file");

  // An offset of 0, or of just the file header, places the pixels right after the colour table,
  // as in a bitmap without a file header; any other offset is taken as it is, even one that
  // points back into the headers.
  if (stated_offset > 0 && stated_offset < kFileHeaderSize)
    Refuse("pixel data starts inside the file header");
  layout.pixel_offset = stated_offset == 0 || stated_offset == kFileHeaderSize
                            ? header_end + stated_entries * layout.palette_entry_size
                            : stated_offset;
  if (layout.pixel_offset > file.size()) Refuse("pixel data starts past the end of the file");
  const uint64_t available = file.size() - layout.pixel_offset;

  if (compressed) {
    // The compressed size is the stream's length; the file's end cuts it short.
    if (header.image_size == 0) Refuse("compressed bitmap without its size");
    layout.pixel_bytes = std::min<uint64_t>(header.image_size, available);
    layout.stream_cut_short = header.image_size > available;
  } else {
    layout.stride = (width * bits + 31) / 32 * 4;
    // The last row's padding may be missing; its pixels may not.
    layout.pixel_bytes = layout.stride * (height - 1) + (width * bits + 7) / 8;
    if (layout.pixel_bytes > available) Refuse("pixel data runs past the end of the file");
  }
  return layout;
}

}  // namespace velmora::bitmap
