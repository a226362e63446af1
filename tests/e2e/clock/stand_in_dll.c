/* A DLL left beside Velmora.scr under the name of a system DLL, as a web page could leave one in
   a Downloads folder: loading it leaves a mark, a file of its own name with ".loaded" added.
   Built with REFUSE_LOADING, its DllMain then fails, as a broken DLL's would. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH + 8];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    lstrcpyW(path + length, L".loaded");
    HANDLE mark =
        CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
  }
#ifdef REFUSE_LOADING
  return FALSE;
#else
  return TRUE;
#endif
}

/* The calls the saver takes from the DLLs this one stands in for, so that a loader that binds
   them finds them; each fails. */
__declspec(dllexport) HRESULT WINAPI DirectDrawCreate(void* guid, void** draw, void* outer) {
  (void)guid, (void)outer;
  if (draw) *draw = NULL;
  return E_FAIL;
}
__declspec(dllexport) HRESULT WINAPI
    DirectDrawCreateEx(void* guid, void** draw, const void* iid, void* outer) {
  (void)guid, (void)iid, (void)outer;
  if (draw) *draw = NULL;
  return E_FAIL;
}
__declspec(dllexport) HRESULT WINAPI SetWindowTheme(HWND window, LPCWSTR app, LPCWSTR ids) {
  (void)window, (void)app, (void)ids;
  return E_FAIL;
}
__declspec(dllexport) HRESULT WINAPI DwmIsCompositionEnabled(BOOL* enabled) {
  if (enabled) *enabled = FALSE;
  return E_FAIL;
}
__declspec(dllexport) HRESULT WINAPI DwmFlush(void) {
  return E_FAIL;
}
