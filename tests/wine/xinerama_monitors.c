/* A stand-in for libXinerama.so.1 that tells Wine's X11 driver the monitors of VELMORA_MONITORS,
 * "WxH+X+Y" each, separated by spaces, in X root coordinates, the primary first. Xvfb cannot
 * place its screens (with Xinerama it puts every one at the origin), so tests run on one Xvfb
 * screen as large as the whole layout, without RandR, and wine-run loads this in place of the
 * system's library. Wine calls only these two functions and frees the list with XFree (free). */
#include <stdio.h>
#include <stdlib.h>

typedef struct {
  int screen_number;
  short x_org, y_org, width, height;
} ScreenInfo; /* XineramaScreenInfo */

int XineramaQueryExtension(void* display, int* event_base, int* error_base) {
  (void)display;
  *event_base = 0;
  *error_base = 0;
  return 1;
}

ScreenInfo* XineramaQueryScreens(void* display, int* count) {
  enum { kMost = 512 };
  const char* text = getenv("VELMORA_MONITORS");
  ScreenInfo* screens = calloc(kMost, sizeof *screens);
  int n = 0, width, height, x, y, used;
  (void)display;
  while (screens && text && n < kMost &&
         sscanf(text, " %dx%d%d%d%n", &width, &height, &x, &y, &used) == 4) {
    screens[n].screen_number = n;
    screens[n].x_org = (short)x;
    screens[n].y_org = (short)y;
    screens[n].width = (short)width;
    screens[n].height = (short)height;
    ++n;
    text += used;
  }
  *count = n;
  return screens;
}
