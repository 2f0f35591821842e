#include "store/record_codec.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace fenruda::store {
namespace {

constexpr std::array<std::int8_t, 256> kSextets = [] {
  std::array<std::int8_t, 256> table{};
  table.fill(-1);
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  }
  return table;
}();

int sextet(char c) {
  return kSextets[static_cast<unsigned char>(c)];
}

bool is_ascii_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// atob() gives one character per byte; as text those are code points U+0000..U+00FF.
std::string latin1_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return out;
}

std::optional<nlohmann::json> parse_json(std::string_view text) {
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

// Four characters at a time into three bytes: a photo of a few megabytes
// arrives as Base64, and this is on the path of every put.
std::optional<std::string> decode_compact_base64(std::string_view data) {
  if (data.size() % 4 == 0 && data.ends_with('=')) {
    data.remove_suffix(1);
    if (data.ends_with('=')) data.remove_suffix(1);
  }
  if (data.size() % 4 == 1) return std::nullopt;
  const std::size_t whole = data.size() / 4 * 4;
  const std::size_t rest = data.size() - whole;  // 0, 2 or 3 characters: 0, 1 or 2 bytes
  std::string bytes(whole / 4 * 3 + (rest == 0 ? 0 : rest - 1), '\0');
  std::size_t out = 0;
  for (std::size_t at = 0; at < whole; at += 4) {
    const int first = sextet(data[at]);
    const int second = sextet(data[at + 1]);
    const int third = sextet(data[at + 2]);
    const int fourth = sextet(data[at + 3]);
    if ((first | second | third | fourth) < 0) return std::nullopt;
    const auto group = static_cast<std::uint32_t>((first << 18) | (second << 12) | (third << 6) | fourth);
    bytes[out++] = static_cast<char>(group >> 16);
    bytes[out++] = static_cast<char>(group >> 8);
    bytes[out++] = static_cast<char>(group);
  }
  std::uint32_t tail = 0;
  for (const char ch : data.substr(whole)) {
    const int value = sextet(ch);
    if (value < 0) return std::nullopt;
    tail = (tail << 6) | static_cast<std::uint32_t>(value);
  }
  // The trailing characters carry 12 or 18 bits: one or two whole bytes, the rest dropped.
  if (rest == 2) bytes[out] = static_cast<char>(tail >> 4);
  if (rest == 3) {
    bytes[out++] = static_cast<char>(tail >> 10);
    bytes[out] = static_cast<char>(tail >> 2);
  }
  return bytes;
}

}  // namespace

std::optional<std::string> decode_base64(std::string_view text) {
  // White space is rare (pictures arrive without it): only then is a copy made.
  if (std::ranges::any_of(text, is_ascii_space)) {
    std::string compact;
    compact.reserve(text.size());
    std::ranges::copy_if(text, std::back_inserter(compact), [](char c) { return !is_ascii_space(c); });
    return decode_compact_base64(compact);
  }
  return decode_compact_base64(text);
}

std::optional<nlohmann::json> decode_record(std::string_view text) {
  if (const auto bytes = decode_base64(text)) {
    if (auto decoded = parse_json(latin1_to_utf8(*bytes))) return decoded;
  }
  return parse_json(text);
}

}  // namespace fenruda::store
