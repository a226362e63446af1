// End-to-end areas whose checks read the saver's frames from screen captures register this
// environment once: it switches the test's own Wine prefix to the GDI renderer before any saver
// starts (see support/wine_renderer_win.h).
#pragma once

#include <gtest/gtest.h>

#include "support/wine_renderer_win.h"

namespace e2e {

class GdiRendererEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { test_support::UseWineGdiRenderer(); }
};

}  // namespace e2e
