/*
 * Serializes replies as {id, ok} or {id, error: {type, message}}. It also keeps one request's id
 * and Send in a shared State whose done flag lets only the first answer through. Copies of a
 * Responder share that State, so whichever copy answers first wins, and the State's destructor
 * sends an internal error when none did.
 */
#include "bridge/responder.hpp"

#include "util/log.hpp"

namespace fenruda::bridge {
namespace {

// Invalid UTF-8 (from an old database, say) must not turn a reply into an
// exception; it is replaced instead.
std::string dump(const Json& reply) {
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string_view to_string(ErrorType type) {
  switch (type) {
    case ErrorType::bad_request: return "bad_request";
    case ErrorType::unknown_command: return "unknown_command";
    case ErrorType::refused: return "refused";
    case ErrorType::store: return "store";
    case ErrorType::network: return "network";
    case ErrorType::unavailable: return "unavailable";
    case ErrorType::internal: return "internal";
  }
  return "internal";
}

std::string ok_reply(const Json& id, const Json& value) {
  return dump(Json{{"id", id}, {"ok", value}});
}

std::string error_reply(const Json& id, ErrorType type, std::string_view message) {
  return dump(Json{{"id", id}, {"error", {{"type", to_string(type)}, {"message", message}}}});
}

struct Responder::State {
  Json id;
  Send send;
  bool done = false;

  State(Json request_id, Send sender) : id(std::move(request_id)), send(std::move(sender)) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() {
    // deliver is noexcept and catches whatever send throws, so this destructor cannot throw.
    if (!done) deliver([this] { return error_reply(id, ErrorType::internal, "the command gave no answer"); });
  }

  template <typename MakeReply>
  void deliver(MakeReply make) noexcept {
    if (done) return;
    // done is set before send runs, so a reply made from within send, or a send that fails, still
    // counts as the one answer and is never retried.
    done = true;
    try {
      send(make());
    } catch (const std::exception& e) {
      log::warn(std::string("Failed to send a bridge reply: ") + e.what());
    } catch (...) {
      log::warn("Failed to send a bridge reply");
    }
  }
};

Responder::Responder(Json id, Send send) : state_(std::make_shared<State>(std::move(id), std::move(send))) {}

void Responder::ok(Json value) const noexcept {
  state_->deliver([&] { return ok_reply(state_->id, value); });
}

void Responder::fail(ErrorType type, std::string_view message) const noexcept {
  state_->deliver([&] { return error_reply(state_->id, type, message); });
}

bool Responder::answered() const noexcept {
  return state_->done;
}

}  // namespace fenruda::bridge
