// The program's entry: one instance at a time, then the mode that the host's switch selects.
#include <windows.h>

#include "base/command_line.h"
#include "modes.h"
#include "winui/system_library_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // People run the saver from their Downloads folder, where any web page may leave a DLL: from
  // here on, no DLL is looked for beside the program or in the current folder.
  velmora::winui::LimitDllSearchToSystemFolder();
  // Held until the process ends: a second copy, in any mode, finds it taken and leaves.
  HANDLE instance_guard = CreateMutexA(nullptr, FALSE, "Velmora");
  if (instance_guard && WaitForSingleObject(instance_guard, 0) == WAIT_TIMEOUT) return 0;

  const std::string mode_text =
      velmora::ModeText(velmora::CommandLineArgument(GetCommandLineA(), 1));
  // Three separate tests, as the host's switches are defined; at most one can pass.
  if (velmora::SelectMode(mode_text) == velmora::SaverMode::Saver) velmora::RunSaverMode();
  if (velmora::SelectMode(mode_text) == velmora::SaverMode::Setup) velmora::RunSetupMode();
  if (velmora::SelectMode(mode_text) == velmora::SaverMode::Preview) velmora::RunPreviewMode();
  return 0;
}
