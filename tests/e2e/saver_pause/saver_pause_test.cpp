// The saver pauses while its session is locked, windowed and full screen, and comes back.
#include <gtest/gtest.h>

#include "e2e/harness/gdi_renderer_environment.h"
#include "e2e/saver_pause/saver_pause.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new e2e::GdiRendererEnvironment);

class SaverPause : public ::testing::TestWithParam<bool> {};

TEST_P(SaverPause, StandsStillAndCostsNothingWhileLockedAndComesBack) {
  e2e::Sandbox sandbox;
  pause_e2e::PauseRun run;
  run.full_screen = GetParam();
  EXPECT_EQ(pause_e2e::CheckPauseAndResume(sandbox, run), "");
}

INSTANTIATE_TEST_SUITE_P(Mode, SaverPause, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "FullScreen" : "Windowed");
                         });

}  // namespace
