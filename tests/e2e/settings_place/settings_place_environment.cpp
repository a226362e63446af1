// The saver's runs here are read from screen captures, which need Wine's GDI renderer.
#include "e2e/harness/gdi_renderer_environment.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new e2e::GdiRendererEnvironment);

}  // namespace
