// Loading the clock's pictures with their fall-backs, against a loader that fails on request.
#include "saver/clock_pictures.h"

#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::string kFolder = "C:\\Saver Folder\\";

struct Load {
  ClockSurface surface;
  std::string path;                    // a file load
  std::optional<BuiltinPicture> item;  // or a built-in one
  bool operator==(const Load&) const = default;
};

void PrintTo(const Load& load, std::ostream* out) {
  *out << "surface " << static_cast<int>(load.surface) << " <- ";
  if (load.item) {
    *out << BuiltinPictureName(*load.item);
  } else {
    *out << load.path;
  }
}

Load File(ClockSurface surface, const std::string& name) {
  return {surface, kFolder + name, {}};
}
Load Image(ClockSurface surface, BuiltinPicture item) {
  return {surface, {}, item};
}

// Records every load; the files named in `missing` and the built-ins in `broken_items` throw.
class FakeLoader : public PictureLoader {
 public:
  std::set<std::string> missing;
  std::set<BuiltinPicture> broken_items;
  std::vector<Load> loads;

  void LoadSurfaceFile(ClockSurface surface, const std::string& path) override {
    loads.push_back({surface, path, {}});
    if (missing.count(path.substr(kFolder.size()))) throw std::runtime_error("cannot open " + path);
  }
  void LoadSurfaceImage(ClockSurface surface, BuiltinPicture item) override {
    loads.push_back({surface, {}, item});
    if (broken_items.count(item)) throw std::runtime_error("cannot make surface");
  }
};

std::vector<Load> HandFiles() {
  return {File(ClockSurface::Second, "pict/s.bmp"), File(ClockSurface::Minute, "pict/m.bmp"),
          File(ClockSurface::Hour, "pict/h.bmp")};
}

std::vector<Load> HandDots() {
  return {Image(ClockSurface::Second, BuiltinPicture::Plupp),
          Image(ClockSurface::Minute, BuiltinPicture::Plupp1),
          Image(ClockSurface::Hour, BuiltinPicture::Plupp0)};
}

std::vector<Load> NumeralFiles(int first, int last) {
  std::vector<Load> loads;
  for (int n = first; n <= last; ++n) {
    loads.push_back(File(FaceSurface(n), "pict/" + std::to_string(n) + ".bmp"));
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
  bool pictures = true;
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_EQ(loader.loads,
            Concat({HandFiles(), {File(ClockSurface::Centre, "pict/0.bmp")}, NumeralFiles(1, 12)}));
  EXPECT_TRUE(pictures);
}

TEST(ClockPictures, OneMissingHandFileReplacesAllThreeHands) {
  struct Case {
    const char* missing;
    std::vector<Load> hand_loads;
  };
  const Case cases[] = {
      {"pict/s.bmp", Concat({{File(ClockSurface::Second, "pict/s.bmp")}, HandDots()})},
      {"pict/m.bmp",
       Concat({{File(ClockSurface::Second, "pict/s.bmp"), File(ClockSurface::Minute, "pict/m.bmp")},
               HandDots()})},
      {"pict/h.bmp", Concat({HandFiles(), HandDots()})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    FakeLoader loader;
    loader.missing = {c.missing};
    bool pictures = true;
    RestoreClockPictures(loader, kFolder, pictures);
    EXPECT_EQ(
        loader.loads,
        Concat({c.hand_loads, {File(ClockSurface::Centre, "pict/0.bmp")}, NumeralFiles(1, 12)}));
    EXPECT_TRUE(pictures);
  }
}

TEST(ClockPictures, MissingCentreFileTakesTheGreenDotAndLeavesTheHands) {
  FakeLoader loader;
  loader.missing = {"pict/0.bmp"};
  bool pictures = true;
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                  {File(ClockSurface::Centre, "pict/0.bmp"),
                                   Image(ClockSurface::Centre, BuiltinPicture::Plupp)},
                                  NumeralFiles(1, 12)}));
  EXPECT_TRUE(pictures);
}

TEST(ClockPictures, FirstMissingNumeralEndsTheLoopAndTurnsNumeralsToText) {
  for (int gap : {1, 5, 12}) {
    SCOPED_TRACE(gap);
    FakeLoader loader;
    loader.missing = {"pict/" + std::to_string(gap) + ".bmp"};
    bool pictures = true;
    RestoreClockPictures(loader, kFolder, pictures);
    EXPECT_EQ(
        loader.loads,
        Concat({HandFiles(), {File(ClockSurface::Centre, "pict/0.bmp")}, NumeralFiles(1, gap)}));
    EXPECT_FALSE(pictures);
  }
}

TEST(ClockPictures, NoPictureFolderGivesDotsAndText) {
  FakeLoader loader;
  for (const char* name : {"pict/s.bmp", "pict/m.bmp", "pict/h.bmp", "pict/0.bmp"}) {
    loader.missing.insert(name);
  }
  for (int n = 1; n <= 12; ++n) loader.missing.insert("pict/" + std::to_string(n) + ".bmp");
  bool pictures = true;
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_EQ(loader.loads, Concat({{File(ClockSurface::Second, "pict/s.bmp")},
                                  HandDots(),
                                  {File(ClockSurface::Centre, "pict/0.bmp"),
                                   Image(ClockSurface::Centre, BuiltinPicture::Plupp)},
                                  NumeralFiles(1, 1)}));
  EXPECT_FALSE(pictures);
}

TEST(ClockPictures, NumeralsAreLoadedEvenWithTextChosenAndNeverTurnPicturesBackOn) {
  FakeLoader loader;
  bool pictures = false;
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_EQ(loader.loads.size(), 16u);
  EXPECT_FALSE(pictures);
}

TEST(ClockPictures, ANumeralLostBeforeARestoreSwitchesToTextForGood) {
  FakeLoader loader;
  bool pictures = true;
  RestoreClockPictures(loader, kFolder, pictures);
  ASSERT_TRUE(pictures);

  loader.missing = {"pict/7.bmp"};
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_FALSE(pictures);

  loader.missing.clear();
  loader.loads.clear();
  RestoreClockPictures(loader, kFolder, pictures);
  EXPECT_EQ(loader.loads,
            Concat({HandFiles(), {File(ClockSurface::Centre, "pict/0.bmp")}, NumeralFiles(1, 12)}));
  EXPECT_FALSE(pictures);
}

// A built-in load fails only when no surface can be made; that is an error for the caller,
// and the rest of the run is skipped.
TEST(ClockPictures, FailingFallBackLoadsPropagate) {
  {
    FakeLoader loader;
    loader.missing = {"pict/h.bmp"};
    loader.broken_items = {BuiltinPicture::Plupp1};
    bool pictures = true;
    EXPECT_THROW(RestoreClockPictures(loader, kFolder, pictures), std::runtime_error);
    EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                    {Image(ClockSurface::Second, BuiltinPicture::Plupp),
                                     Image(ClockSurface::Minute, BuiltinPicture::Plupp1)}}));
    EXPECT_TRUE(pictures);
  }
  {
    FakeLoader loader;
    loader.missing = {"pict/0.bmp"};
    loader.broken_items = {BuiltinPicture::Plupp};
    bool pictures = true;
    EXPECT_THROW(RestoreClockPictures(loader, kFolder, pictures), std::runtime_error);
    EXPECT_EQ(loader.loads, Concat({HandFiles(),
                                    {File(ClockSurface::Centre, "pict/0.bmp"),
                                     Image(ClockSurface::Centre, BuiltinPicture::Plupp)}}));
  }
}

}  // namespace
}  // namespace velmora
