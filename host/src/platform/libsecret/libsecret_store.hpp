#pragma once

#include "secrets/secret_store.hpp"

namespace fenruda::platform::libsecret {

// The Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret's
// asynchronous calls on the thread-default GLib main context. Items carry the
// schema "io.fenruda.Fenruda.ApiKey" and the attribute "provider"; new ones
// go to the default collection.
class LibsecretStore final : public secrets::SecretStore {
 public:
  void read(secrets::Provider provider, secrets::ReadDone done) override;
  void write(secrets::Provider provider, std::string value, secrets::WriteDone done) override;
};

}  // namespace fenruda::platform::libsecret
