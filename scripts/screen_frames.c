/* Takes frames of an area of an X screen at a steady rate, for scripts/pictures: a separate
 * screenshot program a frame (ImageMagick's import) takes a tenth of a second or more on a busy
 * machine, too slow for an animation of the clock's sway.
 *   screen_frames WxH+X+Y COUNT INTERVAL_MS FOLDER
 * Writes FOLDER/000.ppm, 001.ppm, ... from the display $DISPLAY names, and prints, a line a
 * frame, the milliseconds from the first frame at which each was taken. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <time.h>

static double NowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

static int WriteFrame(XImage* image, const char* folder, int index) {
  char path[4096];
  snprintf(path, sizeof path, "%s/%03d.ppm", folder, index);
  FILE* file = fopen(path, "wb");
  if (!file) return 0;
  fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      /* Xvfb's 24-bit screens: eight bits each of red, green and blue. */
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {(unsigned char)((pixel & image->red_mask) >> 16),
                                    (unsigned char)((pixel & image->green_mask) >> 8),
                                    (unsigned char)(pixel & image->blue_mask)};
      fwrite(rgb, 1, 3, file);
    }
  }
  return fclose(file) == 0;
}

int main(int argc, char** argv) {
  unsigned width, height;
  int x, y, count, interval_ms;
  if (argc != 5 || sscanf(argv[1], "%ux%u%d%d", &width, &height, &x, &y) != 4 ||
      sscanf(argv[2], "%d", &count) != 1 || sscanf(argv[3], "%d", &interval_ms) != 1) {
    fprintf(stderr, "usage: screen_frames WxH+X+Y COUNT INTERVAL_MS FOLDER\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "screen_frames: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const double start = NowMs();
  for (int frame = 0; frame < count; ++frame) {
    /* Each frame at its own time from the start, however long the ones before took. */
    const double due = start + (double)frame * interval_ms;
    const double wait = due - NowMs();
    if (wait > 0) {
      const struct timespec pause = {(time_t)(wait / 1000),
                                     (long)((wait - (time_t)(wait / 1000) * 1000) * 1e6)};
      nanosleep(&pause, NULL);
    }
    const double taken = NowMs() - start;
    XImage* image = XGetImage(display, root, x, y, width, height, AllPlanes, ZPixmap);
    if (!image || !WriteFrame(image, argv[4], frame)) {
      fprintf(stderr, "screen_frames: cannot take or write frame %d\n", frame);
      return 1;
    }
    XDestroyImage(image);
    printf("%.0f\n", taken);
  }
  XCloseDisplay(display);
  return 0;
}
