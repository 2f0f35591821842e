// Test tool: sends WM_DELETE_WINDOW to the mapped top-level window titled argv[1], as a
// window manager's close button would. Exits 1 when no such window is shown.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

// A window counts only if its WM_NAME equals name exactly and its map state is IsViewable, which
// needs it and every ancestor mapped; attributes are fetched only after the title matches.
static int is_shown_with_name(Display* display, Window window, const char* name) {
  char* title = NULL;
  if (!XFetchName(display, window, &title) || !title) return 0;
  XWindowAttributes attributes;
  const int shown = strcmp(title, name) == 0 && XGetWindowAttributes(display, window, &attributes) &&
                    attributes.map_state == IsViewable;
  XFree(title);
  return shown;
}

// Depth-first over XQueryTree children, returning the first match or 0; a window whose tree cannot
// be read ends that branch.
static Window find(Display* display, Window window, const char* name) {
  if (is_shown_with_name(display, window, name)) return window;
  Window root = 0;
  Window parent = 0;
  Window* children = NULL;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; i++) found = find(display, children[i], name);
  if (children) XFree(children);
  return found;
}

int main(int argc, char** argv) {
  // Exit code 2 means no argument or no display, apart from 1 for no window.
  if (argc < 2) return 2;
  Display* display = XOpenDisplay(NULL);
  if (!display) return 2;
  const Window window = find(display, DefaultRootWindow(display), argv[1]);
  if (!window) {
    fprintf(stderr, "no window\n");
    return 1;
  }
  // The ICCCM close request: a WM_PROTOCOLS message of format 32 carrying WM_DELETE_WINDOW and a
  // timestamp.
  XEvent event = {.xclient = {.type = ClientMessage,
                              .window = window,
                              .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                              .format = 32,
                              .data.l = {(long)XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime}}};
  // With an empty event mask the event goes to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  printf("sent delete to 0x%lx\n", window);
  return 0;
}
