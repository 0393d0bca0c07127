// SPDX-License-Identifier: GPL-3.0-or-later
// keylag X Y W H KEY: types KEY (an X key name, "y" say) through the XTest extension, then prints
// the milliseconds from the key's press until the given region of the X screen changes, at most
// 2000.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    if (argc != 6)
        return 2;
    Display* display = XOpenDisplay(NULL);
    int event, error, major, minor;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor))
        return 2;
    const int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[5]));
    if (key == 0)
        return 2;
    const Window root = DefaultRootWindow(display);
    XImage* before = XGetImage(display, root, x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
    if (!before)
        return 2;
    const size_t bytes = (size_t)before->bytes_per_line * (size_t)h;
    const double start = Now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XSync(display, False);
    double at = start;
    for (;;) {
        XImage* now = XGetImage(display, root, x, y, (unsigned)w, (unsigned)h, AllPlanes, ZPixmap);
        at = Now();
        const int changed = now && memcmp(now->data, before->data, bytes) != 0;
        if (now)
            XDestroyImage(now);
        if (changed || at - start > 2000)
            break;
        const struct timespec nap = {0, 300000};
        nanosleep(&nap, NULL);
    }
    printf("%.1f\n", at - start);
    return 0;
}
