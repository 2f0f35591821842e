#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fenruda::bridge {

using Json = nlohmann::json;

enum class ErrorType { bad_request, unknown_command, refused, store, network, unavailable, internal };

std::string_view to_string(ErrorType type);

// Delivers one serialized reply to the page.
using Send = std::function<void(std::string reply)>;

// Answers one request exactly once. Copies share the answer; later answers
// are ignored, and if the last copy goes away unanswered the page gets an
// "internal" error instead of a promise that never settles.
class Responder {
 public:
  Responder(Json id, Send send);

  void ok(Json value = nullptr) const noexcept;
  void fail(ErrorType type, std::string_view message) const noexcept;
  [[nodiscard]] bool answered() const noexcept;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Serialized replies, also used where no Responder exists yet.
std::string ok_reply(const Json& id, const Json& value);
std::string error_reply(const Json& id, ErrorType type, std::string_view message);

}  // namespace fenruda::bridge
