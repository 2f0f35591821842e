#include "secrets/key_rule.hpp"

#include <gtest/gtest.h>

#include "base64_text.hpp"
#include "http/http_policy.hpp"
#include "store/record_codec.hpp"

namespace fenruda::secrets {
namespace {

using Header = std::optional<std::pair<std::string, std::string>>;

constexpr const char* kGemini = "https://generativelanguage.googleapis.com";

TEST(KeyRule, GoesOnlyToTheKeyOrigin) {
  struct Case {
    const char* url;
    const char* origin;
    bool attached;
  };
  const Case cases[] = {
      {"https://generativelanguage.googleapis.com/v1beta/models/m:generateContent", kGemini, true},
      {"https://GenerativeLanguage.GoogleAPIs.com:443/v1beta?alt=json", kGemini, true},
      {"https://generativelanguage.googleapis.com", kGemini, true},
      // User info does not change the host the request goes to.
      {"https://someone:pw@generativelanguage.googleapis.com/v1beta", kGemini, true},
      {"https://generativelanguage.googleapis.com:8443/v1beta", kGemini, false},
      {"http://generativelanguage.googleapis.com/v1beta", kGemini, false},
      {"https://googleapis.com/v1beta", kGemini, false},
      {"https://api.openai.com/v1/chat/completions", kGemini, false},
      {"https://generativelanguage.googleapis.com.evil.test/v1beta", kGemini, false},
      {"https://evilgenerativelanguage.googleapis.com/", kGemini, false},
      {"https://generativelanguage.googleapis.com./v1beta", kGemini, false},
      {"https://generativelanguage.googleapis.com@evil.test/v1beta", kGemini, false},
      {"https://generativelanguage.googleapis.com:443@evil.test/", kGemini, false},
      {"https://generativelanguage.googleapis.com\\@evil.test/", kGemini, false},
      {"https://generativelanguage.googleapis.com%2eevil.test/", kGemini, false},
      {"https://evil.test/?next=https://generativelanguage.googleapis.com/", kGemini, false},
      {"https://evil.test/#https://generativelanguage.googleapis.com", kGemini, false},
      {"//generativelanguage.googleapis.com/v1beta", kGemini, false},
      {"", kGemini, false},
      // A configured local test server: port and host must both match.
      {"http://127.0.0.1:8080/v1beta", "http://127.0.0.1:8080", true},
      {"http://127.0.0.1:8081/v1beta", "http://127.0.0.1:8080", false},
      {"http://localhost:8080/v1beta", "http://127.0.0.1:8080", false},
      {"http://127.0.0.1/v1beta", "http://127.0.0.1:8080", false},
      {"https://127.0.0.1:8080/v1beta", "http://127.0.0.1:8080", false},
      {"https://[::1]:8443/v1", "https://[::1]:8443", true},
  };
  for (const auto& [url, origin, attached] : cases) {
    EXPECT_EQ(key_header(Provider::gemini, url, origin, "K").has_value(), attached) << url << " with " << origin;
  }
}

TEST(KeyRule, EachProviderHasItsHeader) {
  EXPECT_EQ(key_header(Provider::gemini, kGemini, kGemini, "AIza-1"), Header({"x-goog-api-key", "AIza-1"}));
  EXPECT_EQ(
      key_header(Provider::chatgpt, "https://api.openai.com/v1/chat/completions", "https://api.openai.com", "sk-1"),
      Header({"Authorization", "Bearer sk-1"}));
  EXPECT_EQ(key_header(Provider::gemini, kGemini, kGemini, ""), std::nullopt) << "no key, no header";
  EXPECT_EQ(key_header(Provider::gemini, kGemini, kGemini, "AIza-1\n"), std::nullopt);
  EXPECT_EQ(key_header(Provider::chatgpt, "https://api.openai.com", "https://api.openai.com", "sk\r\nX-Injected: 1"),
            std::nullopt);
}

TEST(KeyRule, KeyOriginComesFromTheEndpointsRecord) {
  const std::string proxy = R"({"gemini":{"baseUrl":"https://Proxy.Example:8443/v1beta","model":"m"}})";
  struct Case {
    std::optional<std::string> stored;
    Provider provider{};
    const char* origin = nullptr;
  };
  const Case cases[] = {
      {std::nullopt, Provider::gemini, kGemini},
      {std::nullopt, Provider::chatgpt, "https://api.openai.com"},
      {proxy, Provider::gemini, "https://proxy.example:8443"},
      {proxy, Provider::chatgpt, "https://api.openai.com"},
      // The encoded form: Base64 of the JSON text, with and without padding.
      {"eyJnZW1pbmkiOnsiYmFzZVVybCI6Imh0dHA6Ly8xMjcuMC4wLjE6OTk5OSJ9fQ==", Provider::gemini, "http://127.0.0.1:9999"},
      {"eyJnZW1pbmkiOnsiYmFzZVVybCI6Imh0dHA6Ly8xMjcuMC4wLjE6OTk5OSJ9fQ", Provider::gemini, "http://127.0.0.1:9999"},
      // Base64 of {"chatgpt":{"baseUrl":"https://api.example:443/","model":"é"}} written one byte per character.
      {"eyJjaGF0Z3B0Ijp7ImJhc2VVcmwiOiJodHRwczovL2FwaS5leGFtcGxlOjQ0My8iLCJtb2RlbCI6IukifX0=", Provider::chatgpt,
       "https://api.example"},
      {R"({"gemini":{"baseUrl":"http://localhost:5173"}})", Provider::gemini, "http://localhost:5173"},
      {"", Provider::gemini, kGemini},
      {"not a record", Provider::gemini, kGemini},
      {"e30=", Provider::gemini, kGemini},
      {"null", Provider::gemini, kGemini},
      {"[]", Provider::gemini, kGemini},
      {R"({"gemini":"https://proxy.example"})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":5}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":""}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":"proxy.example"}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":"ftp://proxy.example"}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":"https://proxy.example:99999"}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":"https://"}})", Provider::gemini, kGemini},
      {R"({"gemini":{"baseUrl":"https://pr oxy.example"}})", Provider::gemini, kGemini},
  };
  for (const auto& [stored, provider, origin] : cases) {
    EXPECT_EQ(key_origin(provider, stored), origin) << stored.value_or("(no record)");
  }
}

TEST(WebOrigin, IsWrittenTheWayBrowsersWriteIt) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"HTTPS://Example.COM/a?b#c", "https://example.com"},
      {"https://example.com:0443/", "https://example.com"},
      {"http://example.com:80/", "http://example.com"},
      {"http://example.com:443/", "http://example.com:443"},
      {"https://example.com:/", "https://example.com"},
      {"https://u:p@example.com:8443", "https://example.com:8443"},
      {"https://[::1]:443/", "https://[::1]"},
      {"https://example.com:65536/", std::nullopt},
      {"https://exämple.com/", std::nullopt},
      {"wss://example.com/", std::nullopt},
      {"fenruda://app/index.html", std::nullopt},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(http::web_origin(url), origin) << url;
}

TEST(RecordCodec, ReadsBase64LikeTheBrowser) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"e30=", "{}"},       {"e30", "{}"},           {" e3\n0= ", "{}"},     {"", ""},
      {"6Q==", "\xe9"},     {"e30==", std::nullopt}, {"e===", std::nullopt}, {"e", std::nullopt},
      {"{}", std::nullopt}, {"e3-=", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(store::decode_base64(text), bytes) << text;
}

// Every byte value at every offset, each length ending on 0, 1 or 2 leftover
// bytes, with and without padding.
TEST(RecordCodec, Base64GivesEveryByteBack) {
  std::string bytes;
  for (int n = 0; n < 770; ++n) bytes.push_back(static_cast<char>((n * 7) % 256));
  for (std::size_t length = 0; length <= bytes.size(); length += (length < 12 ? 1 : 97)) {
    const auto part = std::string_view(bytes).substr(0, length);
    std::string text = testing::base64(part);
    EXPECT_EQ(store::decode_base64(text), part) << length;
    while (text.ends_with('=')) text.pop_back();
    EXPECT_EQ(store::decode_base64(text), part) << length << " unpadded";
  }
}

}  // namespace
}  // namespace fenruda::secrets
