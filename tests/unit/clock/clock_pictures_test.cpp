// Loading the clock's pictures with their fall-backs, against a loader that fails on request.
#include "clock/clock_pictures.h"

#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "saver/unavailable_features.h"

namespace velmora::clock {
namespace {

const std::wstring kFolder = L"C:\\Saver Folder\\\u00e9\u0436\\";

struct Load {
  ClockPicture surface;
  std::wstring path;                   // a file load
  std::optional<BuiltinPicture> item;  // or a built-in one
  bool operator==(const Load&) const = default;
};

void PrintTo(const Load& load, std::ostream* out) {
  *out << "surface " << static_cast<int>(load.surface) << " <- ";
  if (load.item) {
    *out << BuiltinPictureName(*load.item);
  } else {
    for (wchar_t c : load.path) *out << (c < 128 ? static_cast<char>(c) : '?');
  }
}

Load File(ClockPicture surface, const std::wstring& name) {
  return {surface, kFolder + name, {}};
}
Load Image(ClockPicture surface, BuiltinPicture item) {
  return {surface, {}, item};
}

// Records every load; the files named in `missing` and the built-ins in `broken_items` throw.
class FakeLoader : public PictureLoader {
 public:
  std::set<std::wstring> missing;
  std::set<BuiltinPicture> broken_items;
  std::vector<Load> loads;

