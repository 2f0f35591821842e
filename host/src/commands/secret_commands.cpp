/*
 * Registers secret.get and secret.set. Each is wrapped by with_provider, which turns the provider
 * argument into a secrets::Provider or answers bad_request. Both hand the request to the
 * SecretStore and answer from its callback, so the reply comes whenever the store finishes.
 */
#include "commands/commands.hpp"
#include "http/http_policy.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::Json;
using bridge::Responder;

void fail(const Error& error, const Responder& respond) {
  // Only unavailable keeps its kind; every other error code is reported as internal.
  respond.fail(error.code == ErrorCode::unavailable ? bridge::ErrorType::unavailable : bridge::ErrorType::internal,
               error.message);
}

// Runs `action` with the named provider, or answers that there is no such provider.
template <typename Action>
bridge::Handler with_provider(Action action) {
  return [action](const Json& args, const Responder& respond) {
    // provider_named gives nothing for a name it does not know, and the reply then lists the two
    // accepted names.
    const auto provider = secrets::provider_named(args["provider"].get_ref<const std::string&>());
    if (!provider) return respond.fail(bridge::ErrorType::bad_request, R"(provider must be "gemini" or "chatgpt")");
    action(*provider, args, respond);
  };
}

}  // namespace

void add_secret_commands(bridge::Dispatcher& dispatcher, secrets::SecretStore& secrets) {
  dispatcher.add("secret.get", {{"provider", ArgType::string}},
                 with_provider([&secrets](secrets::Provider provider, const Json&, const Responder& respond) {
                   // respond is copied into the callback, so the request stays open until the
                   // store reads the key.
                   secrets.read(provider, [respond](Result<std::string> key) {
                     if (!key) return fail(key.error(), respond);
                     // The stored key itself is the reply value.
                     respond.ok(std::move(key).value());
                   });
                 }));
  dispatcher.add("secret.set", {{"provider", ArgType::string}, {"value", ArgType::string}},
                 with_provider([&secrets](secrets::Provider provider, const Json& args, const Responder& respond) {
                   // The key travels in a header and through C strings; no API key has these.
                   if (!http::is_header_value(args["value"].get_ref<const std::string&>())) {
                     return respond.fail(bridge::ErrorType::bad_request,
                                         "value must not contain line breaks or NUL characters");
                   }
                   // The value is written only after is_header_value accepts it, so a rejected
                   // value never reaches the store.
                   secrets.write(provider, args["value"].get<std::string>(), [respond](const Result<void>& done) {
                     if (!done) return fail(done.error(), respond);
                     respond.ok();
                   });
                 }));
}

}  // namespace fenruda::commands
