// The bitmap reader against the system's own loader: each generated file is loaded by both, and
// either both refuse it or both give the same pixels. Where Wine's loader departs from what
// Windows documents, the file's sample says how (WineAnswer), and that claim is checked instead:
// - Rows stored top-down, which Windows documents for uncompressed bitmaps: Wine leaves every
//   pixel at 0. The reader shows what Wine shows for the same rows stored bottom-up.
// - 16-bit bit fields: Wine keeps every 16-bit picture as 5-5-5, so 5-6-5 green loses a bit,
//   though a DIB section is meant to keep the file's colours. The reader keeps it; compared after
//   the same rounding.
// - Core headers at 1, 4 and 8 bits: Wine gives some pixels another colour-table entry's colour.
//   The reader shows what Wine shows for the same picture with an info header.
// - Alpha bit fields (four masks): Wine leaves the picture black; the reader shows what Wine
//   shows for the same masks as plain bit fields.
// - Files Windows documents as invalid (an unknown compression, bit fields below 16 bits,
//   run-length codes at the wrong bit count, top-down or without their size, a core header at
//   16 or 32 bits, masks that are not one run of bits, a pixel offset inside the file header):
//   Wine hands back a blank or garbled picture, or faults, where Windows fails. The reader
//   refuses them, so that the saver takes its fall-back.
// - Files that lack bytes their picture needs: Wine reads the zeros past the end of the file.
//   The reader refuses them.
//
// The system's loader runs in a child process, since Wine's loader faults on some files: it
// takes a pixel offset past the end of the file, or of less than 14, as a place to read from.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bitmap/bitmap_file.h"
#include "support/bitmap_samples.h"
#include "support/temporary_folder.h"

namespace velmora::bitmap {
namespace {

namespace fs = std::filesystem;
using samples::BitmapRecipe;
using samples::WineAnswer;

// Large enough for every sample: the limit is not what is compared here.
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;

const wchar_t kFolderVariable[] = L"VELMORA_BITMAP_SAMPLES";
const wchar_t kFirstVariable[] = L"VELMORA_BITMAP_FIRST";

// What a loader made of a file: nothing (refused) or its pixels, 0x00RRGGBB from the top row.
struct Loaded {
  bool shown = false;
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;

  bool operator==(const Loaded&) const = default;
  bool Uniform() const {
    return std::all_of(pixels.begin(), pixels.end(), [&](uint32_t p) { return p == pixels[0]; });
  }
};

fs::path SampleFile(const fs::path& folder, size_t index, const char* extension) {
  return folder / (std::to_string(index) + extension);
}

// LoadImage from a file, as a DIB section, read back through GetDIBits as 32-bit top-down rows.
Loaded LoadWithSystem(const fs::path& path) {
  Loaded loaded;
  HANDLE handle =
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (!handle) return loaded;
  HBITMAP bitmap = static_cast<HBITMAP>(handle);
  BITMAP info = {};
  GetObjectW(bitmap, sizeof(info), &info);
  BITMAPINFO request = {};
  request.bmiHeader.biSize = sizeof(request.bmiHeader);
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = -info.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 32;
  request.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(),
                             &request, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  if (rows != info.bmHeight) return loaded;
  // The fourth byte is not part of the picture: the saver draws colours only.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  loaded.shown = true;
  loaded.width = info.bmWidth;
  loaded.height = info.bmHeight;
  loaded.pixels = std::move(pixels);
  return loaded;
}

void WriteLoaded(const fs::path& path, const Loaded& loaded) {
  std::ofstream out(path, std::ios::binary);
  const int32_t head[3] = {loaded.shown, loaded.width, loaded.height};
  out.write(reinterpret_cast<const char*>(head), sizeof(head));
  out.write(reinterpret_cast<const char*>(loaded.pixels.data()),
            static_cast<std::streamsize>(loaded.pixels.size() * 4));
}

bool ReadLoaded(const fs::path& path, Loaded& loaded) {
  std::ifstream in(path, std::ios::binary);
  int32_t head[3] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof(head))) return false;
  loaded.shown = head[0] != 0;
  loaded.width = head[1];
  loaded.height = head[2];
  loaded.pixels.resize(static_cast<size_t>(head[1]) * static_cast<size_t>(head[2]));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(loaded.pixels.data()),
                                   static_cast<std::streamsize>(loaded.pixels.size() * 4)));
}

