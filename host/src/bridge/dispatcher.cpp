/*
 * Turns each page request into exactly one answer. dispatch parses the text, dispatch_value builds
 * a Responder for the request's id, and route checks the origin, the {id, cmd, args} envelope and
 * the command's ArgRules before calling its handler. Every refusal goes through that same
 * Responder, and an exception from a handler becomes an internal error. Commands are kept in an
 * ordered map, so names comes out sorted.
 */
#include "bridge/dispatcher.hpp"

#include <stdexcept>

#include "links/url.hpp"
#include "util/log.hpp"

namespace fenruda::bridge {
namespace {

bool has_type(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::string: return value.is_string();
    case ArgType::object: return value.is_object();
    case ArgType::array: return value.is_array();
  }
  return false;
}

const char* type_name(ArgType type) {
  switch (type) {
    case ArgType::string: return "a string";
    case ArgType::object: return "an object";
    case ArgType::array: return "an array";
  }
  return "?";
}

// The first problem with the arguments, or an empty text.
std::string check_args(const Json& args, const std::vector<ArgRule>& rules) {
  for (const auto& rule : rules) {
    const auto it = args.find(rule.name);
    // Rules are checked in order and the first problem wins; keys in args that no rule names reach
    // the handler unchecked.
    if (it == args.end()) return "missing argument '" + rule.name + "'";
    if (!has_type(*it, rule.type)) return "argument '" + rule.name + "' must be " + type_name(rule.type);
  }
  return {};
}

// The first problem with the envelope, or an empty text.
std::string check_envelope(const Json& request) {
  if (!request.is_object()) return "request must be an object";
  if (!request.contains("id") || !request["id"].is_number()) return "id must be a number";
  if (!request.contains("cmd") || !request["cmd"].is_string()) return "cmd must be a string";
  if (!request.contains("args") || !request["args"].is_object()) return "args must be an object";
  return {};
}

Json id_of(const Json& request) {
  // Whatever id holds, even a non-number, is echoed back so the page can match the error to its
  // request; without an id the reply carries null.
  if (request.is_object() && request.contains("id")) return request["id"];
  return nullptr;
}

}  // namespace

void Dispatcher::add(std::string name, std::vector<ArgRule> args, Handler handler) {
  if (commands_.contains(name)) throw std::logic_error("command registered twice: " + name);
  commands_.emplace(std::move(name), Command{std::move(args), std::move(handler)});
}

std::vector<std::string> Dispatcher::names() const {
  std::vector<std::string> found;
  found.reserve(commands_.size());
  for (const auto& entry : commands_) found.push_back(entry.first);
  return found;
}

void Dispatcher::dispatch(std::string_view request, std::string_view document_url, const Send& send) const noexcept {
  try {
    // Passing false makes parse return a discarded value instead of throwing on bad JSON, so
    // dispatch_value can answer it as bad_request.
    dispatch_value(Json::parse(request, nullptr, false), document_url, send);
  } catch (...) {
    log::warn("Failed to read a bridge request");
  }
}

void Dispatcher::dispatch_value(const Json& request, std::string_view document_url, const Send& send) const noexcept {
  try {
    // Built before any check, so a parse failure and every refusal below are answered with the
    // request's id, or with null.
    const Responder respond(request.is_discarded() ? Json(nullptr) : id_of(request), send);
    try {
      if (request.is_discarded()) return respond.fail(ErrorType::bad_request, "request is not JSON");
      route(request, document_url, respond);
    } catch (const std::exception& e) {
      log::warn(std::string("Error in a bridge command: ") + e.what());
      respond.fail(ErrorType::internal, e.what());
    } catch (...) {
      respond.fail(ErrorType::internal, "unexpected failure");
    }
  } catch (...) {
    // Only allocation can land here; there is nothing left to answer with.
    log::warn("Failed to handle a bridge request");
  }
}

void Dispatcher::route(const Json& request, std::string_view document_url, const Responder& respond) const {
  const auto origin = links::origin_of(document_url);
  // The origin is checked before the envelope, so a page from another origin gets only "refused",
  // whatever it sent.
  if (!origin || *origin != app_origin_) {
    return respond.fail(ErrorType::refused, "the page is not on the application origin");
  }
  if (auto problem = check_envelope(request); !problem.empty()) {
    return respond.fail(ErrorType::bad_request, problem);
  }
  const auto& name = request["cmd"].get_ref<const std::string&>();
  const auto it = commands_.find(name);
  if (it == commands_.end()) return respond.fail(ErrorType::unknown_command, "unknown command: " + name);
  const Json& args = request["args"];
  if (auto problem = check_args(args, it->second.args); !problem.empty()) {
    return respond.fail(ErrorType::bad_request, problem);
  }
  // The handler may answer now or keep a copy of the Responder; if it does neither, the State
  // destructor sends the internal error.
  it->second.handler(args, respond);
}

}  // namespace fenruda::bridge
