// The import-table reader that checks the built programs: it finds every DLL of a small image of
// either kind, and refuses an image whose tables lie, rather than reporting no DLLs.
#include "support/pe_imports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test_support::ReadPeImports;

constexpr uint32_t kSectionAddress = 0x1000;
constexpr uint32_t kSectionFile = 0x200;
constexpr uint32_t kOptionalAt = 64 + 24;

struct TinyPe {
  std::vector<uint8_t> bytes;
  size_t import_directory_at = 0;  // file offset of the import directory's address
};

void Put(std::vector<uint8_t>& bytes, size_t at, uint64_t value, int size) {
  if (bytes.size() < at + size) bytes.resize(at + size);
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// An image with one section holding the import table (`dlls`), the delay-load table (`delayed`)
// and the names, each table given only when it has entries.
TinyPe MakeTinyPe(bool plus, const std::vector<std::string>& dlls,
                  const std::vector<std::string>& delayed) {
  TinyPe pe;
  auto& b = pe.bytes;
  Put(b, 0, 0x5A4D, 2);
  Put(b, 0x3C, 64, 4);
  Put(b, 64, 0x00004550, 4);
  Put(b, 68, plus ? 0x8664 : 0x14C, 2);
  Put(b, 70, 1, 2);                        // one section
  Put(b, 84, (plus ? 112 : 96) + 128, 2);  // optional header with 16 directories
  Put(b, kOptionalAt, plus ? 0x20B : 0x10B, 2);
  Put(b, kOptionalAt + (plus ? 24 : 28), 0x400000, plus ? 8 : 4);
  Put(b, kOptionalAt + (plus ? 108 : 92), 16, 4);
  const size_t directories = kOptionalAt + (plus ? 112 : 96);
  pe.import_directory_at = directories + 8;

  // The section's contents: descriptors first, each table ended by an empty entry, then names.
  std::vector<uint8_t> data;
  const size_t imports = 0, delays = 20 * (dlls.size() + 1);
  size_t names = delays + 32 * (delayed.size() + 1);
  auto add_name = [&](const std::string& name) {
    const size_t at = names;
    data.resize(at + name.size() + 1);
    std::memcpy(data.data() + at, name.c_str(), name.size() + 1);
    names += name.size() + 1;
    return static_cast<uint32_t>(kSectionAddress + at);
  };
  data.resize(names);
  for (size_t i = 0; i < dlls.size(); ++i) Put(data, imports + 20 * i + 12, add_name(dlls[i]), 4);
  for (size_t i = 0; i < delayed.size(); ++i) {
    Put(data, delays + 32 * i, 1, 4);  // offsets from the image's base
    Put(data, delays + 32 * i + 4, add_name(delayed[i]), 4);
  }
  if (!dlls.empty()) Put(b, directories + 8, kSectionAddress + imports, 4);
  if (!delayed.empty()) Put(b, directories + 8 * 13, kSectionAddress + delays, 4);

  const size_t section = directories + 128;
  Put(b, section + 8, data.size(), 4);
  Put(b, section + 12, kSectionAddress, 4);
  Put(b, section + 16, data.size(), 4);
  Put(b, section + 20, kSectionFile, 4);
  b.resize(kSectionFile);
  b.insert(b.end(), data.begin(), data.end());
  return pe;
}

TEST(PeImports, EveryDllOfEitherKindOfImage) {
  struct Case {
    bool plus;
    std::vector<std::string> dlls, delayed;
  };
  const Case cases[] = {
      {false, {"KERNEL32.dll", "USER32.dll", "msvcrt.dll"}, {}},
      {true, {"kernel32.dll"}, {"ddraw.dll", "uxtheme.dll"}},
      {true, {}, {}},
  };
  for (const Case& c : cases) {
    const TinyPe pe = MakeTinyPe(c.plus, c.dlls, c.delayed);
    const test_support::PeImports read = ReadPeImports(pe.bytes);
    EXPECT_EQ(read.machine, c.plus ? 0x8664 : 0x14C);
    EXPECT_EQ(read.dlls, c.dlls);
    EXPECT_EQ(read.delayed, c.delayed);
  }
}

TEST(PeImports, RefusesAnImageWhoseTablesLie) {
  const TinyPe good = MakeTinyPe(false, {"KERNEL32.dll", "DDRAW.dll"}, {});
  struct Case {
    const char* what;
    void (*spoil)(TinyPe&);
  };
  const Case cases[] = {
      {"no MZ header", [](TinyPe& pe) { pe.bytes[0] = 'X'; }},
      {"no PE signature", [](TinyPe& pe) { pe.bytes[64] = 'X'; }},
      {"cut inside the headers", [](TinyPe& pe) { pe.bytes.resize(100); }},
      {"import table outside every section",
       [](TinyPe& pe) { Put(pe.bytes, pe.import_directory_at, 0x9000, 4); }},
      {"last name cut before its end", [](TinyPe& pe) { pe.bytes.resize(pe.bytes.size() - 3); }},
  };
  for (const Case& c : cases) {
    TinyPe pe = good;
    c.spoil(pe);
    EXPECT_THROW(ReadPeImports(pe.bytes), std::runtime_error) << c.what;
  }
}

}  // namespace
