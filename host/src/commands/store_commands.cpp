#include "commands/commands.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::Json;
using bridge::Responder;

// Runs `action` on the open store, or answers with the reason there is none.
template <typename Action>
bridge::Handler with_store(StoreSlot& slot, Action action) {
  return [&slot, action](const Json& args, const Responder& respond) {
    if (!slot.store) return respond.fail(bridge::ErrorType::store, slot.open_error);
    action(*slot.store, args, respond);
  };
}

void answer(const Result<void>& done, const Responder& respond) {
  if (done) return respond.ok();
  respond.fail(bridge::ErrorType::store, done.error().message);
}

void load(store::RecordStore& store, const Json& /*args*/, const Responder& respond) {
  auto entries = store.load_all();
  if (!entries) return respond.fail(bridge::ErrorType::store, entries.error().message);
  Json map = Json::object();
  for (auto& [key, value] : entries.value()) map[key] = std::move(value);
  const auto& recovered = store.recovered_file();
  respond.ok({{"entries", std::move(map)}, {"recoveredFile", recovered ? Json(*recovered) : Json(nullptr)}});
}

std::string_view text(const Json& args, const char* name) {
  return args[name].get_ref<const std::string&>();
}

}  // namespace

void add_store_commands(bridge::Dispatcher& dispatcher, StoreSlot& slot) {
  dispatcher.add("store.load", {}, with_store(slot, load));
  dispatcher.add("store.set", {{"key", ArgType::string}, {"value", ArgType::string}},
                 with_store(slot, [](auto& store, const Json& args, const Responder& respond) {
                   answer(store.set(text(args, "key"), text(args, "value")), respond);
                 }));
  dispatcher.add("store.remove", {{"key", ArgType::string}},
                 with_store(slot, [](auto& store, const Json& args, const Responder& respond) {
                   answer(store.remove(text(args, "key")), respond);
                 }));
  dispatcher.add("store.clear", {}, with_store(slot, [](auto& store, const Json&, const Responder& respond) {
                   answer(store.clear(), respond);
                 }));
}

}  // namespace fenruda::commands
