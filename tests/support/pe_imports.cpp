// Reading a PE file's import tables (see pe_imports.h).
#include "support/pe_imports.h"

#include <algorithm>
#include <stdexcept>

namespace test_support {
namespace {

constexpr uint16_t kPe32 = 0x10B;
constexpr uint16_t kPe32Plus = 0x20B;
constexpr uint32_t kImportDirectory = 1;
constexpr uint32_t kDelayImportDirectory = 13;
constexpr size_t kLongestName = 260;

class Image {
 public:
  explicit Image(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint32_t U16(uint64_t offset) const { return static_cast<uint32_t>(Bytes(offset, 2)); }
  uint32_t U32(uint64_t offset) const { return static_cast<uint32_t>(Bytes(offset, 4)); }
  uint64_t U64(uint64_t offset) const { return Bytes(offset, 8); }

  // A NUL-terminated name at `offset`.
  std::string Name(uint64_t offset) const {
    std::string name;
    for (uint64_t at = offset; name.size() <= kLongestName; ++at) {
      const char c = static_cast<char>(Bytes(at, 1));
      if (c == '\0') return name;
      name += c;
    }
    throw std::runtime_error("a DLL name runs on past " + std::to_string(kLongestName) +
                             " characters");
  }

 private:
  uint64_t Bytes(uint64_t offset, unsigned count) const {
    if (offset > bytes_.size() || bytes_.size() - offset < count)
      throw std::runtime_error("reads past the end of the file at " + std::to_string(offset));
    uint64_t value = 0;
    for (unsigned i = 0; i < count; ++i) value |= uint64_t{bytes_[offset + i]} << (8 * i);
    return value;
  }

  std::span<const uint8_t> bytes_;
};

struct Section {
  uint64_t address, size, file_offset, file_size;
};

class Layout {
 public:
  explicit Layout(const Image& image) : image_(image) {
    if (image.U16(0) != 0x5A4D) throw std::runtime_error("no MZ header");
    const uint64_t pe = image.U32(0x3C);
    if (image.U32(pe) != 0x00004550) throw std::runtime_error("no PE signature");
    machine = static_cast<uint16_t>(image.U16(pe + 4));
    const uint32_t sections = image.U16(pe + 6);
    const uint64_t optional = pe + 24;
    const uint32_t magic = image.U16(optional);
    if (magic != kPe32 && magic != kPe32Plus) throw std::runtime_error("unknown optional header");
    const bool plus = magic == kPe32Plus;
    image_base = plus ? image.U64(optional + 24) : image.U32(optional + 28);
    directory_count = image.U32(optional + (plus ? 108 : 92));
    directories = optional + (plus ? 112 : 96);
    const uint64_t table = optional + image.U16(pe + 20);
    for (uint32_t i = 0; i < sections; ++i) {
      const uint64_t at = table + 40ull * i;
      sections_.push_back(
          {image.U32(at + 12), image.U32(at + 8), image.U32(at + 20), image.U32(at + 16)});
    }
  }

  // The directory's address, or 0 when the image has none.
  uint64_t Directory(uint32_t index) const {
    return index < directory_count ? image_.U32(directories + 8ull * index) : 0;
  }

  uint64_t FileOffset(uint64_t address) const {
    for (const Section& s : sections_) {
      if (address >= s.address && address - s.address < std::max(s.size, s.file_size)) {
        if (address - s.address >= s.file_size) break;  // in the zero-filled tail
        return s.file_offset + (address - s.address);
      }
    }
    throw std::runtime_error("address " + std::to_string(address) + " lies in no section's data");
  }

  uint16_t machine = 0;
  uint64_t image_base = 0;

 private:
  const Image& image_;
  uint32_t directory_count = 0;
  uint64_t directories = 0;
  std::vector<Section> sections_;
};

}  // namespace

PeImports ReadPeImports(std::span<const uint8_t> bytes) {
  const Image image(bytes);
  const Layout layout(image);
  PeImports imports;
  imports.machine = layout.machine;
  // Each table ends at an entry whose name is 0; the file's size bounds the count.
  if (const uint64_t table = layout.Directory(kImportDirectory)) {
    const uint64_t at = layout.FileOffset(table);
    for (uint64_t entry = at;; entry += 20) {
      const uint32_t name = image.U32(entry + 12);
      if (name == 0) break;
      imports.dlls.push_back(image.Name(layout.FileOffset(name)));
    }
  }
  if (const uint64_t table = layout.Directory(kDelayImportDirectory)) {
    const uint64_t at = layout.FileOffset(table);
    for (uint64_t entry = at;; entry += 32) {
      const uint32_t attributes = image.U32(entry);
      uint64_t name = image.U32(entry + 4);
      if (name == 0) break;
      // The oldest form holds addresses rather than offsets from the image's base.
      if ((attributes & 1) == 0) name -= layout.image_base;
      imports.delayed.push_back(image.Name(layout.FileOffset(name)));
    }
  }
  return imports;
}

}  // namespace test_support
