/* What the installer's tests do in a Windows program's windows, as a person would (built for
 * i686, so that it runs in a prefix of either kind):
 *   installer_ui wait-window TITLE    waits until a visible top-level window has TITLE
 *   installer_ui click TITLE X Y      waits for it, then clicks the control at (X, Y) of its
 *                                     client area
 *   installer_ui press TITLE TEXT     waits for a visible control of it whose text is TEXT (a
 *                                     button or check box, as a page shows it), then clicks it
 * A title matches without the spaces it may end in (the installer's last page adds one). Each
 * waits at most 120 seconds; exit code 0 when done, 1 on time-out (after printing the titles of
 * the visible windows there are), 2 on bad arguments. A title or text is given and printed in
 * ASCII, with \uXXXX for every other character, so that it passes any code page. */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

struct search {
  const wchar_t* text;
  HWND found;
};

static void trim_end(wchar_t* text) {
  size_t n = wcslen(text);
  while (n > 0 && text[n - 1] == L' ') text[--n] = 0;
}

static BOOL CALLBACK match_title(HWND window, LPARAM parameter) {
  struct search* search = (struct search*)parameter;
  wchar_t text[256];
  if (!IsWindowVisible(window) || !GetWindowTextW(window, text, 256)) return TRUE;
  trim_end(text);
  if (wcscmp(text, search->text) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

static BOOL CALLBACK match_control(HWND window, LPARAM parameter) {
  struct search* search = (struct search*)parameter;
  wchar_t text[256] = L"";
  if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
  /* WM_GETTEXT reaches the controls of another process. */
  SendMessageTimeoutW(window, WM_GETTEXT, 256, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, NULL);
  text[255] = 0;
  if (wcscmp(text, search->text) != 0) return TRUE;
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

/* The control to click in `window`, or NULL while there is none yet. */
static HWND target(HWND window, wchar_t** argv) {
  if (wcscmp(argv[1], L"click") == 0) {
    POINT point = {_wtoi(argv[3]), _wtoi(argv[4])};
    HWND control = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    return control == window ? NULL : control;
  }
  wchar_t text[256];
  unescape(argv[3], text, 256);
  struct search search = {text, NULL};
  EnumChildWindows(window, match_control, (LPARAM)&search);
  return search.found;
}

int wmain(int argc, wchar_t** argv) {
  int waiting = argc == 3 && wcscmp(argv[1], L"wait-window") == 0;
  int clicking = argc == 5 && wcscmp(argv[1], L"click") == 0;
  int pressing = argc == 4 && wcscmp(argv[1], L"press") == 0;
  if (!waiting && !clicking && !pressing) return 2;
  wchar_t title[256];
  unescape(argv[2], title, 256);
  for (int waited = 0; waited < 120000; waited += 100) {
    struct search search = {title, NULL};
    EnumWindows(match_title, (LPARAM)&search);
    if (search.found) {
      if (waiting) return 0;
      HWND control = target(search.found, argv);
      if (control) {
        SendMessageTimeoutW(control, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 10000, NULL);
        return 0;
      }
    }
    Sleep(100);
  }
  printf("no window [%ls] (or not its control) among the visible ones: ", argv[2]);
  EnumWindows(print_title, 0);
  return 1;
}
