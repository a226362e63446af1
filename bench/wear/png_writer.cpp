// PNG: chunks with their CRC, a zlib stream of one deflate block with the fixed codes.
#include "wear/png_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace wear_map {
namespace {

// Entry i belongs to symbol 257 + i: the shortest length it stands for, and below, the number of
// extra bits that are added to it. Entry 8 has base 11 and one extra bit, so it covers 11 and 12.
// The longest length, 258, has an entry of its own without extra bits.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                      15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr std::size_t kLongestMatch = 258;
// Deflate cannot refer further back than this, so a longer row gets no matches with the row above.
constexpr std::size_t kFarthest = 32768;

// Packs bits into bytes from the lowest bit up. The last, partly filled byte reaches bytes only
// through Flush.
class BitWriter {
 public:
  std::vector<uint8_t> bytes;
  // Extra bits and block headers go least significant bit first.
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  // Huffman codes go most significant bit first.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  // Pads a started byte with zero bits and adds nothing when none is started. Bit calls it after
  // each eighth bit; from outside it belongs at the stream's end, as padding in the middle would
  // be read as codes.
  void Flush() {
    if (used_) bytes.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void Bit(uint32_t bit) {
    current_ |= static_cast<uint8_t>(bit << used_);
    if (++used_ == 8) Flush();
  }
  uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of a symbol, 0 to 287.
void Symbol(BitWriter& out, uint32_t symbol) {
  if (symbol < 144)
    out.Code(0x30 + symbol, 8);
  else if (symbol < 256)
    out.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    out.Code(symbol - 256, 7);
  else
    out.Code(0xC0 + symbol - 280, 8);
}

// Both searches go down from the largest base to the first that fits, so they end only for a
// length of at least 3 and a distance of at least 1. Length 20 at distance 10 takes base 19,
// symbol 269, with 1 in two extra bits, then distance code 6, base 9, with 1 in two extra bits.
void Match(BitWriter& out, std::size_t length, std::size_t distance) {
  int l = 28;
  while (kLengthBase[l] > length) --l;
  Symbol(out, 257 + l);
  out.Bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  int d = 29;
  while (kDistanceBase[d] > distance) --d;
  out.Code(static_cast<uint32_t>(d), 5);
  out.Bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// The match may run into the bytes it is itself producing, as a decoder copies byte by byte: ten
// equal bytes give, at index 1 and distance 1, a length of 9. A distance reaching before the first
// byte gives 0, so the stream starts with a literal.
std::size_t MatchLength(const std::vector<uint8_t>& bytes, std::size_t at, std::size_t distance) {
  if (distance == 0 || distance > at || distance > kFarthest) return 0;
  const std::size_t most = std::min(kLongestMatch, bytes.size() - at);
  std::size_t length = 0;
  while (length < most && bytes[at + length] == bytes[at + length - distance]) ++length;
  return length;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void Chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian(file, static_cast<uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so the start is taken after the
  // length is written.
  const std::size_t start = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  PutBigEndian(file, Crc32(file.data() + start, file.size() - start));
}

}  // namespace

// The value is inverted on the way in and out, so passing an earlier result as crc continues the
// checksum over the next piece.
uint32_t Crc32(const uint8_t* bytes, std::size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Reducing at each step keeps both sums below 65521, so they cannot overflow and each fits its
// 16-bit half of the result.
uint32_t Adler32(const std::vector<uint8_t>& bytes) {
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// Greedy, with no search: each position tries only the byte before and the byte row_length back,
// and takes the longer match.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& bytes, std::size_t row_length) {
  BitWriter out;
  out.Bits(1, 1);  // the last block
  out.Bits(1, 2);  // fixed codes
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t run = MatchLength(bytes, at, 1);
    const std::size_t above = MatchLength(bytes, at, row_length);
    const std::size_t length = std::max(run, above);
    // Three is the shortest length deflate can express; anything less goes out as a literal.
    if (length >= 3) {
      // A tie goes to distance 1, whose code needs no extra bits.
      Match(out, length, run >= above ? 1 : row_length);
      at += length;
    } else {
      Symbol(out, bytes[at++]);
    }
  }
  // Symbol 256 ends the block; a decoder would otherwise read the padding as more codes.
  Symbol(out, 256);
  out.Flush();
  return out.bytes;
}

// The pixels must hold width times height indexes. The palette has to stand before the image data.
std::vector<uint8_t> EncodePng(const PalettePicture& picture) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(picture.width));
  PutBigEndian(header, static_cast<uint32_t>(picture.height));
  header.insert(header.end(),
                {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter, no interlace
  Chunk(file, "IHDR", header);
  std::vector<uint8_t> palette;
  for (const auto& colour : picture.palette)
    palette.insert(palette.end(), colour.begin(), colour.end());
  Chunk(file, "PLTE", palette);
  // Each row behind its filter byte, 0: none.
  const std::size_t row_length = static_cast<std::size_t>(picture.width) + 1;
  std::vector<uint8_t> rows;
  rows.reserve(row_length * static_cast<std::size_t>(picture.height));
  for (int32_t y = 0; y < picture.height; ++y) {
    rows.push_back(0);
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    rows.insert(rows.end(), row, row + picture.width);
  }
  std::vector<uint8_t> stream = {0x78, 0x01};
  // The row length counts the filter byte, so a match at that distance meets the same column of
  // the row above: 481 bytes back for a width of 480.
  const std::vector<uint8_t> deflated = Deflate(rows, row_length);
  stream.insert(stream.end(), deflated.begin(), deflated.end());
  // Taken over the rows before compression, as the zlib format asks.
  PutBigEndian(stream, Adler32(rows));
  Chunk(file, "IDAT", stream);
  Chunk(file, "IEND", {});
  return file;
}

bool WritePng(const std::string& path, const PalettePicture& picture) {
  const std::vector<uint8_t> bytes = EncodePng(picture);
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                          &std::fclose);
  if (!file) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  // Released first so that the file is closed only once, and closed here because buffered bytes
  // may fail to be written only now. A failure can leave a partial file behind.
  return std::fclose(file.release()) == 0;
}

}  // namespace wear_map
