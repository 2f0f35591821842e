/*
 * Registers the store.* commands. Each runs through with_store, which answers unavailable with
 * open_error when no store is open. load returns every entry, together with any file the store
 * kept aside during recovery. set, remove, commit and clear reply through answer, which maps a
 * failure to the store error type. commit first turns its set object and remove array into
 * store::Changes, and refuses the whole request if any member is malformed.
 */
#include <set>

#include "commands/commands.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::Json;
using bridge::Responder;

// Runs `action` on the open store, or answers with the reason there is none:
// "unavailable", with a message the page shows as it is.
template <typename Action>
bridge::Handler with_store(StoreSlot& slot, Action action) {
  return [&slot, action](const Json& args, const Responder& respond) {
    if (!slot.store) return respond.fail(bridge::ErrorType::unavailable, slot.open_error);
    action(*slot.store, args, respond);
  };
}

void answer(const Result<void>& done, const Responder& respond) {
  // Success replies with no value; the message of a failure is passed on as it is.
  if (done) return respond.ok();
  respond.fail(bridge::ErrorType::store, done.error().message);
}

void load(store::RecordStore& store, const Json& /*args*/, const Responder& respond) {
  auto entries = store.load_all();
  if (!entries) return respond.fail(bridge::ErrorType::store, entries.error().message);
  Json map = Json::object();
  for (auto& [key, value] : entries.value()) map[key] = std::move(value);
  // kept_aside names a file the store set aside while recovering; without one, both recovered
  // fields are null.
  const auto& kept = store.kept_aside();
  const auto reason = [](store::Recovery why) {
    // Any reason other than damaged_log is reported as unreadable.
    return why == store::Recovery::damaged_log ? "damagedLog" : "unreadable";
  };
  respond.ok({{"entries", std::move(map)},
              {"recoveredFile", kept ? Json(kept->file) : Json(nullptr)},
              {"recoveredReason", kept ? Json(reason(kept->reason)) : Json(nullptr)}});
}

// The view points into args, so it must not outlive the request's JSON.
std::string_view text(const Json& args, const char* name) {
  return args[name].get_ref<const std::string&>();
}

// The changes of a store.commit request, or why they cannot be applied.
// A key both set and removed is refused: which one was meant is unknown.
Result<store::Changes> changes_of(const Json& args) {
  store::Changes changes;
  std::set<std::string, std::less<>> removed;
  // Removed keys are collected first, so the set loop can spot a key that appears in both.
  for (const auto& key : args["remove"]) {
    if (!key.is_string()) return Error{ErrorCode::invalid, "every key in 'remove' must be a string"};
    removed.insert(key.get<std::string>());
    changes.remove.push_back(key.get<std::string>());
  }
  for (const auto& [key, value] : args["set"].items()) {
    if (!value.is_string()) return Error{ErrorCode::invalid, "the value of '" + key + "' in 'set' must be a string"};
    // Example: set {"a":"1"} with remove ["a"] is refused, while remove ["a","a"] is accepted with
    // the key listed twice.
    if (removed.contains(key)) return Error{ErrorCode::invalid, "'" + key + "' is both set and removed"};
    changes.set.emplace_back(key, value.get<std::string>());
  }
  return changes;
}

void commit(store::RecordStore& store, const Json& args, const Responder& respond) {
  auto changes = changes_of(args);
  if (!changes) return respond.fail(bridge::ErrorType::bad_request, changes.error().message);
  // The changes reach the store only after every member has passed, and they are handed to commit
  // in one call.
  answer(store.commit(changes.value()), respond);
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
  dispatcher.add("store.commit", {{"set", ArgType::object}, {"remove", ArgType::array}}, with_store(slot, commit));
  // clear takes no arguments and answers in the same way as the other writes.
  dispatcher.add("store.clear", {}, with_store(slot, [](auto& store, const Json&, const Responder& respond) {
                   answer(store.clear(), respond);
                 }));
}

}  // namespace fenruda::commands
