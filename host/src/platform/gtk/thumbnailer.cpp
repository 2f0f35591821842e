/*
 * Turns encoded picture bytes into a small thumbnail. decode_scaled lets the loader shrink the
 * picture while decoding, so its longer side is at most max_side. make_thumbnail then turns the
 * result upright by its embedded orientation and encodes it again, as PNG when it has an alpha
 * channel and as JPEG otherwise. A failure to decode or encode gives no thumbnail.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/thumbnail_backend.hpp"

namespace fenruda::platform {
namespace {

// Asks the loader to decode at the thumbnail's size: a JPEG is then decoded
// at a fraction of its size, far quicker than whole and scaled afterwards.
void scale_while_loading(GdkPixbufLoader* loader, int width, int height, gpointer max_side_ptr) {
  const int max_side = *static_cast<int*>(max_side_ptr);
  // Example: a 4000×3000 picture with max_side 256 has scale 0.064 and is decoded at 256×192.
  const int longer = std::max(width, height);
  // Pictures already small enough are never enlarged, and a zero size never reaches the division.
  if (longer <= max_side || longer <= 0) return;
  const double scale = static_cast<double>(max_side) / longer;
  // The floor of one pixel keeps very thin pictures valid: 10000×10 at 256 would round its height
  // to 0.
  gdk_pixbuf_loader_set_size(loader, std::max(1, static_cast<int>(std::lround(width * scale))),
                             std::max(1, static_cast<int>(std::lround(height * scale))));
}

gtk::GObjectPtr<GdkPixbuf> decode_scaled(std::string_view picture, int max_side) {
  gtk::GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  // Pointing at the local max_side is valid because the signal fires inside the write and close
  // calls below, before this function returns.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(scale_while_loading), &max_side);
  const auto* data = reinterpret_cast<const guchar*>(picture.data());
  const gboolean written = gdk_pixbuf_loader_write(loader.get(), data, picture.size(), nullptr);
  // Close is called even when the write failed, so the loader is always closed before it is
  // released.
  const gboolean closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  if (!written || !closed) return nullptr;
  // The loader owns the pixbuf it hands out, so a reference is taken before the loader goes away.
  return gtk::retain(gdk_pixbuf_loader_get_pixbuf(loader.get()));
}

}  // namespace

std::optional<std::string> make_thumbnail(std::string_view picture, int max_side) {
  auto decoded = decode_scaled(picture, max_side);
  if (!decoded) return std::nullopt;
  gtk::GObjectPtr<GdkPixbuf> upright(gdk_pixbuf_apply_embedded_orientation(decoded.get()));
  if (!upright) return std::nullopt;
  // PNG keeps transparency, which JPEG would lose.
  const bool transparent = gdk_pixbuf_get_has_alpha(upright.get()) != FALSE;
  gchar* buffer = nullptr;
  gsize size = 0;
  const gboolean saved =
      transparent ? gdk_pixbuf_save_to_buffer(upright.get(), &buffer, &size, "png", nullptr, nullptr)
                  : gdk_pixbuf_save_to_buffer(upright.get(), &buffer, &size, "jpeg", nullptr, "quality", "85", nullptr);
  if (!saved) return std::nullopt;
  // The bytes are copied before GLib's buffer is freed.
  std::string thumbnail(buffer, size);
  g_free(buffer);
  return thumbnail;
}

}  // namespace fenruda::platform
