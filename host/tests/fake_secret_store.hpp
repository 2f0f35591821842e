#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "secrets/secret_store.hpp"

namespace fenruda::testing {

// Keys in memory. Answers are held until settle(), as a store on an event
// loop answers later; `failure`, when set, is every call's answer.
class FakeSecretStore final : public secrets::SecretStore {
 public:
  void read(secrets::Provider provider, secrets::ReadDone done) override {
    ++reads;
    pending_.emplace_back([this, provider, done = std::move(done)] {
      if (failure) return done(*failure);
      const auto found = keys.find(provider);
      done(found != keys.end() ? found->second : std::string());
    });
  }

  void write(secrets::Provider provider, std::string value, secrets::WriteDone done) override {
    pending_.emplace_back([this, provider, value = std::move(value), done = std::move(done)] {
      if (failure) return done(*failure);
      if (value.empty()) {
        keys.erase(provider);
      } else {
        keys[provider] = value;
      }
      done(Result<void>());
    });
  }

  // Answers every call made so far, and those they lead to.
  void settle() {
    while (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.erase(pending_.begin());
      next();
    }
  }

  [[nodiscard]] bool has_pending() const { return !pending_.empty(); }

  std::map<secrets::Provider, std::string> keys;
  std::optional<Error> failure;
  int reads = 0;

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace fenruda::testing
