/* The floor of the stack the app is built on: a GTK window holding one WebKit
 * web view that shows a line of inline HTML. Built only for the frugality
 * bench.
 *
 *   bare-webview [--renderer=auto|gl|software] [--automation]
 *
 * --renderer picks the web view's hardware-acceleration policy the way the app
 * does: auto composites with GL only where a GPU render node exists, gl always,
 * software never.
 * --automation lets WebKitWebDriver drive the view, so the bench can read it as
 * it reads the app. Once the page has painted its first frame the program
 * prints "first-frame <ms since 1970>" on stdout. SIGTERM or SIGINT ends it
 * cleanly. */
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <glob.h>
#include <stdio.h>
#include <string.h>

/* A frame after the first one is being drawn has been handed to the compositor,
 * and a task after it runs once that frame is out. */
static const char kPage[] =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Bare web "
    "view</title></head>"
    "<body><p>A bare web view with one line of text.</p>"
    "<script>requestAnimationFrame(() => setTimeout(() => "
    "window.webkit.messageHandlers.painted.postMessage(performance.timeOrigin "
    "+ performance.now())));"
    "</script></body></html>";

enum renderer { RENDERER_AUTO, RENDERER_GL, RENDERER_SOFTWARE };

static WebKitWebView* the_view;

static gboolean has_gpu_render_node(void) {
  glob_t found = {0};
  const gboolean any = glob("/dev/dri/renderD*", 0, NULL, &found) == 0 && found.gl_pathc > 0;
  globfree(&found);
  return any;
}

static void on_painted(WebKitUserContentManager* manager, WebKitJavascriptResult* result, gpointer data) {
  (void)manager;
  (void)result;
  (void)data;
  printf("first-frame %.1f\n", (double)g_get_real_time() / 1000.0);
  fflush(stdout);
}

static WebKitWebView* on_create_web_view(WebKitAutomationSession* session, gpointer data) {
  (void)session;
  (void)data;
  return the_view;
}

static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer data) {
  (void)context;
  (void)data;
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "bare-webview");
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), NULL);
}

/* Closing the window ends the main loop through its "destroy" handler. */
static gboolean on_stop_signal(gpointer window) {
  gtk_widget_destroy(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

static int usage(const char* arg) {
  fprintf(stderr,
          "bare-webview: unknown option %s\nusage: bare-webview "
          "[--renderer=auto|gl|software] [--automation]\n",
          arg);
  return 2;
}

int main(int argc, char** argv) {
  enum renderer renderer = RENDERER_AUTO;
  gboolean automation = FALSE;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--renderer=auto") == 0)
      renderer = RENDERER_AUTO;
    else if (strcmp(argv[i], "--renderer=gl") == 0)
      renderer = RENDERER_GL;
    else if (strcmp(argv[i], "--renderer=software") == 0)
      renderer = RENDERER_SOFTWARE;
    else if (strcmp(argv[i], "--automation") == 0)
      automation = TRUE;
    else
      return usage(argv[i]);
  }
  if (!gtk_init_check(NULL, NULL)) {
    fprintf(stderr, "bare-webview: no display\n");
    return 1;
  }

  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_set_automation_allowed(context, automation);
  if (automation) g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), NULL);

  WebKitSettings* settings = webkit_settings_new();
  if (renderer == RENDERER_SOFTWARE || (renderer == RENDERER_AUTO && !has_gpu_render_node()))
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  else if (renderer == RENDERER_GL)
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::painted", G_CALLBACK(on_painted), NULL);
  webkit_user_content_manager_register_script_message_handler(content, "painted");

  the_view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                   "user-content-manager", content, "is-controlled-by-automation", automation, NULL));
  g_object_unref(settings);
  g_object_unref(content);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare web view");
  gtk_window_set_default_size(GTK_WINDOW(window), 1400, 800);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(the_view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  g_unix_signal_add(SIGTERM, on_stop_signal, window);
  g_unix_signal_add(SIGINT, on_stop_signal, window);

  webkit_web_view_load_html(the_view, kPage, "about:blank");
  gtk_widget_show_all(window);
  gtk_main();

  g_object_unref(context);
  return 0;
}