  void LoadSurfaceFile(ClockPicture surface, const std::wstring& path) override {
    loads.push_back({surface, path, {}});
    if (missing.count(path.substr(kFolder.size()))) throw std::runtime_error("cannot open picture");
  }
  void LoadSurfaceImage(ClockPicture surface, BuiltinPicture item) override {
    loads.push_back({surface, {}, item});
    if (broken_items.count(item)) throw std::runtime_error("cannot make surface");
  }
};

std::vector<Load> HandFiles() {
  return {File(ClockPicture::Second, L"pict/s.bmp"), File(ClockPicture::Minute, L"pict/m.bmp"),
          File(ClockPicture::Hour, L"pict/h.bmp")};
}

std::vector<Load> HandDots() {
  return {Image(ClockPicture::Second, BuiltinPicture::GreenDot),
          Image(ClockPicture::Minute, BuiltinPicture::YellowDot),
          Image(ClockPicture::Hour, BuiltinPicture::RedDot)};
}

std::vector<Load> NumeralFiles(int first, int last) {
  std::vector<Load> loads;
  for (int n = first; n <= last; ++n) {
    loads.push_back(File(FacePicture(n), L"pict/" + std::to_wstring(n) + L".bmp"));
  }
  return loads;
}

std::vector<Load> Concat(std::initializer_list<std::vector<Load>> parts) {
  std::vector<Load> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every picture file of the folder: the hands', the centre's and the numerals'.
std::set<std::wstring> AllPictureFiles() {
  std::set<std::wstring> files = {L"pict/s.bmp", L"pict/m.bmp", L"pict/h.bmp", L"pict/0.bmp"};
  for (int n = 1; n <= 12; ++n) files.insert(L"pict/" + std::to_wstring(n) + L".bmp");
  return files;
}

// Which loads the files that are missing lead to, and whether the numerals stay pictures: every
// surface from its file when all are there; one missing hand file replaces all three hands with
// the dots; a missing centre takes the green dot and leaves the hands; the first missing numeral
// ends the loop and turns the numerals to text; no folder at all gives dots and text.
TEST(ClockPictures, EachMissingFileTakesItsFallBack) {
  const std::vector<Load> centre_file = {File(ClockPicture::Centre, L"pict/0.bmp")};
  const std::vector<Load> centre_dot = {File(ClockPicture::Centre, L"pict/0.bmp"),
                                        Image(ClockPicture::Centre, BuiltinPicture::GreenDot)};
  const struct Case {
    const char* name;
    std::set<std::wstring> missing;
    std::vector<Load> loads;
    bool pictures;
  } cases[] = {
      {"all files present", {}, Concat({HandFiles(), centre_file, NumeralFiles(1, 12)}), true},
      {"second hand missing",
       {L"pict/s.bmp"},
       Concat({{File(ClockPicture::Second, L"pict/s.bmp")},
               HandDots(),
               centre_file,
               NumeralFiles(1, 12)}),
       true},
      {"minute hand missing",
       {L"pict/m.bmp"},
       Concat(
           {{File(ClockPicture::Second, L"pict/s.bmp"), File(ClockPicture::Minute, L"pict/m.bmp")},
            HandDots(),
            centre_file,
            NumeralFiles(1, 12)}),
       true},
      {"hour hand missing",
       {L"pict/h.bmp"},
       Concat({HandFiles(), HandDots(), centre_file, NumeralFiles(1, 12)}),
       true},
      {"centre missing",
       {L"pict/0.bmp"},
       Concat({HandFiles(), centre_dot, NumeralFiles(1, 12)}),
       true},
      {"numeral 1 missing",
       {L"pict/1.bmp"},
       Concat({HandFiles(), centre_file, NumeralFiles(1, 1)}),
       false},
      {"numeral 5 missing",
       {L"pict/5.bmp"},
       Concat({HandFiles(), centre_file, NumeralFiles(1, 5)}),
       false},
      {"numeral 12 missing",
       {L"pict/12.bmp"},
       Concat({HandFiles(), centre_file, NumeralFiles(1, 12)}),
       false},
      {"no picture folder", AllPictureFiles(),
       Concat({{File(ClockPicture::Second, L"pict/s.bmp")},
               HandDots(),
               centre_dot,
               NumeralFiles(1, 1)}),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoader loader;
    loader.missing = c.missing;
    const bool pictures = LoadClockPictures(loader, kFolder);
    EXPECT_EQ(loader.loads, c.loads);
    EXPECT_EQ(pictures, c.pictures);
  }
}

TEST(ClockPictures, NumeralsAreLoadedEvenWithTextChosenAndNeverTurnPicturesBackOn) {
  FakeLoader loader;
  settings::SaverSettings settings;
  settings.Pictures = false;
  saver::TurnOff({.numeral_pictures = !LoadClockPictures(loader, kFolder)}, settings);
  EXPECT_EQ(loader.loads.size(), 16u);
  EXPECT_FALSE(settings.Pictures);
}

TEST(ClockPictures, ANumeralLostBeforeARestoreSwitchesToTextForGood) {
  FakeLoader loader;
  settings::SaverSettings settings;
  settings.Pictures = true;
  saver::TurnOff({.numeral_pictures = !LoadClockPictures(loader, kFolder)}, settings);
  ASSERT_TRUE(settings.Pictures);

  loader.missing = {L"pict/7.bmp"};
  saver::TurnOff({.numeral_pictures = !LoadClockPictures(loader, kFolder)}, settings);
  EXPECT_FALSE(settings.Pictures);

  loader.missing.clear();
  loader.loads.clear();
  saver::TurnOff({.numeral_pictures = !LoadClockPictures(loader, kFolder)}, settings);
  EXPECT_EQ(
      loader.loads,
      Concat({HandFiles(), {File(ClockPicture::Centre, L"pict/0.bmp")}, NumeralFiles(1, 12)}));
  EXPECT_FALSE(settings.Pictures);
}

// A built-in load fails only when no surface can be made; that is an error for the caller,
// and the rest of the run is skipped.
TEST(ClockPictures, FailingFallBackLoadsPropagate) {
  const struct Case {
    const char* name;
    const wchar_t* missing;
    BuiltinPicture broken;
    std::vector<Load> loads;
  } cases[] = {
      {"the hands' dots", L"pict/h.bmp", BuiltinPicture::YellowDot,
       Concat({HandFiles(),
               {Image(ClockPicture::Second, BuiltinPicture::GreenDot),
                Image(ClockPicture::Minute, BuiltinPicture::YellowDot)}})},
      {"the centre's dot", L"pict/0.bmp", BuiltinPicture::GreenDot,
       Concat({HandFiles(),
               {File(ClockPicture::Centre, L"pict/0.bmp"),
                Image(ClockPicture::Centre, BuiltinPicture::GreenDot)}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeLoader loader;
    loader.missing = {c.missing};
    loader.broken_items = {c.broken};
    EXPECT_THROW(LoadClockPictures(loader, kFolder), std::runtime_error);
    EXPECT_EQ(loader.loads, c.loads);
  }
}

}  // namespace
}  // namespace velmora::clock