// How the child ends when the system's loader faults; any other ending says nothing of the loader.
constexpr UINT kFaultExitCode = 3;

LONG WINAPI EndOnFault(EXCEPTION_POINTERS*) {
  TerminateProcess(GetCurrentProcess(), kFaultExitCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// The child's side: loads N.bmp from the given one on, writing N.out after each.
TEST(BitmapSystemLoader, LoadsTheSamplesItIsGiven) {
  wchar_t folder[MAX_PATH] = {}, first[32] = {};
  if (!GetEnvironmentVariableW(kFolderVariable, folder, MAX_PATH) ||
      !GetEnvironmentVariableW(kFirstVariable, first, 32))
    GTEST_SKIP() << "run by BitmapLoaderAgreement";
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  SetUnhandledExceptionFilter(EndOnFault);
  for (size_t i = std::wcstoul(first, nullptr, 10); fs::exists(SampleFile(folder, i, ".bmp"));
       ++i) {
    WriteLoaded(SampleFile(folder, i, ".out"), LoadWithSystem(SampleFile(folder, i, ".bmp")));
  }
}

// Runs the child from `first` on until it ends, and gives its exit code; empty with `failure`
// set when it did not start or did not end in time.
std::optional<DWORD> RunChild(const fs::path& folder, size_t first, std::string& failure) {
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(program) +
                         L"\" --gtest_filter=BitmapSystemLoader.LoadsTheSamplesItIsGiven";
  SetEnvironmentVariableW(kFolderVariable, folder.c_str());
  SetEnvironmentVariableW(kFirstVariable, std::to_wstring(first).c_str());
  // The child runs the one test its filter names, which this process's shard of the tests may
  // leave out: gtest's sharding stays with the parent, which has read it already.
  SetEnvironmentVariableW(L"GTEST_TOTAL_SHARDS", nullptr);
  SetEnvironmentVariableW(L"GTEST_SHARD_INDEX", nullptr);
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE nul =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = nul;
  PROCESS_INFORMATION process = {};
  const BOOL started = CreateProcessW(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  const DWORD start_error = started ? 0 : GetLastError();
  SetEnvironmentVariableW(kFolderVariable, nullptr);
  SetEnvironmentVariableW(kFirstVariable, nullptr);
  CloseHandle(nul);
  if (!started) {
    failure = "the child for sample " + std::to_string(first) + " on did not start, error " +
              std::to_string(start_error);
    return std::nullopt;
  }
  std::optional<DWORD> exit_code;
  if (WaitForSingleObject(process.hProcess, 300000) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    exit_code = code;
  } else {
    TerminateProcess(process.hProcess, 1);
    failure = "the child for sample " + std::to_string(first) + " on did not end in 300 s";
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exit_code;
}

// The system's answer for every sample; the samples it faulted on are left out. A child that did
// not start, or ended without an answer and not on a fault, sets `failure`: that tells nothing of
// the loader, so the samples are not taken as its faults.
std::map<size_t, Loaded> LoadAllWithSystem(const fs::path& folder, size_t count,
                                           std::set<size_t>& faulted, std::string& failure) {
  std::map<size_t, Loaded> loaded;
  size_t next = 0;
  while (next < count) {
    const std::optional<DWORD> exit_code = RunChild(folder, next, failure);
    if (!exit_code) return loaded;
    while (next < count && ReadLoaded(SampleFile(folder, next, ".out"), loaded[next])) ++next;
    if (next < count) {
      loaded.erase(next);
      if (*exit_code != kFaultExitCode) {
        failure = "the child ended with code " + std::to_string(*exit_code) +
                  " before its answer for sample " + std::to_string(next);
        return loaded;
      }
      faulted.insert(next++);
    }
  }
  return loaded;
}

Loaded LoadWithReader(const std::vector<uint8_t>& bytes, std::string* why = nullptr) {
  Loaded loaded;
  try {
    Image image = DecodeBitmapFile(bytes, kMaxPixels);
    loaded.shown = true;
    loaded.width = image.width;
    loaded.height = image.height;
    loaded.pixels = std::move(image.pixels);
  } catch (const std::exception& e) {
    if (why) *why = e.what();
  }
  return loaded;
}

// Wine holds every 16-bit picture as 5-5-5, whatever its masks: a 5-6-5 green loses its lowest
// bit there. The reader keeps every bit, so for such files its pixels are rounded the same way
// before they are compared.
bool WineRoundsTo555(const BitmapRecipe& recipe) {
  const bool fields =
      recipe.compression == samples::kBitFields || recipe.compression == samples::kAlphaBitFields;
  const std::vector<uint32_t> rgb555 = {0x7C00, 0x03E0, 0x001F};
  return recipe.bits == 16 && fields &&
         !std::equal(rgb555.begin(), rgb555.end(), recipe.masks.begin(),
                     recipe.masks.begin() + std::min<size_t>(recipe.masks.size(), 3));
}

Loaded RoundedTo555(Loaded loaded) {
  for (uint32_t& pixel : loaded.pixels) {
    uint32_t rounded = 0;
    for (int shift : {16, 8, 0}) {
      const uint32_t five = (pixel >> shift & 0xFF) >> 3;
      rounded |= (five << 3 | five >> 2) << shift;
    }
    pixel = rounded;
  }
  return loaded;
}

std::string Describe(const Loaded& loaded) {
  if (!loaded.shown) return "refused";
  return std::to_string(loaded.width) + "x" + std::to_string(loaded.height);
}

// The first pixels that differ, for the failure message.
std::string Difference(const Loaded& system, const Loaded& reader) {
  if (!system.shown || !reader.shown || system.width != reader.width ||
      system.height != reader.height)
    return "";
  std::string text;
  int shown = 0;
  for (size_t i = 0; i < system.pixels.size() && shown < 4; ++i) {
    if (system.pixels[i] == reader.pixels[i]) continue;
    char line[96];
    std::snprintf(line, sizeof(line), " (%d,%d) system %06x reader %06x;",
                  static_cast<int>(i % system.width), static_cast<int>(i / system.width),
                  system.pixels[i], reader.pixels[i]);
    text += line;
    ++shown;
  }
  return text;
}

// The two loaders' answers on one file.
struct Answers {
  const std::vector<uint8_t>& file;
  const Loaded& reader;
  const Loaded& compared;  // the reader's, rounded as Wine rounds where it does
  const Loaded& wine;
  bool faults;                             // Wine's loader faulted
  const std::optional<Loaded>& twin_wine;  // Wine's answer on the file's twin, if it has one
};

// What is wrong with the answers, given what Wine is known to do with the file; empty when both
// answer as expected.
std::string WrongAnswer(const BitmapRecipe& recipe, const Answers& answers) {
  switch (recipe.wine) {
    case WineAnswer::kSame:
      if (answers.faults)
        return "Wine's loader faulted";
      else if (!(answers.wine == answers.compared))
        return "they differ";
      break;
    case WineAnswer::kBlank:
      if (answers.reader.shown)
        return "the reader shows an invalid file";
      else if (answers.faults || !answers.wine.shown || !answers.wine.Uniform())
        return "Wine does not answer blank";
      break;
    case WineAnswer::kTakesInvalid:
      if (answers.reader.shown)
        return "the reader shows an invalid file";
      else if (!answers.faults && !answers.wine.shown)
        return "Wine refuses it too";
      break;
    case WineAnswer::kReadsPastTheEnd: {
      std::vector<uint8_t> padded = answers.file;
      padded.resize(padded.size() + 4096, 0);
      Loaded zeros = LoadWithReader(padded);
      if (WineRoundsTo555(recipe)) zeros = RoundedTo555(zeros);
      if (answers.reader.shown)
        return "the reader shows a file that lacks bytes";
      else if (answers.faults || !(answers.wine == zeros))
        return "Wine reads something else";
      break;
    }
    case WineAnswer::kTopDownBlank:
    case WineAnswer::kAlphaBlank:
    case WineAnswer::kCoreColours: {
      if (!answers.twin_wine || !(*answers.twin_wine == answers.compared))
        return "the reader differs from Wine on the twin";
      else if (recipe.wine != WineAnswer::kCoreColours && !answers.wine.Uniform())
        return "Wine does not answer blank";
      break;
    }
  }
  return "";
}

class BitmapLoaderAgreement : public ::testing::Test {
 protected:
  test_support::TemporaryFolder temporary_{"velmora-bitmaps"};
  const fs::path& folder_ = temporary_.Path();
};

TEST_F(BitmapLoaderAgreement, GeneratedFiles) {
  const std::vector<BitmapRecipe> set = samples::LoaderSamples();
  // Each sample, then the twin of each sample whose answer names one.
  std::vector<std::vector<uint8_t>> files;
  std::map<size_t, size_t> twin_of;
  for (const BitmapRecipe& recipe : set) files.push_back(samples::WriteBitmap(recipe));
  for (size_t i = 0; i < set.size(); ++i) {
    const WineAnswer answer = set[i].wine;
    if (answer == WineAnswer::kTopDownBlank || answer == WineAnswer::kAlphaBlank ||
        answer == WineAnswer::kCoreColours) {
      twin_of[i] = files.size();
      files.push_back(samples::WriteBitmap(samples::WineTwin(set[i])));
    }
  }
  for (size_t i = 0; i < files.size(); ++i) temporary_.Write(SampleFile({}, i, ".bmp"), files[i]);
  std::set<size_t> faulted;
  std::string child_failure;
  const std::map<size_t, Loaded> system =
      LoadAllWithSystem(folder_, files.size(), faulted, child_failure);
  ASSERT_EQ(child_failure, "");

  std::map<WineAnswer, int> answers;
  int agree = 0, both_refuse = 0;
  for (size_t i = 0; i < set.size(); ++i) {
    const BitmapRecipe& recipe = set[i];
    std::string why;
    const Loaded reader = LoadWithReader(files[i], &why);
    const bool faults = faulted.count(i) > 0;
    const Loaded wine = faults ? Loaded{} : system.at(i);
    const Loaded compared = WineRoundsTo555(recipe) ? RoundedTo555(reader) : reader;
    std::optional<Loaded> twin_wine;
    if (twin_of.count(i)) {
      const size_t twin = twin_of.at(i);
      twin_wine = faulted.count(twin) ? Loaded{} : system.at(twin);
    }
    const std::string wrong =
        WrongAnswer(recipe, {files[i], reader, compared, wine, faults, twin_wine});
    if (!wrong.empty()) {
      ADD_FAILURE() << recipe.name << ": " << wrong << ": system "
                    << (faults ? "faulted" : Describe(wine)) << ", reader " << Describe(reader)
                    << (why.empty() ? "" : " (" + why + ")") << Difference(wine, compared);
      continue;
    }
    ++answers[recipe.wine];
    if (recipe.wine == WineAnswer::kSame) {
      ++agree;
      if (!reader.shown) ++both_refuse;
    }
  }
  std::printf(
      "%zu files (and %zu twins), %zu faulted Wine's loader: %d agree (%d refused by "
      "both); where Wine is known to differ: %d blank, %d invalid taken, %d read past the "
      "end, %d top-down, %d alpha bit fields, %d core colour tables\n",
      set.size(), twin_of.size(), faulted.size(), agree, both_refuse, answers[WineAnswer::kBlank],
      answers[WineAnswer::kTakesInvalid], answers[WineAnswer::kReadsPastTheEnd],
      answers[WineAnswer::kTopDownBlank], answers[WineAnswer::kAlphaBlank],
      answers[WineAnswer::kCoreColours]);
}

}  // namespace
}  // namespace velmora::bitmap
