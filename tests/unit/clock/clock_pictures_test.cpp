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

TEST(ClockPictures, AllFilesPresentLoadsEverySurfaceFromItsFile) {
  FakeLoader loader;
  const bool pictures = LoadClockPictures(loader, kFolder);
  EXPECT_EQ(
      loader.loads,
      Concat({HandFiles(), {File(ClockPicture::Centre, L"pict/0.bmp")}, NumeralFiles(1, 12)}));
  EXPECT_TRUE(pictures);
}

TEST(ClockPictures, OneMissingHandFileReplacesAllThreeHands) {
  struct Case {
    const wchar_t* missing;
    std::vector<Load> hand_loads;
  };
  const Case cases[] = {
      {L"pict/s.bmp", Concat({{File(ClockPicture::Second, L"pict/s.bmp")}, HandDots()})},
      {L"pict/m.bmp", Concat({{File(ClockPicture::Second, L"pict/s.bmp"),
                               File(ClockPicture::Minute, L"pict/m.bmp")},
                              HandDots()})},
      {L"pict/h.bmp", Concat({HandFiles(), HandDots()})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    FakeLoader loader;
    loader.missing = {c.missing};
    const bool pictures = LoadClockPictures(loader, kFolder);
    EXPECT_EQ(
        loader.loads,
        Concat({c.hand_loads, {File(ClockPicture::Centre, L"pict/0.bmp")}, NumeralFiles(1, 12)}));
    EXPECT_TRUE(pictures);
  }
}

TEST(ClockPictures, MissingCentreFileTakesTheGreenDotAndLeavesTheHands) {
  FakeLoader loader;
  loader.missing = {L"pict/0.bmp"};
  const bool pictures = LoadClockPictures(loader, kFolder);
  EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                  {File(ClockPicture::Centre, L"pict/0.bmp"),
                                   Image(ClockPicture::Centre, BuiltinPicture::GreenDot)},
                                  NumeralFiles(1, 12)}));
  EXPECT_TRUE(pictures);
}

TEST(ClockPictures, FirstMissingNumeralEndsTheLoopAndTurnsNumeralsToText) {
  for (int gap : {1, 5, 12}) {
    SCOPED_TRACE(gap);
    FakeLoader loader;
    loader.missing = {L"pict/" + std::to_wstring(gap) + L".bmp"};
    const bool pictures = LoadClockPictures(loader, kFolder);
    EXPECT_EQ(
        loader.loads,
        Concat({HandFiles(), {File(ClockPicture::Centre, L"pict/0.bmp")}, NumeralFiles(1, gap)}));
    EXPECT_FALSE(pictures);
  }
}

TEST(ClockPictures, NoPictureFolderGivesDotsAndText) {
  FakeLoader loader;
  for (const wchar_t* name : {L"pict/s.bmp", L"pict/m.bmp", L"pict/h.bmp", L"pict/0.bmp"}) {
    loader.missing.insert(name);
  }
  for (int n = 1; n <= 12; ++n) loader.missing.insert(L"pict/" + std::to_wstring(n) + L".bmp");
  const bool pictures = LoadClockPictures(loader, kFolder);
  EXPECT_EQ(loader.loads, Concat({{File(ClockPicture::Second, L"pict/s.bmp")},
                                  HandDots(),
                                  {File(ClockPicture::Centre, L"pict/0.bmp"),
                                   Image(ClockPicture::Centre, BuiltinPicture::GreenDot)},
                                  NumeralFiles(1, 1)}));
  EXPECT_FALSE(pictures);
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
  {
    FakeLoader loader;
    loader.missing = {L"pict/h.bmp"};
    loader.broken_items = {BuiltinPicture::YellowDot};
    EXPECT_THROW(LoadClockPictures(loader, kFolder), std::runtime_error);
    EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                    {Image(ClockPicture::Second, BuiltinPicture::GreenDot),
                                     Image(ClockPicture::Minute, BuiltinPicture::YellowDot)}}));
  }
  {
    FakeLoader loader;
    loader.missing = {L"pict/0.bmp"};
    loader.broken_items = {BuiltinPicture::GreenDot};
    EXPECT_THROW(LoadClockPictures(loader, kFolder), std::runtime_error);
    EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                    {File(ClockPicture::Centre, L"pict/0.bmp"),
                                     Image(ClockPicture::Centre, BuiltinPicture::GreenDot)}}));
  }
}

}  // namespace
}  // namespace velmora::clock
