#include <algorithm>
#include <cctype>
#include <variant>

#include "commands/commands.hpp"
#include "http/http_policy.hpp"
#include "secrets/key_rule.hpp"
#include "util/log.hpp"

namespace fenruda::commands {
namespace {

constexpr const char* kEndpointsRecord = "aiEndpoints";

using SendRequest = std::function<void(http::Request)>;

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

// The provider named by `withKeyOf` (nothing when absent or null), or why it is malformed.
std::variant<std::optional<secrets::Provider>, std::string> key_provider_of(const bridge::Json& args) {
  const auto found = args.find("withKeyOf");
  if (found == args.end() || found->is_null()) return std::optional<secrets::Provider>();
  const auto provider =
      found->is_string() ? secrets::provider_named(found->get_ref<const std::string&>()) : std::nullopt;
  if (!provider) return std::string(R"(argument 'withKeyOf' must be "gemini" or "chatgpt")");
  return provider;
}

// The stored endpoints record; nothing when there is none or the store cannot say.
std::optional<std::string> stored_endpoints(StoreSlot& records) {
  if (!records.store) return std::nullopt;
  auto value = records.store->get(kEndpointsRecord);
  if (!value) {
    log::warn("Failed to read the AI endpoints record: " + value.error().message);
    return std::nullopt;
  }
  return std::move(value).value();
}

bool same_header_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Sends the request with the provider's key when it is going to the key's
// origin and a key is stored; in every other case it goes without one.
void send_with_key(KeySource keys, secrets::Provider provider, http::Request request, const SendRequest& send) {
  auto origin = secrets::key_origin(provider, stored_endpoints(keys.records));
  // Another origin never gets the key, so the credential store is not even asked.
  if (!secrets::is_key_origin(request.url, origin)) return send(std::move(request));
  keys.secrets.read(provider, [provider, origin = std::move(origin), request = std::move(request),
                               send](Result<std::string> key) mutable {
    if (!key) {
      log::info("sending a request without the " + std::string(secrets::name_of(provider)) +
                " key: " + key.error().message);
      return send(std::move(request));
    }
    if (auto header = secrets::key_header(provider, request.url, origin, key.value())) {
      std::erase_if(request.headers, [&](const auto& sent) { return same_header_name(sent.first, header->first); });
      request.bound_header = http::OriginBoundHeader{std::move(header->first), std::move(header->second), origin};
    }
    send(std::move(request));
  });
}

}  // namespace

void add_http_commands(bridge::Dispatcher& dispatcher, http::HttpClient& client, KeySource keys) {
  dispatcher.add("http.request", {{"method", bridge::ArgType::string}, {"url", bridge::ArgType::string}},
                 [&client, keys](const bridge::Json& args, const bridge::Responder& respond) {
                   auto parsed = http::request_from_args(args);
                   if (const auto* problem = std::get_if<std::string>(&parsed)) {
                     return respond.fail(bridge::ErrorType::bad_request, *problem);
                   }
                   const auto provider = key_provider_of(args);
                   if (const auto* problem = std::get_if<std::string>(&provider)) {
                     return respond.fail(bridge::ErrorType::bad_request, *problem);
                   }
                   auto request = std::get<http::Request>(std::move(parsed));
                   if (const auto reason = http::refusal(request.url)) {
                     log::info("refused a request to " + request.url + " (" + *reason + ")");
                     return respond.fail(bridge::ErrorType::refused, *reason);
                   }
                   // Answered later, when the transport is done; the responder is kept until then.
                   const SendRequest send = [&client, respond](http::Request ready) {
                     client.send(std::move(ready),
                                 [respond](const http::Outcome& outcome) { answer(outcome, respond); });
                   };
                   const auto key_provider = std::get<std::optional<secrets::Provider>>(provider);
                   if (!key_provider) return send(std::move(request));
                   send_with_key(keys, *key_provider, std::move(request), send);
                 });
}

}  // namespace fenruda::commands
