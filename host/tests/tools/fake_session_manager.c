// Test tool: a stand-in GNOME session manager on the session bus of
// DBUS_SESSION_BUS_ADDRESS, for the end-to-end tests of the session ending.
// Prints "ready" once it owns org.gnome.SessionManager, then one line per call
// a client makes ("RegisterClient <app id>", "Inhibit <flags> <reason>",
// "EndSessionResponse <true|false>", ...). Each line read on stdin names a
// signal to send to the registered clients: QueryEndSession, EndSession,
// CancelEndSession or Stop. Ends when stdin closes.
#include <gio/gio.h>

#include <stdio.h>
#include <string.h>

// Every registered client is given this one path, and all four signals are sent from it.
static const char kManagerPath[] = "/org/gnome/SessionManager";
static const char kClientPath[] = "/org/gnome/SessionManager/Client1";
static const char kClientInterface[] = "org.gnome.SessionManager.ClientPrivate";

// main exports interfaces[0] at kManagerPath and interfaces[1] at kClientPath, so the two
// interfaces must stay in this order.
static const char kIntrospection[] =
    "<node>"
    " <interface name='org.gnome.SessionManager'>"
    "  <method name='RegisterClient'>"
    "   <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='o' direction='out'/>"
    "  </method>"
    "  <method name='UnregisterClient'><arg type='o' direction='in'/></method>"
    "  <method name='Inhibit'>"
    "   <arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "   <arg type='u' direction='in'/><arg type='u' direction='out'/>"
    "  </method>"
    "  <method name='Uninhibit'><arg type='u' direction='in'/></method>"
    "  <method name='IsInhibited'><arg type='u' direction='in'/><arg type='b' direction='out'/></method>"
    " </interface>"
    " <interface name='org.gnome.SessionManager.ClientPrivate'>"
    "  <method name='EndSessionResponse'><arg type='b' direction='in'/><arg type='s' direction='in'/></method>"
    "  <signal name='QueryEndSession'><arg type='u'/></signal>"
    "  <signal name='EndSession'><arg type='u'/></signal>"
    "  <signal name='CancelEndSession'/>"
    "  <signal name='Stop'/>"
    " </interface>"
    "</node>";

// Shared by every callback through its user data; inhibitors counts Inhibit calls to hand out
// cookies.
struct Tool {
  GDBusConnection* bus;
  GMainLoop* loop;
  guint inhibitors;
};

// Flushed per line so a test reading stdout through a pipe sees each line as it happens.
static void say(const char* line) {
  printf("%s\n", line);
  fflush(stdout);
}

// Serves both objects, choosing by method name alone; other methods such as UnregisterClient and
// Uninhibit are printed by name and answered with no value.
static void on_manager_call(GDBusConnection* connection, const char* sender, const char* path, const char* interface,
                            const char* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                            gpointer data) {
  (void)connection;
  (void)sender;
  (void)path;
  (void)interface;
  struct Tool* tool = data;
  char* line = NULL;
  GVariant* reply = NULL;
  if (strcmp(method, "RegisterClient") == 0) {
    const char* app_id = NULL;
    const char* startup_id = NULL;
    // &s borrows the strings from parameters instead of copying them, so nothing is freed for them
    // here.
    g_variant_get(parameters, "(&s&s)", &app_id, &startup_id);
    line = g_strdup_printf("RegisterClient %s", app_id);
    reply = g_variant_new("(o)", kClientPath);
  } else if (strcmp(method, "Inhibit") == 0) {
    const char* app_id = NULL;
    const char* reason = NULL;
    guint32 toplevel = 0;
    guint32 flags = 0;
    // Arguments arrive as app id, toplevel, reason, flags; the printed line puts flags before
    // reason.
    g_variant_get(parameters, "(&su&su)", &app_id, &toplevel, &reason, &flags);
    line = g_strdup_printf("Inhibit %u %s", flags, reason);
    // Pre-incremented, so cookies run 1, 2, 3 and none is 0.
    reply = g_variant_new("(u)", ++tool->inhibitors);
  } else if (strcmp(method, "IsInhibited") == 0) {
    line = g_strdup("IsInhibited");
    reply = g_variant_new("(b)", FALSE);
  } else if (strcmp(method, "EndSessionResponse") == 0) {
    gboolean ok = FALSE;
    const char* reason = NULL;
    g_variant_get(parameters, "(b&s)", &ok, &reason);
    line = g_strdup_printf("EndSessionResponse %s", ok ? "true" : "false");
  } else {
    line = g_strdup(method);
  }
  say(line);
  g_free(line);
  // reply stays NULL for methods without outputs, which sends an empty reply.
  g_dbus_method_invocation_return_value(invocation, reply);
}

