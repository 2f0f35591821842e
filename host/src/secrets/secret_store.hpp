#pragma once

#include <functional>
#include <string>

#include "secrets/provider.hpp"
#include "util/result.hpp"

namespace fenruda::secrets {

// The stored key ("" when there is none), or why it could not be read.
using ReadDone = std::function<void(Result<std::string>)>;
using WriteDone = std::function<void(Result<void>)>;

// The operating system's credential store, one secret per provider. Both
// calls return at once; `done` runs exactly once, later, on the event loop of
// the calling thread. Failures carry ErrorCode::unavailable when no credential
// store answers (or it stays locked), ErrorCode::failed otherwise. Messages
// never contain the secret.
class SecretStore {
 public:
  SecretStore() = default;
  SecretStore(const SecretStore&) = delete;
  SecretStore& operator=(const SecretStore&) = delete;
  virtual ~SecretStore() = default;

  virtual void read(Provider provider, ReadDone done) = 0;
  // An empty value removes the secret; removing one that does not exist succeeds.
  virtual void write(Provider provider, std::string value, WriteDone done) = 0;
};

}  // namespace fenruda::secrets
