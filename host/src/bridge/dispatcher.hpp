#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/responder.hpp"

namespace fenruda::bridge {

enum class ArgType { string, object, array };

struct ArgRule {
  std::string name;
  ArgType type;
};

// Runs with arguments already checked against its ArgRules. May answer
// later: the Responder can be kept and called from another callback.
using Handler = std::function<void(const Json& args, const Responder& respond)>;

// Routes page requests {id, cmd, args} to registered commands.
class Dispatcher {
 public:
  explicit Dispatcher(std::string app_origin) : app_origin_(std::move(app_origin)) {}

  // Throws std::logic_error if `name` is already registered.
  void add(std::string name, std::vector<ArgRule> args, Handler handler);

  // Answers every request exactly once through `send`; never throws.
  // `document_url` is the page that sent it: only the application origin
  // gets its commands run.
  void dispatch(std::string_view request, std::string_view document_url, const Send& send) const noexcept;
  // The same for a request the transport has already read into a value.
  void dispatch_value(const Json& request, std::string_view document_url, const Send& send) const noexcept;

  // Every registered command name, sorted.
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  struct Command {
    std::vector<ArgRule> args;
    Handler handler;
  };

  void route(const Json& request, std::string_view document_url, const Responder& respond) const;

  std::string app_origin_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace fenruda::bridge