static const GDBusInterfaceVTable kVTable = {on_manager_call, NULL, NULL, {0}};

static void on_name_acquired(GDBusConnection* connection, const char* name, gpointer data) {
  (void)connection;
  (void)name;
  (void)data;
  say("ready");
}

// Also called when the name cannot be acquired at all; quitting the loop ends the tool.
static void on_name_lost(GDBusConnection* connection, const char* name, gpointer data) {
  (void)connection;
  (void)name;
  fprintf(stderr, "could not own the session manager's name\n");
  g_main_loop_quit(((struct Tool*)data)->loop);
}

static gboolean on_command(GIOChannel* input, GIOCondition condition, gpointer data) {
  (void)condition;
  struct Tool* tool = data;
  char* line = NULL;
  gsize length = 0;
  // End of stdin, or any status other than a normal line, stops the loop and removes this watch.
  if (g_io_channel_read_line(input, &line, &length, NULL, NULL) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(tool->loop);
    return G_SOURCE_REMOVE;
  }
  g_strstrip(line);
  // QueryEndSession and EndSession carry one uint32 flags argument, always 0 here; the others
  // carry none.
  const gboolean with_flags = strcmp(line, "QueryEndSession") == 0 || strcmp(line, "EndSession") == 0;
  GError* error = NULL;
  // A NULL destination broadcasts to all listeners; a line that is not a valid signal name fails
  // here and is only reported, and reading goes on.
  if (!g_dbus_connection_emit_signal(tool->bus, NULL, kClientPath, kClientInterface, line,
                                     with_flags ? g_variant_new("(u)", 0) : NULL, &error)) {
    fprintf(stderr, "could not send %s: %s\n", line, error->message);
    g_error_free(error);
  }
  // Flushed so the signal is on the bus before the next command is read or the tool exits.
  g_dbus_connection_flush_sync(tool->bus, NULL, NULL);
  g_free(line);
  return G_SOURCE_CONTINUE;
}

int main(void) {
  GError* error = NULL;
  struct Tool tool = {g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error), g_main_loop_new(NULL, FALSE), 0};
  if (!tool.bus) {
    fprintf(stderr, "no session bus: %s\n", error->message);
    return 2;
  }
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, NULL);
  if (!g_dbus_connection_register_object(tool.bus, kManagerPath, node->interfaces[0], &kVTable, &tool, NULL, NULL) ||
      !g_dbus_connection_register_object(tool.bus, kClientPath, node->interfaces[1], &kVTable, &tool, NULL, NULL)) {
    fprintf(stderr, "could not export the session manager's objects\n");
    return 2;
  }
  // Ownership completes later inside the loop; the objects are exported first so any call that
  // follows ready finds them.
  g_bus_own_name_on_connection(tool.bus, "org.gnome.SessionManager", G_BUS_NAME_OWNER_FLAGS_NONE, on_name_acquired,
                               on_name_lost, &tool, NULL);
  // Watches fd 0 for input and hang-up, so a closed stdin wakes on_command, whose read then fails
  // and ends the loop.
  GIOChannel* input = g_io_channel_unix_new(0);
  g_io_add_watch(input, G_IO_IN | G_IO_HUP, on_command, &tool);
  g_main_loop_run(tool.loop);
  return 0;
}
