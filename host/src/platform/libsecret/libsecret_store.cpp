#include "platform/libsecret/libsecret_store.hpp"

#include <cstring>
#include <libsecret/secret.h>
#include <memory>
#include <string>

#include "platform/secret_backend.hpp"
#include "util/log.hpp"

namespace fenruda::platform {

std::unique_ptr<secrets::SecretStore> make_secret_store() {
  return std::make_unique<libsecret::LibsecretStore>();
}

}  // namespace fenruda::platform

namespace fenruda::platform::libsecret {
namespace {

constexpr const char* kSchemaName = "io.fenruda.Fenruda.ApiKey";

constexpr SecretSchema schema_with(SecretSchemaFlags flags) {
  SecretSchema schema{};
  schema.name = kSchemaName;
  schema.flags = flags;
  schema.attributes[0] = {"provider", SECRET_SCHEMA_ATTRIBUTE_STRING};
  return schema;
}

constexpr SecretSchema kSchema = schema_with(SECRET_SCHEMA_NONE);
// Searches leave the schema name out: a locked keyring does not match on it,
// so a search with it finds nothing there and never offers to unlock it.
// Results are filtered by the name once they are unlocked.
constexpr SecretSchema kSearchSchema = schema_with(SECRET_SCHEMA_DONT_MATCH_NAME);

std::string label_of(secrets::Provider provider) {
  return provider == secrets::Provider::gemini ? "Fenruda: Gemini API key" : "Fenruda: OpenAI API key";
}

const char* attribute_of(secrets::Provider provider) {
  return provider == secrets::Provider::gemini ? "gemini" : "chatgpt";
}

// No bus, nothing owning org.freedesktop.secrets, a collection that stays
// locked or does not exist: there is no credential store to use.
bool means_unavailable(const GError* error) {
  // The bus could not be reached, or the service did not answer in time.
  if (error->domain == G_IO_ERROR) return true;
  if (error->domain == SECRET_ERROR)
    return error->code == SECRET_ERROR_IS_LOCKED || error->code == SECRET_ERROR_NO_SUCH_OBJECT;
  if (error->domain == G_DBUS_ERROR) {
    switch (error->code) {
      case G_DBUS_ERROR_SERVICE_UNKNOWN:
      case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
      case G_DBUS_ERROR_NO_SERVER:
      case G_DBUS_ERROR_DISCONNECTED:
      case G_DBUS_ERROR_FILE_NOT_FOUND:
      case G_DBUS_ERROR_UNKNOWN_OBJECT:  // the default collection is gone and could not be created
      case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
      case G_DBUS_ERROR_SPAWN_FORK_FAILED:
      case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
      case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
      case G_DBUS_ERROR_SPAWN_FAILED:
      case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
      case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
      case G_DBUS_ERROR_SPAWN_NO_MEMORY: return true;
      default: return false;
    }
  }
  return false;
}

Error error_of(const GError* error, const char* doing) {
  const auto code = means_unavailable(error) ? ErrorCode::unavailable : ErrorCode::failed;
  std::string message = std::string("the credential store could not ") + doing + ": " + error->message;
  log::warn("Failed to use the credential store: " + message);
  return Error{code, std::move(message)};
}

// One call in flight: the provider, the value to store and the caller's callback.
template <typename Done>
struct Call {
  secrets::Provider provider{};
  std::string value;
  Done done;
};

struct ListFree {
  void operator()(GList* items) const noexcept { g_list_free_full(items, g_object_unref); }
};
using ItemList = std::unique_ptr<GList, ListFree>;

struct ValueUnref {
  void operator()(SecretValue* value) const noexcept {
    if (value != nullptr) secret_value_unref(value);
  }
};

bool is_ours(SecretItem* item) {
  g_autofree gchar* schema = secret_item_get_schema_name(item);
  return schema != nullptr && std::strcmp(schema, kSchemaName) == 0;
}

// What a search found: our first unlocked item, and whether anything stayed locked.
struct Found {
  SecretItem* ours = nullptr;
  bool locked = false;
};

Found sort_out(GList* items) {
  Found found;
  for (GList* entry = items; entry != nullptr; entry = entry->next) {
    auto* item = SECRET_ITEM(entry->data);
    if (secret_item_get_locked(item)) {
      found.locked = true;
    } else if (found.ours == nullptr && is_ours(item)) {
      found.ours = item;
    }
  }
  return found;
}

Error locked_error(const char* doing) {
  std::string message = std::string("the credential store could not ") + doing + ": the keyring is locked";
  log::warn("Failed to use the credential store: " + message);
  return Error{ErrorCode::unavailable, std::move(message)};
}

// Finds every item with the provider's attribute, asking the service to
// unlock them (it may show its unlock prompt). Items still locked afterwards
// come back locked: libsecret's simple lookup and clear would take those for
// "nothing there".
template <typename Done>
void search(Call<Done>* call, SecretSearchFlags flags, GAsyncReadyCallback callback) {
  g_autoptr(GHashTable) attributes =
      secret_attributes_build(&kSearchSchema, "provider", attribute_of(call->provider), nullptr);
  const auto all_flags = static_cast<SecretSearchFlags>(flags | SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
  secret_service_search(nullptr, &kSearchSchema, attributes, all_flags, nullptr, callback, call);
}

ItemList search_finish(GAsyncResult* result, GError** error) {
  return ItemList(secret_service_search_finish(nullptr, result, error));
}

void on_found_for_read(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call<secrets::ReadDone>> call(static_cast<Call<secrets::ReadDone>*>(data));
  g_autoptr(GError) error = nullptr;
  const ItemList items = search_finish(result, &error);
  if (error != nullptr) return call->done(error_of(error, "read the key"));
  const auto found = sort_out(items.get());
  if (found.ours == nullptr) return found.locked ? call->done(locked_error("read the key")) : call->done(std::string());
  const std::unique_ptr<SecretValue, ValueUnref> value(secret_item_get_secret(found.ours));
  if (!value) return call->done(Error{ErrorCode::failed, "the credential store did not hand over the key"});
  gsize size = 0;
  const gchar* bytes = secret_value_get(value.get(), &size);
  call->done(std::string(bytes != nullptr ? bytes : "", size));
}

void on_stored(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call<secrets::WriteDone>> call(static_cast<Call<secrets::WriteDone>*>(data));
  g_autoptr(GError) error = nullptr;
  if (!secret_password_store_finish(result, &error)) return call->done(error_of(error, "store the key"));
  call->done(Result<void>());
}

void on_cleared(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call<secrets::WriteDone>> call(static_cast<Call<secrets::WriteDone>*>(data));
  g_autoptr(GError) error = nullptr;
  // FALSE without an error: there was nothing to remove, which is fine.
  secret_password_clear_finish(result, &error);
  if (error != nullptr) return call->done(error_of(error, "remove the key"));
  call->done(Result<void>());
}

void on_found_for_clear(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call<secrets::WriteDone>> call(static_cast<Call<secrets::WriteDone>*>(data));
  g_autoptr(GError) error = nullptr;
  const ItemList items = search_finish(result, &error);
  if (error != nullptr) return call->done(error_of(error, "remove the key"));
  const auto found = sort_out(items.get());
  if (found.ours == nullptr)
    return found.locked ? call->done(locked_error("remove the key")) : call->done(Result<void>());
  const char* provider = attribute_of(call->provider);
  secret_password_clear(&kSchema, nullptr, on_cleared, call.release(), "provider", provider, nullptr);
}

}  // namespace

void LibsecretStore::read(secrets::Provider provider, secrets::ReadDone done) {
  auto* call = new Call<secrets::ReadDone>{provider, {}, std::move(done)};
  search(call, SECRET_SEARCH_LOAD_SECRETS, on_found_for_read);
}

void LibsecretStore::write(secrets::Provider provider, std::string value, secrets::WriteDone done) {
  auto* call = new Call<secrets::WriteDone>{provider, std::move(value), std::move(done)};
  if (call->value.empty()) return search(call, SECRET_SEARCH_NONE, on_found_for_clear);
  secret_password_store(&kSchema, SECRET_COLLECTION_DEFAULT, label_of(provider).c_str(), call->value.c_str(), nullptr,
                        on_stored, call, "provider", attribute_of(provider), nullptr);
}

}  // namespace fenruda::platform::libsecret
