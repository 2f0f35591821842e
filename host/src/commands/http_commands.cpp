#include <variant>

#include "commands/commands.hpp"
#include "http/http_policy.hpp"
#include "util/log.hpp"

namespace fenruda::commands {
namespace {

bridge::ErrorType error_type(http::Failure::Kind kind) {
  switch (kind) {
    case http::Failure::Kind::refused: return bridge::ErrorType::refused;
    case http::Failure::Kind::invalid: return bridge::ErrorType::bad_request;
    case http::Failure::Kind::network: return bridge::ErrorType::network;
  }
  return bridge::ErrorType::internal;
}

void answer(const http::Outcome& outcome, const bridge::Responder& respond) {
  if (const auto* failure = std::get_if<http::Failure>(&outcome)) {
    return respond.fail(error_type(failure->kind), failure->message);
  }
  const auto& response = std::get<http::Response>(outcome);
  // Invalid UTF-8 in the body (a binary reply) becomes U+FFFD in the reply text.
  respond.ok({{"status", response.status}, {"headers", response.headers}, {"body", response.body}});
}

}  // namespace

void add_http_commands(bridge::Dispatcher& dispatcher, http::HttpClient& client) {
  dispatcher.add("http.request", {{"method", bridge::ArgType::string}, {"url", bridge::ArgType::string}},
                 [&client](const bridge::Json& args, const bridge::Responder& respond) {
                   auto parsed = http::request_from_args(args);
                   if (const auto* problem = std::get_if<std::string>(&parsed)) {
                     return respond.fail(bridge::ErrorType::bad_request, *problem);
                   }
                   auto request = std::get<http::Request>(std::move(parsed));
                   if (const auto reason = http::refusal(request.url)) {
                     log::info("refused a request to " + request.url + " (" + *reason + ")");
                     return respond.fail(bridge::ErrorType::refused, *reason);
                   }
                   // Answered later, when the transport is done; the responder is kept until then.
                   client.send(std::move(request), [respond](http::Outcome outcome) { answer(outcome, respond); });
                 });
}

}  // namespace fenruda::commands
