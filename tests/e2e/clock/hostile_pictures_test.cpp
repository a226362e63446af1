// Broken and odd picture files in the pict folder: each takes its fall-back without a message,
// a crash or a large allocation, and the clock is drawn with the built-in dots and text numerals.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/clock/clock_face.h"
#include "e2e/clock/clock_run.h"
#include "e2e/harness/harness.h"
#include "e2e/harness/saver_fixtures.h"

namespace {

// The picture fixtures of the source tree, through Wine's Z: drive. (Not found from __FILE__,
// which a compiler cache may make relative to the build folder.)
std::string FixtureBytes(const std::string& name) {
  std::string path = std::string(VELMORA_SOURCE_DIR) + "/tests/fixtures/pictures/" + name;
  for (char& c : path)
    if (c == '/') c = '\\';
  std::ifstream file("Z:" + path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(HostilePictures, EveryFileTakesItsFallBackQuietly) {
  e2e::Sandbox sandbox;
  saver_e2e::WriteSettings(sandbox, clock_e2e::RestingSettings({"background=1"}));
  sandbox.MakeFolder(L"pict");
  struct Placement {
    const wchar_t* file;
    const char* fixture;
  };
  // Valid odd depths and sizes stand where a later failure overrides them, so the frame must
  // show the fall-backs: the failing second hand takes all three hands to the dots, the centre
  // to the green dot, numeral 5 the numerals to text, and the background is dropped.
  const Placement placements[] = {
      {L"s.bmp", "huge.bmp"},
      {L"m.bmp", "depth_1.bmp"},
      {L"h.bmp", "depth_16_565.bmp"},
      {L"0.bmp", "truncated.bmp"},
      {L"1.bmp", "one_by_one.bmp"},
      {L"2.bmp", "depth_4.bmp"},
      {L"3.bmp", "depth_8.bmp"},
      {L"4.bmp", "depth_32.bmp"},
      {L"5.bmp", "wrong_type.bmp"},
      {L"6.bmp", "rle_top_down.bmp"},
      {L"7.bmp", "empty.bmp"},
      {L"8.bmp", "header_only.bmp"},
      {L"9.bmp", "offset_past_end.bmp"},
      {L"10.bmp", "negative_width.bmp"},
      {L"11.bmp", "bad_depth.bmp"},
      {L"12.bmp", "zero_height.bmp"},
      {L"bg.bmp", "rle_huge.bmp"},
  };
  for (const Placement& placement : placements) {
    const std::string bytes = FixtureBytes(placement.fixture);
    ASSERT_TRUE(!bytes.empty() || std::string(placement.fixture) == "empty.bmp")
        << placement.fixture;
    sandbox.WriteFile(std::wstring(L"pict\\") + placement.file, bytes);
  }

  e2e::MoveMouseTo(1, 1);
  e2e::Process saver(sandbox.ScrPath(), L"/s");
  ASSERT_NE(saver_e2e::WaitForSaverWindow(saver), nullptr);
  e2e::Screenshot shot;
  const std::string differences = clock_e2e::WaitForFace(clock_e2e::FacePictures{}, 40000, &shot);
  e2e::SaveScreenshot("clock_hostile_pictures");
  EXPECT_EQ(differences, "");
  const POINT centre = clock_e2e::RestingCentre();
  for (int i = 1; i <= 12; ++i)
    EXPECT_GE(clock_e2e::WhitePixelsAtNumeral(shot, i, centre.x, centre.y), 4) << "numeral " << i;
  // No background: away from the clock the screen is black.
  EXPECT_EQ(shot.At(5, GetSystemMetrics(SM_CYSCREEN) - 5), RGB(0, 0, 0));
  EXPECT_TRUE(saver.Running());
  EXPECT_FALSE(clock_e2e::ShowsMessageBox(saver));

  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, saver.Id());
  ASSERT_NE(process, nullptr);
  PROCESS_MEMORY_COUNTERS memory = {};
  memory.cb = sizeof(memory);
  ASSERT_TRUE(GetProcessMemoryInfo(process, &memory, sizeof(memory)));
  CloseHandle(process);
  constexpr SIZE_T kSmall = 200u * 1024 * 1024;
  EXPECT_GT(memory.PeakWorkingSetSize, 0u);
  EXPECT_LT(memory.PeakWorkingSetSize, kSmall);
  EXPECT_LT(memory.PeakPagefileUsage, kSmall);
  RecordProperty("peak_working_set_mb", static_cast<int>(memory.PeakWorkingSetSize >> 20));
  e2e::PressKey(VK_ESCAPE);
  EXPECT_TRUE(saver.WaitForExit(5000));
}

}  // namespace
