// The clock's end-to-end runs read frames from screen captures, which need Wine's GDI renderer.
#include <gtest/gtest.h>

#include "e2e/harness/wine_renderer.h"

namespace {

class GdiRendererEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { e2e::UseWineGdiRenderer(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiRendererEnvironment);

}  // namespace
