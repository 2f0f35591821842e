#pragma once

#include <memory>

#include "secrets/secret_store.hpp"

namespace fenruda::platform {

// The credential store of this platform. Asynchronous on the event loop of
// the calling thread; must outlive every call it was given.
std::unique_ptr<secrets::SecretStore> make_secret_store();

}  // namespace fenruda::platform
