/*
 * Registers pictures.put, pictures.remove and pictures.list. Each is wrapped by with_pictures, so
 * it runs only while the store is open and otherwise answers store with open_error. put checks the
 * declared type, decodes the Base64 and confirms from the bytes that they are a picture. Only then
 * does it store them and queue the thumbnail.
 */
#include <string>
#include <vector>

#include "commands/commands.hpp"
#include "store/picture_sniff.hpp"
#include "store/record_codec.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::Json;
using bridge::Responder;

// Runs `action` on the open picture store, or answers with the reason there is none.
template <typename Action>
bridge::Handler with_pictures(StoreSlot& slot, Action action) {
  // slot is captured by reference, so each call sees the store as it is at that moment; slot must
  // outlive the handler.
  return [&slot, action](const Json& args, const Responder& respond) {
    if (!slot.store) return respond.fail(bridge::ErrorType::store, slot.open_error);
    action(slot.store->pictures(), args, respond);
  };
}

void fail(const Error& error, const Responder& respond) {
  // Invalid errors become bad_request; every other code is reported as store.
  respond.fail(error.code == ErrorCode::invalid ? bridge::ErrorType::bad_request : bridge::ErrorType::store,
               error.message);
}

void put(store::PictureStore& pictures, const QueueThumbnail& queue_thumbnail, const Json& args,
         const Responder& respond) {
  const auto& mime = args["mime"].get_ref<const std::string&>();
  // The declared type is checked only for the image/ prefix.
  if (!mime.starts_with("image/")) return respond.fail(bridge::ErrorType::bad_request, "mime must be an image type");
  auto bytes = store::decode_base64(args["base64"].get_ref<const std::string&>());
  // A string that does not decode is a bad request, not a refusal.
  if (!bytes) return respond.fail(bridge::ErrorType::bad_request, "base64 is not Base64");
  // Judged by the bytes, whatever the page declared.
  if (!store::sniff_image_type(*bytes)) {
    return respond.fail(bridge::ErrorType::refused, "not a picture (JPEG, PNG, GIF, WebP or BMP)");
  }
  auto hash = pictures.put(*bytes);
  // A storage failure is answered before anything is queued.
  if (!hash) return fail(hash.error(), respond);
  // Decoding a photo of a few megabytes takes longer than storing it: the
  // thumbnail is made afterwards, or when first shown if that comes sooner.
  if (queue_thumbnail) queue_thumbnail(hash.value());
  // The reply gives the page the hash under which the picture was stored.
  respond.ok({{"hash", std::move(hash).value()}});
}

void remove(store::PictureStore& pictures, const Json& args, const Responder& respond) {
  std::vector<std::string> hashes;
  // Every member is checked before anything is removed, so one bad hash leaves the store
  // unchanged.
  for (const auto& hash : args["hashes"]) {
    if (!hash.is_string() || !store::is_picture_hash(hash.get_ref<const std::string&>())) {
      return respond.fail(bridge::ErrorType::bad_request, "every member of 'hashes' must be 64 hex digits");
    }
    hashes.push_back(hash.get<std::string>());
  }
  // An empty hashes array still calls remove, with an empty list.
  auto done = pictures.remove(hashes);
  if (!done) return fail(done.error(), respond);
  respond.ok();
}

// The arguments are unused, because the command declares none.
void list(store::PictureStore& pictures, const Json& /*args*/, const Responder& respond) {
  auto hashes = pictures.list();
  if (!hashes) return fail(hashes.error(), respond);
  respond.ok({{"hashes", std::move(hashes).value()}});
}

}  // namespace

void add_picture_commands(bridge::Dispatcher& dispatcher, StoreSlot& slot, QueueThumbnail queue_thumbnail) {
  // queue_thumbnail is moved into the put handler alone; remove and list do not use it.
  dispatcher.add("pictures.put", {{"mime", ArgType::string}, {"base64", ArgType::string}},
                 with_pictures(slot, [queue = std::move(queue_thumbnail)](store::PictureStore& pictures,
                                                                          const Json& args, const Responder& respond) {
                   put(pictures, queue, args, respond);
                 }));
  dispatcher.add("pictures.remove", {{"hashes", ArgType::array}}, with_pictures(slot, remove));
  dispatcher.add("pictures.list", {}, with_pictures(slot, list));
}

}  // namespace fenruda::commands
