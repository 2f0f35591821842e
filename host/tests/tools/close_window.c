// Test tool: sends WM_DELETE_WINDOW to the mapped top-level window titled argv[1], as a
// window manager's close button would. Exits 1 when no such window is shown.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <stdio.h>
#include <string.h>
static Window find(Display* d, Window w, const char* name) {
  char* n = NULL;
  XWindowAttributes a;
  if (XFetchName(d, w, &n) && n) {
    int m = strcmp(n, name) == 0 && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
    XFree(n); if (m) return w;
  }
  Window r, p, *kids; unsigned int k;
  if (!XQueryTree(d, w, &r, &p, &kids, &k)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < k && !found; i++) found = find(d, kids[i], name);
  if (kids) XFree(kids);
  return found;
}
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window w = find(d, DefaultRootWindow(d), argv[1]);
  if (!w) { fprintf(stderr, "no window\n"); return 1; }
  XEvent e; memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage; e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32; e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e); XFlush(d); XCloseDisplay(d);
  printf("sent delete to 0x%lx\n", w);
  return 0;
}
