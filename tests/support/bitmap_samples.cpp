// The bitmap writer and the generated set of files that the reader is compared on.
#include "support/bitmap_samples.h"

#include <algorithm>
#include <random>

namespace velmora::samples {
namespace {

void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr int32_t kOddWidths[] = {1, 2, 3, 5, 31, 33};
constexpr uint32_t kSrgb = 0x73524742;  // 'sRGB', the colour space of V4 and V5 headers

// A compressed pixel stream, written escape by escape.
class Rle {
 public:
  explicit Rle(bool four_bits) : four_(four_bits) {}
  Rle& Run(uint8_t count, uint8_t value) {
    bytes_.push_back(count);
    bytes_.push_back(value);
    return *this;
  }
  // Indices one by one (RLE4: one nibble each); padded to a 16-bit boundary.
  Rle& Absolute(const std::vector<uint8_t>& indices) {
    bytes_.push_back(0);
    bytes_.push_back(static_cast<uint8_t>(indices.size()));
    size_t written = 0;
    if (four_) {
      for (size_t i = 0; i < indices.size(); i += 2) {
        const uint8_t high = indices[i] & 15;
        const uint8_t low = i + 1 < indices.size() ? indices[i + 1] & 15 : 0;
        bytes_.push_back(static_cast<uint8_t>(high << 4 | low));
        ++written;
      }
    } else {
      bytes_.insert(bytes_.end(), indices.begin(), indices.end());
      written = indices.size();
    }
    if (written % 2) bytes_.push_back(0);
    return *this;
  }
  Rle& EndOfLine() { return Run(0, 0); }
  Rle& EndOfBitmap() { return Run(0, 1); }
  Rle& Delta(uint8_t right, uint8_t up) {
    Run(0, 2);
    bytes_.push_back(right);
    bytes_.push_back(up);
    return *this;
  }
  Rle& Raw(std::initializer_list<uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  bool four_;
  std::vector<uint8_t> bytes_;
};

std::vector<uint8_t> Indices(std::mt19937& random, size_t count, uint32_t colours) {
  std::vector<uint8_t> indices(count);
  for (uint8_t& index : indices) index = static_cast<uint8_t>(random() % colours);
  return indices;
}

BitmapRecipe Uncompressed(std::string name, int32_t width, int32_t height, uint16_t bits,
                          uint32_t seed) {
  BitmapRecipe recipe;
  recipe.name = std::move(name);
  recipe.width = width;
  recipe.height = height;
  recipe.bits = bits;
  if (bits <= 8) recipe.palette = RandomPalette(seed, size_t{1} << bits);
  recipe.pixels = RandomRows(seed + 1, width, height < 0 ? -height : height, bits);
  return recipe;
}

BitmapRecipe Compressed(std::string name, int32_t width, int32_t height, bool four_bits,
                        const Rle& stream, uint32_t seed) {
  BitmapRecipe recipe;
  recipe.name = std::move(name);
  recipe.width = width;
  recipe.height = height;
  recipe.bits = four_bits ? 4 : 8;
  recipe.compression = four_bits ? kRle4 : kRle8;
  recipe.palette = RandomPalette(seed, four_bits ? 16 : 256);
  recipe.pixels = stream.Bytes();
  return recipe;
}

std::string Suffix(int32_t width, int32_t height) {
  return " " + std::to_string(width) + "x" + std::to_string(height);
}

void AddUncompressed(std::vector<BitmapRecipe>& set) {
  uint32_t seed = 100;
  for (uint16_t bits : {1, 4, 8, 16, 24, 32}) {
    for (int32_t width : kOddWidths) {
      for (int32_t height : {3, -2}) {
        set.push_back(Uncompressed(std::to_string(bits) + " bits" + Suffix(width, height), width,
                                   height, bits, seed += 2));
        if (height < 0) set.back().wine = WineAnswer::kTopDownBlank;
      }
    }
  }
  // The old core header: three-byte colour table entries, 16-bit sizes.
  for (uint16_t bits : {1, 4, 8, 24}) {
    for (int32_t width : {1, 3, 33}) {
      BitmapRecipe recipe = Uncompressed(
          "core " + std::to_string(bits) + " bits" + Suffix(width, 3), width, 3, bits, seed += 2);
      recipe.header_size = 12;
      if (bits <= 8) recipe.wine = WineAnswer::kCoreColours;
      set.push_back(recipe);
    }
  }
  for (uint16_t bits : {16, 32}) {
    BitmapRecipe recipe =
        Uncompressed("core " + std::to_string(bits) + " bits", 3, 2, bits, seed += 2);
    recipe.header_size = 12;
    recipe.wine = WineAnswer::kTakesInvalid;  // a core header holds 1, 4, 8 or 24 bits
    set.push_back(recipe);
  }
  // Every header size, with the same 24-bit picture.
  for (uint32_t header : {16u, 41u, 52u, 56u, 64u, 108u, 124u, 200u}) {
    BitmapRecipe recipe =
        Uncompressed("header of " + std::to_string(header) + " bytes", 5, 3, 24, 7);
    recipe.header_size = header;
    set.push_back(recipe);
  }
  BitmapRecipe reserved = Uncompressed("colour table with its fourth byte set", 5, 3, 8, 9);
  for (uint32_t& entry : reserved.palette) entry |= 0xA5000000u;
  set.push_back(reserved);
}

void AddColourTables(std::vector<BitmapRecipe>& set) {
  uint32_t seed = 300;
  for (uint16_t bits : {1, 4, 8}) {
    const uint32_t full = 1u << bits;
    std::vector<uint32_t> sizes = {1, 2, full / 2 + 1, full, full + 3, full * 2};
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (uint32_t entries : sizes) {
      BitmapRecipe recipe = Uncompressed(
          std::to_string(bits) + " bits, " + std::to_string(entries) + " colours in the table", 5,
          3, bits, seed += 2);
      recipe.palette = RandomPalette(seed, entries);
      recipe.colours_used = entries;
      set.push_back(recipe);
    }
  }
  for (uint16_t bits : {16, 24, 32}) {
    BitmapRecipe recipe =
        Uncompressed(std::to_string(bits) + " bits with a colour table", 5, 3, bits, seed += 2);
    recipe.palette = RandomPalette(seed, 5);
    recipe.colours_used = 5;
    set.push_back(recipe);
  }
  for (uint32_t offset : {0u, 20u}) {
    BitmapRecipe recipe = Uncompressed(
        "16 bits with a colour table, pixel offset " + std::to_string(offset), 5, 3, 16, seed += 2);
    recipe.palette = RandomPalette(seed, 5);
    recipe.colours_used = 5;
    recipe.pixel_offset = offset;
    set.push_back(recipe);
  }
  // More colours declared than stored: the pixels start where the offset says.
  BitmapRecipe declared =
      Uncompressed("8 bits, 256 colours declared, 4 stored", 5, 3, 8, seed += 2);
  declared.palette = RandomPalette(seed, 4);
  declared.colours_used = 256;
  declared.wine = WineAnswer::kReadsPastTheEnd;
  set.push_back(declared);
}

// Masks of every shape at 16 and 32 bits, at each odd width.
void AddMaskShapes(std::vector<BitmapRecipe>& set, uint32_t& seed) {
  struct Masks {
    const char* name;
    uint16_t bits;
    std::vector<uint32_t> masks;
  };
  const std::vector<Masks> cases = {
      {"5-6-5", 16, {0xF800, 0x07E0, 0x001F}},
      {"5-5-5", 16, {0x7C00, 0x03E0, 0x001F}},
      {"4-4-4", 16, {0x0F00, 0x00F0, 0x000F}},
      {"blue high", 16, {0x001F, 0x03E0, 0x7C00}},
      {"one bit each", 16, {0x8000, 0x4000, 0x2000}},
      {"zero masks", 16, {0, 0, 0}},
      {"overlapping", 16, {0xFFFF, 0x0FF0, 0x00FF}},
      {"gaps inside", 16, {0xF0F0, 0x0F00, 0x000F}},
      {"8-8-8", 32, {0xFF0000, 0x00FF00, 0x0000FF}},
      {"8-8-8 reversed", 32, {0x0000FF, 0x00FF00, 0xFF0000}},
      {"10-10-10", 32, {0x3FF00000, 0x000FFC00, 0x000003FF}},
      {"top byte", 32, {0xFF000000, 0x00FF0000, 0x0000FF00}},
      {"3-3-2", 32, {0xE0, 0x1C, 0x03}},
      {"12 bits", 32, {0xFFF00000, 0x000FFF00, 0x000000FF}},
      {"zero masks", 32, {0, 0, 0}},
  };
  for (const Masks& c : cases) {
    for (int32_t width : kOddWidths) {
      BitmapRecipe recipe = Uncompressed(std::string("bit fields ") + c.name + " at " +
                                             std::to_string(c.bits) + " bits" + Suffix(width, 3),
                                         width, 3, c.bits, seed += 2);
      recipe.compression = kBitFields;
      recipe.masks = c.masks;
      if (std::string(c.name) == "gaps inside") recipe.wine = WineAnswer::kTakesInvalid;
      set.push_back(recipe);
    }
  }
}

const std::vector<uint32_t> kRgb565 = {0xF800, 0x07E0, 0x001F};

// The masks in each header that can hold them, with and without an alpha mask.
void AddMaskPlacements(std::vector<BitmapRecipe>& set, uint32_t& seed) {
  const std::vector<uint32_t>& rgb565 = kRgb565;
  const std::vector<uint32_t> argb = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
  struct Placement {
    const char* name;
    uint32_t header;
    uint32_t compression;
    size_t mask_count;
  };
  const Placement placements[] = {
      {"40-byte header and alpha bit fields", 40, kAlphaBitFields, 4},
      {"40-byte header, bit fields and four masks", 40, kBitFields, 4},
      {"52-byte header", 52, kBitFields, 3},
      {"56-byte header", 56, kBitFields, 4},
      {"V4 header", 108, kBitFields, 4},
      {"V5 header", 124, kBitFields, 4},
      {"V5 header, alpha bit fields", 124, kAlphaBitFields, 4},
  };
  for (const Placement& p : placements) {
    for (uint16_t bits : {16, 32}) {
      BitmapRecipe recipe = Uncompressed(
          std::string(p.name) + " at " + std::to_string(bits) + " bits", 5, 3, bits, seed += 2);
      recipe.header_size = p.header;
      recipe.compression = p.compression;
      recipe.masks = bits == 16 ? rgb565 : argb;
      if (bits == 16) recipe.masks.push_back(0);
      recipe.masks.resize(p.mask_count);
      if (p.compression == kAlphaBitFields) recipe.wine = WineAnswer::kAlphaBlank;
      set.push_back(recipe);
    }
  }
}

// Masks where they do not count, or cannot be read.
void AddMisplacedMasks(std::vector<BitmapRecipe>& set, uint32_t& seed) {
  const std::vector<uint32_t>& rgb565 = kRgb565;
  // A V5 header's masks count only with bit fields.
  BitmapRecipe ignored = Uncompressed("V5 header, plain 16 bits, masks set", 5, 3, 16, seed += 2);
  ignored.header_size = 124;
  ignored.masks = {0xF800, 0x07E0, 0x001F, 0};
  set.push_back(ignored);
  for (uint16_t bits : {1, 4, 8, 24}) {
    BitmapRecipe recipe =
        Uncompressed("bit fields at " + std::to_string(bits) + " bits", 5, 3, bits, seed += 2);
    recipe.compression = kBitFields;
    recipe.masks = {0xFF0000, 0xFF00, 0xFF};
    recipe.wine = WineAnswer::kBlank;  // bit fields are for 16 and 32 bits
    set.push_back(recipe);
  }
  BitmapRecipe top_down = Uncompressed("bit fields top-down", 5, -3, 16, seed += 2);
  top_down.compression = kBitFields;
  top_down.masks = rgb565;
  top_down.wine = WineAnswer::kTopDownBlank;
  set.push_back(top_down);
  BitmapRecipe masks_cut = Uncompressed("bit fields, file ends inside the masks", 5, 3, 16, 3);
  masks_cut.compression = kBitFields;
  masks_cut.masks = rgb565;
  masks_cut.cut = 14 + 40 + 6;
  masks_cut.wine = WineAnswer::kReadsPastTheEnd;
  set.push_back(masks_cut);
}

void AddBitFields(std::vector<BitmapRecipe>& set) {
  uint32_t seed = 500;
  AddMaskShapes(set, seed);
  AddMaskPlacements(set, seed);
  AddMisplacedMasks(set, seed);
}

// Rows filled exactly, each with a mix of runs and absolute runs, then an end of line; the last
// row ends the bitmap.
Rle ExactRows(std::mt19937& random, int32_t width, int32_t height, bool four) {
  Rle rle(four);
  const uint32_t colours = four ? 16 : 256;
  for (int32_t row = 0; row < height; ++row) {
    int32_t left = width;
    while (left > 0) {
      const int32_t count = 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(left));
      if (count >= 3 && random() % 2) {
        rle.Absolute(Indices(random, static_cast<size_t>(count), colours));
      } else if (four) {
        rle.Run(static_cast<uint8_t>(count), static_cast<uint8_t>(random()));
      } else {
        rle.Run(static_cast<uint8_t>(count), static_cast<uint8_t>(random() % colours));
      }
      left -= count;
    }
    if (row + 1 < height) rle.EndOfLine();
  }
  rle.EndOfBitmap();
  return rle;
}

// Rows filled exactly at each odd width, and each escape of the format at the edges of the
// picture and of the stream.
void AddRleEscapes(std::vector<BitmapRecipe>& set, std::mt19937& random, uint32_t& seed,
                   bool four) {
  const std::string kind = four ? "RLE4" : "RLE8";
  const uint32_t colours = four ? 16 : 256;
  for (int32_t width : kOddWidths) {
    set.push_back(Compressed(kind + " rows filled" + Suffix(width, 4), width, 4, four,
                             ExactRows(random, width, 4, four), seed += 2));
  }
  auto add = [&](const std::string& what, int32_t width, int32_t height, const Rle& rle) {
    set.push_back(
        Compressed(kind + " " + what + Suffix(width, height), width, height, four, rle, seed += 2));
    // Windows takes the compressed size as the stream's length, and none as no stream at all.
    if (rle.Bytes().empty()) set.back().wine = WineAnswer::kBlank;
  };
  auto absolute = [&](size_t count) { return Indices(random, count, colours); };
  const uint8_t a = four ? 0x5A : 0x11, b = four ? 0x3C : 0x22;
  add("end of line at once", 5, 3, Rle(four).EndOfLine().Run(5, a).EndOfLine().EndOfBitmap());
  add("end of bitmap at once", 5, 3, Rle(four).EndOfBitmap());
  add("end of bitmap mid-row", 5, 3, Rle(four).Run(5, a).EndOfLine().Run(2, b).EndOfBitmap());
  add("empty stream", 5, 3, Rle(four));
  add("no end of bitmap", 5, 3, Rle(four).Run(5, a).EndOfLine().Run(5, b));
  add("stream ends after an escape byte", 5, 3, Rle(four).Run(3, a).Raw({0}));
  add("stream ends inside a delta", 5, 3, Rle(four).Run(3, a).Raw({0, 2, 1}));
  add("stream ends inside an absolute run", 5, 3, Rle(four).Run(1, a).Raw({0, 5, 1}));
  add("run past the end of the row", 5, 3, Rle(four).Run(8, a).Run(2, b).EndOfBitmap());
  add("run of 255", 33, 3, Rle(four).Run(255, a).Run(3, b).EndOfBitmap());
  add("absolute run past the end of the row", 5, 3,
      Rle(four).Run(3, a).Absolute(absolute(7)).Run(1, b).EndOfBitmap());
  add("odd absolute runs", 31, 2,
      Rle(four).Absolute(absolute(3)).Absolute(absolute(5)).Absolute(absolute(7)).EndOfBitmap());
  add("absolute run of 255", 33, 9, Rle(four).Absolute(absolute(255)).EndOfBitmap());
  add("delta within the picture", 5, 4, Rle(four).Run(1, a).Delta(2, 1).Run(2, b).EndOfBitmap());
  add("delta right only", 5, 3, Rle(four).Run(1, a).Delta(2, 0).Run(1, b).EndOfBitmap());
  add("delta up only", 5, 3, Rle(four).Run(2, a).Delta(0, 2).Run(3, b).EndOfBitmap());
  add("delta past the right edge", 5, 3,
      Rle(four).Run(2, a).Delta(9, 1).Run(2, b).EndOfLine().Run(1, a).EndOfBitmap());
  add("delta to the right edge", 5, 3, Rle(four).Run(2, a).Delta(3, 0).Run(2, b).EndOfBitmap());
  add("delta past the top", 5, 3, Rle(four).Run(2, a).Delta(1, 7).Run(2, b).EndOfBitmap());
  add("delta to just past the top", 5, 3, Rle(four).Delta(0, 3).Run(2, b).EndOfBitmap());
  add("delta of zero", 5, 3, Rle(four).Run(1, a).Delta(0, 0).Run(1, b).EndOfBitmap());
  add("end of line past the top", 5, 2,
      Rle(four).Run(5, a).EndOfLine().Run(5, b).EndOfLine().Run(5, a).EndOfLine().Run(5, b));
  add("end of line at the row's end", 5, 3,
      Rle(four).Run(5, a).EndOfLine().Run(5, b).EndOfLine().Run(5, a).EndOfLine().EndOfBitmap());
  add("rows run on without end of line", 5, 3, Rle(four).Run(5, a).Run(5, b).EndOfBitmap());
  add("data after the end of bitmap", 5, 3, Rle(four).Run(1, a).EndOfBitmap().Run(5, b));
  add("stream ends after a full row", 5, 3, Rle(four).Run(5, a).EndOfLine().Run(5, b));
  add("stream ends after a delta along the row", 5, 3,
      Rle(four).Run(5, a).EndOfLine().Run(2, b).Delta(1, 0));
  add("stream ends after a delta up", 5, 3, Rle(four).Run(5, a).EndOfLine().Run(2, b).Delta(1, 1));
  add("stream ends after a delta along the row and a run", 5, 3,
      Rle(four).Run(2, b).Delta(1, 0).Run(1, a));
  add("stream ends after an end of line", 5, 3,
      Rle(four).Run(5, a).EndOfLine().Run(2, b).EndOfLine());
  if (four) {
    add("runs alternate their two colours", 33, 2,
        Rle(four).Run(7, 0x12).Run(4, 0x34).Run(1, 0x56).Run(21, 0x78).EndOfBitmap());
  } else {
    add("indices past a short table", 5, 3, Rle(four).Run(2, 1).Run(3, 200).EndOfBitmap());
    set.back().palette.resize(4);
    set.back().colours_used = 4;
  }
}

// Everything a decoder must survive, in random order.
void AddRandomRleStreams(std::vector<BitmapRecipe>& set, std::mt19937& random, uint32_t& seed,
                         bool four) {
  const std::string kind = four ? "RLE4" : "RLE8";
  const uint32_t colours = four ? 16 : 256;
  auto absolute = [&](size_t count) { return Indices(random, count, colours); };
  for (int i = 0; i < 60; ++i) {
    const int32_t width = kOddWidths[random() % std::size(kOddWidths)];
    const int32_t height = 1 + static_cast<int32_t>(random() % 5);
    Rle rle(four);
    const int ops = static_cast<int>(random() % 16);
    for (int op = 0; op < ops; ++op) {
      switch (random() % 8) {
        case 0:
          rle.EndOfLine();
          break;
        case 1:
          rle.Delta(static_cast<uint8_t>(random() % (width + 3)),
                    static_cast<uint8_t>(random() % 3));
          break;
        case 2:
        case 3:
          rle.Absolute(absolute(3 + random() % (width + 4)));
          break;
        default:
          rle.Run(static_cast<uint8_t>(1 + random() % (width + 4)), static_cast<uint8_t>(random()));
      }
    }
    if (random() % 4) rle.EndOfBitmap();
    BitmapRecipe recipe =
        Compressed(kind + " random stream #" + std::to_string(i) + Suffix(width, height), width,
                   height, four, rle, seed += 2);
    if (random() % 3 == 0) {  // a short table: indices past its end
      recipe.palette.resize(1 + random() % 8);
      recipe.colours_used = static_cast<uint32_t>(recipe.palette.size());
    }
    if (rle.Bytes().empty()) recipe.wine = WineAnswer::kBlank;
    set.push_back(recipe);
  }
}

// Headers that do not fit a compressed stream, and compressed sizes that end it early or late.
void AddRleHeaders(std::vector<BitmapRecipe>& set, std::mt19937& random, uint32_t& seed,
                   bool four) {
  const std::string kind = four ? "RLE4" : "RLE8";
  BitmapRecipe top_down =
      Compressed(kind + " top-down", 5, -3, four, ExactRows(random, 5, 3, four), seed += 2);
  top_down.wine = WineAnswer::kBlank;  // compressed bitmaps are bottom-up
  set.push_back(top_down);
  BitmapRecipe wrong_bits = Compressed(kind + " with the other bit count", 5, 3, four,
                                       ExactRows(random, 5, 3, four), seed += 2);
  wrong_bits.bits = four ? 8 : 4;
  wrong_bits.wine = WineAnswer::kBlank;  // RLE8 is for 8 bits, RLE4 for 4
  set.push_back(wrong_bits);
  for (uint16_t bits : {1, 24}) {
    BitmapRecipe other = wrong_bits;
    other.name = kind + " at " + std::to_string(bits) + " bits";
    other.bits = bits;
    set.push_back(other);
  }
  BitmapRecipe core =
      Compressed(kind + " in a V5 header", 5, 3, four, ExactRows(random, 5, 3, four), seed += 2);
  core.header_size = 124;
  set.push_back(core);

  // The compressed size decides where the stream ends.
  const Rle base = ExactRows(random, 5, 3, four);
  const uint32_t length = static_cast<uint32_t>(base.Bytes().size());
  for (uint32_t size : {0u, 2u, length / 2, length - 2, length + 8, 0xFFFFFFF0u}) {
    BitmapRecipe recipe = Compressed(
        kind + " compressed size " + std::to_string(size) + " of " + std::to_string(length), 5, 3,
        four, base, seed += 2);
    recipe.size_image = size;
    if (size == 0) recipe.wine = WineAnswer::kBlank;
    set.push_back(recipe);
  }
}

void AddCompressed(std::vector<BitmapRecipe>& set) {
  std::mt19937 random(700);
  uint32_t seed = 700;
  for (bool four : {false, true}) {
    AddRleEscapes(set, random, seed, four);
    AddRandomRleStreams(set, random, seed, four);
    AddRleHeaders(set, random, seed, four);
  }
}

// The sizes, offsets and cuts of one picture's file that disagree with the file.
void AddLiesAbout(std::vector<BitmapRecipe>& set, const BitmapRecipe& base) {
  const bool compressed = base.compression == kRle8 || base.compression == kRle4;
  const size_t length = WriteBitmap(base).size();
  const uint32_t header_end =
      14 + base.header_size + (base.header_size == 40 ? base.masks.size() * 4 : 0);
  const uint32_t pixels_at = static_cast<uint32_t>(length - base.pixels.size());
  // The bytes an uncompressed picture needs: its last row may lack its padding.
  const size_t needed = compressed ? pixels_at
                                   : pixels_at + Stride(base.width, base.bits) * (base.height - 1) +
                                         (static_cast<size_t>(base.width) * base.bits + 7) / 8;
  auto variant = [&](const std::string& what) {
    BitmapRecipe recipe = base;
    recipe.name = base.name + ", " + what;
    return recipe;
  };
  for (uint32_t size :
       {0u, 1u, static_cast<uint32_t>(length) - 10, static_cast<uint32_t>(length) + 1,
        static_cast<uint32_t>(length) + 4096, 0xFFFFFFFFu}) {
    BitmapRecipe recipe = variant("file size " + std::to_string(size));
    recipe.file_size = size;
    set.push_back(recipe);
  }
  for (uint32_t offset : {0u, 1u, 13u, 14u, 15u, 17u, 18u, 20u, 14u + base.header_size - 1,
                          header_end, pixels_at - 1, pixels_at + 1, static_cast<uint32_t>(length),
                          static_cast<uint32_t>(length) + 100, 0xFFFFFFFFu}) {
    BitmapRecipe recipe =
        variant("pixel offset " + std::to_string(offset) + " for " + std::to_string(pixels_at));
    recipe.pixel_offset = offset;
    // 0 and 14 say that the pixels follow the colour table; an offset inside the file header,
    // or one far past the end, is not one.
    if ((offset > 0 && offset < 14) || offset > length + 4000)
      recipe.wine = WineAnswer::kTakesInvalid;
    else if (offset > 14 && (compressed ? offset > length : offset + needed - pixels_at > length))
      recipe.wine = WineAnswer::kReadsPastTheEnd;
    set.push_back(recipe);
  }
  BitmapRecipe gap = variant("8 bytes between the table and the pixels");
  gap.gap = 8;
  set.push_back(gap);
  BitmapRecipe gap_ignored = variant("8 bytes of gap the offset does not count");
  gap_ignored.gap = 8;
  gap_ignored.pixel_offset = pixels_at;
  set.push_back(gap_ignored);
  if (!compressed) {
    for (uint32_t size : {0u, 1u, 0xFFFFFFF0u}) {
      BitmapRecipe recipe = variant("image size " + std::to_string(size));
      recipe.size_image = size;
      set.push_back(recipe);
    }
  }
  for (size_t cut :
       {size_t{1}, size_t{2}, size_t{13}, size_t{14}, size_t{20}, size_t{header_end - 1},
        size_t{header_end}, size_t{header_end + 5}, size_t{pixels_at}, size_t{pixels_at + 1},
        length / 2 + pixels_at / 2, length - 2, length - 1}) {
    if (cut >= length) continue;
    BitmapRecipe recipe =
        variant("cut to " + std::to_string(cut) + " of " + std::to_string(length) + " bytes");
    recipe.cut = cut;
    // Wine refuses a file too short for its headers' first fields, like the reader; a
    // compressed stream cut short keeps what it drew.
    if (cut > 20 && cut < needed) recipe.wine = WineAnswer::kReadsPastTheEnd;
    set.push_back(recipe);
  }
}

// Sizes and offsets that disagree with the file, and files cut at each part.
void AddLies(std::vector<BitmapRecipe>& set) {
  std::mt19937 random(900);
  BitmapRecipe rgb24 = Uncompressed("24 bits", 5, 3, 24, 901);
  BitmapRecipe rgb8 = Uncompressed("8 bits", 5, 3, 8, 903);
  BitmapRecipe fields = Uncompressed("16-bit bit fields", 5, 3, 16, 905);
  fields.compression = kBitFields;
  fields.masks = {0xF800, 0x07E0, 0x001F};
  BitmapRecipe core = Uncompressed("core 24 bits", 5, 3, 24, 907);
  core.header_size = 12;
  BitmapRecipe v5 = Uncompressed("V5 8 bits", 5, 3, 8, 909);
  v5.header_size = 124;
  BitmapRecipe rle8 = Compressed("RLE8", 5, 3, false, ExactRows(random, 5, 3, false), 911);
  BitmapRecipe rle4 = Compressed("RLE4", 5, 3, true, ExactRows(random, 5, 3, true), 913);

  for (const BitmapRecipe& base : {rgb24, rgb8, fields, core, v5, rle8, rle4})
    AddLiesAbout(set, base);
  // Only the last row's padding missing.
  BitmapRecipe padding = Uncompressed("24 bits 5x3, last row's padding missing", 5, 3, 24, 915);
  padding.cut = WriteBitmap(padding).size() - 1;
  set.push_back(padding);
}

void AddRefusals(std::vector<BitmapRecipe>& set) {
  const BitmapRecipe base = Uncompressed("24 bits", 5, 3, 24, 1001);
  auto variant = [&](const std::string& what) {
    BitmapRecipe recipe = base;
    recipe.name = what;
    return recipe;
  };
  for (uint16_t planes : {0, 2}) {
    BitmapRecipe recipe = variant(std::to_string(planes) + " planes");
    recipe.planes = planes;
    set.push_back(recipe);
  }
  for (uint16_t bits : {0, 2, 7, 48, 64}) {
    BitmapRecipe recipe = variant(std::to_string(bits) + " bits per pixel");
    recipe.bits = bits;
    set.push_back(recipe);
  }
  for (int32_t width : {0, -5}) {
    BitmapRecipe recipe = variant("width " + std::to_string(width));
    recipe.width = width;
    set.push_back(recipe);
  }
  BitmapRecipe no_height = variant("height 0");
  no_height.height = 0;
  set.push_back(no_height);
  for (uint32_t compression : {4u, 5u, 7u, 11u, 0xFFFFFFFFu}) {
    BitmapRecipe recipe = variant("compression " + std::to_string(compression));
    recipe.compression = compression;
    recipe.wine = WineAnswer::kBlank;
    set.push_back(recipe);
  }
  BitmapRecipe core_width = variant("core header, width 0");
  core_width.header_size = 12;
  core_width.width = 0;
  set.push_back(core_width);
}

}  // namespace

uint32_t Stride(int32_t width, uint16_t bits) {
  return static_cast<uint32_t>((static_cast<uint64_t>(width) * bits + 31) / 32 * 4);
}

std::vector<uint8_t> RandomRows(uint32_t seed, int32_t width, int32_t rows, uint16_t bits) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(static_cast<size_t>(Stride(width, bits)) * static_cast<size_t>(rows));
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

std::vector<uint32_t> RandomPalette(uint32_t seed, size_t entries) {
  std::mt19937 random(seed);
  std::vector<uint32_t> palette(entries);
  for (uint32_t& entry : palette) entry = random() & 0xFFFFFF;
  return palette;
}

std::vector<uint8_t> WriteBitmap(const BitmapRecipe& recipe) {
  const bool core = recipe.header_size == 12;
  const size_t header_end =
      14 + recipe.header_size + (recipe.header_size == 40 ? recipe.masks.size() * 4 : 0);
  const size_t entry_size = core ? 3 : 4;
  const size_t pixels_at = header_end + recipe.palette.size() * entry_size + recipe.gap;
  std::vector<uint8_t> bytes(std::max<size_t>(pixels_at + recipe.pixels.size(), 14 + 16));
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, recipe.file_size.value_or(static_cast<uint32_t>(bytes.size())));
  Put32(bytes, 10, recipe.pixel_offset.value_or(static_cast<uint32_t>(pixels_at)));
  Put32(bytes, 14, recipe.header_size);
  if (core) {
    Put16(bytes, 18, static_cast<uint32_t>(recipe.width));
    Put16(bytes, 20, static_cast<uint32_t>(recipe.height));
    Put16(bytes, 22, recipe.planes);
    Put16(bytes, 24, recipe.bits);
  } else if (recipe.header_size >= 16) {
    Put32(bytes, 18, static_cast<uint32_t>(recipe.width));
    Put32(bytes, 22, static_cast<uint32_t>(recipe.height));
    Put16(bytes, 26, recipe.planes);
    Put16(bytes, 28, recipe.bits);
  }
  if (recipe.header_size >= 40) {
    Put32(bytes, 30, recipe.compression);
    Put32(bytes, 34, recipe.size_image.value_or(static_cast<uint32_t>(recipe.pixels.size())));
    Put32(bytes, 46, recipe.colours_used);
  }
  if (recipe.header_size >= 108) Put32(bytes, 14 + 56, kSrgb);
  if (recipe.header_size == 124) Put32(bytes, 14 + 108, 4);  // LCS_GM_IMAGES
  const size_t masks_at = 14 + 40;
  const size_t mask_room = recipe.header_size == 40  ? recipe.masks.size()
                           : recipe.header_size > 40 ? (recipe.header_size - 40) / 4
                                                     : 0;
  for (size_t i = 0; i < recipe.masks.size() && i < mask_room && i < 4; ++i)
    Put32(bytes, masks_at + i * 4, recipe.masks[i]);
  for (size_t i = 0; i < recipe.palette.size(); ++i) {
    const size_t at = header_end + i * entry_size;
    for (size_t k = 0; k < entry_size; ++k)
      bytes[at + k] = static_cast<uint8_t>(recipe.palette[i] >> (8 * k));
  }
  std::fill(bytes.begin() + static_cast<ptrdiff_t>(pixels_at - recipe.gap),
            bytes.begin() + static_cast<ptrdiff_t>(pixels_at), 0xCD);
  std::copy(recipe.pixels.begin(), recipe.pixels.end(),
            bytes.begin() + static_cast<ptrdiff_t>(pixels_at));
  if (recipe.cut && *recipe.cut < bytes.size()) bytes.resize(*recipe.cut);
  return bytes;
}

BitmapRecipe WineTwin(const BitmapRecipe& recipe) {
  BitmapRecipe twin = recipe;
  twin.wine = WineAnswer::kSame;
  switch (recipe.wine) {
    case WineAnswer::kTopDownBlank: {
      twin.height = -recipe.height;
      const size_t stride = Stride(recipe.width, recipe.bits);
      const size_t rows = recipe.pixels.size() / stride;
      for (size_t row = 0; row < rows; ++row) {
        std::copy_n(recipe.pixels.begin() + static_cast<ptrdiff_t>((rows - 1 - row) * stride),
                    stride, twin.pixels.begin() + static_cast<ptrdiff_t>(row * stride));
      }
      break;
    }
    case WineAnswer::kAlphaBlank:
      twin.compression = kBitFields;
      break;
    case WineAnswer::kCoreColours:
      twin.header_size = 40;
      break;
    default:
      break;
  }
  return twin;
}

std::vector<BitmapRecipe> LoaderSamples() {
  std::vector<BitmapRecipe> set;
  AddUncompressed(set);
  AddColourTables(set);
  AddBitFields(set);
  AddCompressed(set);
  AddLies(set);
  AddRefusals(set);
  return set;
}

}  // namespace velmora::samples
