// Run by ctest through secret_service_session.sh, one suite per state of the
// Secret Service; see CMakeLists.txt.
#include "platform/libsecret/libsecret_store.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <libsecret/secret.h>
#include <optional>
#include <string>

namespace fenruda::platform::libsecret {
namespace {

using secrets::Provider;

// Runs the default main context until `done` has been called, checking that
// the answer came from the event loop and not from the call itself.
template <typename T, typename Start>
T wait_for(Start start) {
  std::optional<T> outcome;
  start([&](T result) { outcome.emplace(std::move(result)); });
  EXPECT_FALSE(outcome.has_value()) << "the answer must come from the event loop";
  const gint64 deadline = g_get_monotonic_time() + gint64{20} * G_USEC_PER_SEC;
  while (!outcome && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
  if (!outcome) return T(Error{ErrorCode::failed, "test timed out"});
  return std::move(*outcome);
}

class LibsecretTest : public ::testing::Test {
 protected:
  Result<std::string> read(Provider provider) {
    return wait_for<Result<std::string>>([&](auto done) { store.read(provider, done); });
  }
  Result<void> write(Provider provider, const std::string& value) {
    return wait_for<Result<void>>([&](auto done) { store.write(provider, value, done); });
  }

  LibsecretStore store;
};

// What `command` prints, without the trailing newline secret-tool leaves off anyway.
std::string output_of(const std::string& command) {
  std::string out;
  // NOLINTNEXTLINE(cert-env33-c): the test runs secret-tool as another program on the desktop would.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

using LibsecretUnlocked = LibsecretTest;

TEST_F(LibsecretUnlocked, StoresReadsReplacesAndRemovesEachProvidersKey) {
  ASSERT_TRUE(read(Provider::gemini).ok()) << read(Provider::gemini).error().message;
  EXPECT_EQ(read(Provider::gemini).value(), "");
  ASSERT_TRUE(write(Provider::gemini, "AIza-ü-1").ok());
  ASSERT_TRUE(write(Provider::chatgpt, "sk-1").ok());
  EXPECT_EQ(read(Provider::gemini).value(), "AIza-ü-1");
  ASSERT_TRUE(write(Provider::gemini, "AIza-2").ok());
  EXPECT_EQ(read(Provider::gemini).value(), "AIza-2");
  EXPECT_EQ(
      output_of(
          "secret-tool search --all xdg:schema io.fenruda.Fenruda.ApiKey provider gemini 2>&1 | grep -c '^secret = '"),
      "1\n")
      << "storing again replaces the item";
  ASSERT_TRUE(write(Provider::gemini, "").ok());
  EXPECT_EQ(read(Provider::gemini).value(), "");
  EXPECT_TRUE(write(Provider::gemini, "").ok()) << "removing what is not there succeeds";
  EXPECT_EQ(read(Provider::chatgpt).value(), "sk-1") << "the other provider's key is untouched";
}

TEST_F(LibsecretUnlocked, ItemsAreFoundByTheirAttributesInTheDefaultCollection) {
  ASSERT_TRUE(write(Provider::chatgpt, "sk-found").ok());
  EXPECT_EQ(output_of("secret-tool lookup xdg:schema io.fenruda.Fenruda.ApiKey provider chatgpt"), "sk-found");

  g_autoptr(GError) error = nullptr;
  g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
  ASSERT_NE(service, nullptr) << error->message;
  g_autoptr(SecretCollection) collection = secret_collection_for_alias_sync(
      service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_LOAD_ITEMS, nullptr, &error);
  ASSERT_NE(collection, nullptr) << (error != nullptr ? error->message : "no default collection");
  GList* items = secret_collection_get_items(collection);
  int found = 0;
  for (GList* entry = items; entry != nullptr; entry = entry->next) {
    g_autofree gchar* label = secret_item_get_label(SECRET_ITEM(entry->data));
    if (std::string(label) == "Fenruda: OpenAI API key") ++found;
  }
  g_list_free_full(items, g_object_unref);
  EXPECT_EQ(found, 1);
}

TEST_F(LibsecretUnlocked, AnotherApplicationsItemIsNeitherReadNorRemoved) {
  // NOLINTNEXTLINE(cert-env33-c): another application's item, stored the way that application would.
  ASSERT_EQ(std::system("printf other-app | secret-tool store --label=other provider gemini"), 0);
  EXPECT_EQ(read(Provider::gemini).value(), "");
  EXPECT_TRUE(write(Provider::gemini, "").ok());
  EXPECT_EQ(output_of("secret-tool lookup provider gemini"), "other-app");
}

using LibsecretLocked = LibsecretTest;

// The keyring holds a gemini key but stays locked: nothing may pass for "no key".
TEST_F(LibsecretLocked, EveryCallIsUnavailable) {
  const auto key = read(Provider::gemini);
  ASSERT_FALSE(key.ok()) << "read '" << key.value() << "' from a locked keyring";
  EXPECT_EQ(key.error().code, ErrorCode::unavailable) << key.error().message;
  for (const char* value : {"", "AIza-new"}) {
    const auto written = write(Provider::gemini, value);
    ASSERT_FALSE(written.ok()) << "'" << value << "'";
    EXPECT_EQ(written.error().code, ErrorCode::unavailable) << written.error().message;
  }
}

using LibsecretUnavailable = LibsecretTest;

TEST_F(LibsecretUnavailable, EveryCallIsUnavailable) {
  const auto key = read(Provider::chatgpt);
  ASSERT_FALSE(key.ok());
  EXPECT_EQ(key.error().code, ErrorCode::unavailable) << key.error().message;
  for (const char* value : {"", "sk-1"}) {
    const auto written = write(Provider::chatgpt, value);
    ASSERT_FALSE(written.ok()) << "'" << value << "'";
    EXPECT_EQ(written.error().code, ErrorCode::unavailable) << written.error().message;
    EXPECT_EQ(written.error().message.find("sk-1"), std::string::npos);
  }
}

}  // namespace
}  // namespace fenruda::platform::libsecret
