/*
 * Registers the scheme on the web context as secure and CORS-enabled, and passes each request's
 * URI to the SchemeServer. A served asset is answered with status 200, the asset's content type
 * and a memory stream over its body. A failure is logged and answered with a not-found error.
 */
#include "platform/gtk/scheme_binding.hpp"

#include <string>

#include "platform/gtk/gobject_ptr.hpp"
#include "util/log.hpp"

namespace fenruda::platform::gtk {
namespace {

// Hands the decoded body to GLib without copying it again.
GBytes* take_bytes(std::string&& body) {
  // The string moves to the heap, and the free function deletes it when the last GBytes reference
  // drops, so the body can outlive on_request.
  auto* owned = new std::string(std::move(body));
  return g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
}

void fail(WebKitURISchemeRequest* request, const std::string& message) {
  log::warn("Failed to serve " + std::string(webkit_uri_scheme_request_get_uri(request)) + ": " + message);
  g_autoptr(GError) error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, message.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
}

}  // namespace

SchemeBinding::SchemeBinding(WebKitWebContext* context, std::string_view scheme, SchemeServer server)
    : server_(std::move(server)) {
  const std::string name(scheme);
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
  // Registered with this as user data and no destroy notify, so the binding has to stay alive
  // while the context can still make requests.
  webkit_web_context_register_uri_scheme(context, name.c_str(), on_request, this, nullptr);
}

void SchemeBinding::on_request(WebKitURISchemeRequest* request, gpointer self) {
  auto served = static_cast<SchemeBinding*>(self)->server_(webkit_uri_scheme_request_get_uri(request));
  // Every server error, whatever its kind, reaches the page as G_IO_ERROR_NOT_FOUND.
  if (!served) return fail(request, served.error().message);
  auto& asset = served.value();
  // Read before the body is moved out below, since moving empties asset.body.
  const auto size = static_cast<gint64>(asset.body.size());
  // The stream keeps its own reference, so dropping this one at scope end is fine.
  g_autoptr(GBytes) bytes = take_bytes(std::move(asset.body));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), std::string(asset.content_type).c_str());
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace fenruda::platform::gtk
