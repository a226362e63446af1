/* What the installer's tests do in a Windows program's windows, as a person would (built for
 * i686, so that it runs in a prefix of either kind):
 *   installer_ui wait-window TITLE    waits until a visible top-level window has TITLE
 *   installer_ui click TITLE X Y      waits for it, then clicks the control at (X, Y) of its
 *                                     client area
 * Each waits at most 120 seconds; exit code 0 when done, 1 on time-out (after printing the
 * titles of the visible windows there are), 2 on bad arguments. A title is given and printed in
 * ASCII, with \uXXXX for every other character, so that it passes any code page. */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

struct search {
  const wchar_t* title;
  HWND found;
};

static BOOL CALLBACK match_title(HWND window, LPARAM parameter) {
  struct search* search = (struct search*)parameter;
  wchar_t text[256];
  if (!IsWindowVisible(window) || !GetWindowTextW(window, text, 256)) return TRUE;
  if (wcscmp(text, search->title) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

static void unescape(const wchar_t* from, wchar_t* to, size_t room) {
  size_t n = 0;
  while (*from && n + 1 < room) {
    if (from[0] == L'\\' && from[1] == L'u' && wcslen(from) >= 6) {
      wchar_t digits[5] = {from[2], from[3], from[4], from[5], 0};
      to[n++] = (wchar_t)wcstoul(digits, NULL, 16);
      from += 6;
    } else {
      to[n++] = *from++;
    }
  }
  to[n] = 0;
}

static BOOL CALLBACK print_title(HWND window, LPARAM parameter) {
  wchar_t text[256];
  (void)parameter;
  if (!IsWindowVisible(window) || !GetWindowTextW(window, text, 256)) return TRUE;
  putchar('[');
  for (const wchar_t* c = text; *c; ++c) {
    if (*c >= 32 && *c < 127)
      putchar((char)*c);
    else
      printf("\\u%04x", (unsigned)*c);
  }
  printf("] ");
  return TRUE;
}

int wmain(int argc, wchar_t** argv) {
  int clicking = argc == 5 && wcscmp(argv[1], L"click") == 0;
  if (!clicking && !(argc == 3 && wcscmp(argv[1], L"wait-window") == 0)) return 2;
  wchar_t title[256];
  unescape(argv[2], title, 256);
  struct search search = {title, NULL};
  for (int waited = 0; waited < 120000 && !search.found; waited += 100) {
    EnumWindows(match_title, (LPARAM)&search);
    if (!search.found) Sleep(100);
  }
  if (!search.found) {
    printf("no window [%ls] among the visible ones: ", argv[2]);
    EnumWindows(print_title, 0);
    return 1;
  }
  if (clicking) {
    POINT point = {_wtoi(argv[3]), _wtoi(argv[4])};
    HWND control = ChildWindowFromPointEx(search.found, point, CWP_SKIPINVISIBLE);
    if (!control || control == search.found) return 1;
    SendMessageTimeoutW(control, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 10000, NULL);
  }
  return 0;
}
