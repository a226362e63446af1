// The clock's end-to-end runs read frames from screen captures and count on the frame rate of
// Wine's GDI renderer (see e2e/harness/wine_renderer.h).
#include <gtest/gtest.h>

#include "e2e/harness/wine_renderer.h"

namespace {

class GdiRendererEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { e2e::UseWineGdiRenderer(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiRendererEnvironment);

}  // namespace
