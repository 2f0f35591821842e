/*
 * Checks and converts the arguments of the page's file.save and file.open requests, and prepares
 * what comes back from reading a file. Each request parser returns either the filled request or a
 * sentence naming the first malformed argument, and it checks every field before copying any. Name
 * and extension checks work on bytes and on ASCII case only. utf8_text validates a file's bytes
 * with utf8_sequence, one encoded character at a time, before removing a byte order mark, and
 * too_large_message turns a byte limit into the figure the user sees.
 */
#include "files/file_requests.hpp"

#include <algorithm>
#include <cstdio>

namespace fenruda::files {
namespace {

using bridge::Json;

constexpr std::size_t kMaxNameBytes = 255;  // what one folder entry can hold
// Bounds on an open request: at most 16 extensions, each at most 16 bytes counting its dot.
constexpr std::size_t kMaxExtensions = 16;
constexpr std::size_t kMaxExtensionBytes = 16;
constexpr std::uint64_t kMebibyte = std::uint64_t{1024} * 1024;

bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A string of 2 to 16 bytes: a dot, then only ASCII letters or digits, so ".json" passes and ".",
// "json" and ".tar.gz" do not.
bool is_extension(const Json& value) {
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  return text.size() >= 2 && text.size() <= kMaxExtensionBytes && text[0] == '.' &&
         std::all_of(text.begin() + 1, text.end(), is_ascii_alnum);
}

// A whole, positive number of bytes no larger than kMaxFileBytes.
std::optional<std::uint64_t> byte_count(const Json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // A float such as 1.5 already failed the integer test; a negative signed integer is caught here,
  // before the unsigned read, which would otherwise wrap it to a huge count.
  if (!value.is_number_unsigned() && value.get<std::int64_t>() < 0) return std::nullopt;
  const auto count = value.get<std::uint64_t>();
  if (count == 0 || count > kMaxFileBytes) return std::nullopt;
  return count;
}

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// The length of the valid sequence starting at `at`, or 0.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
  // Callers keep `at` below text.size(), and the remaining-length check below keeps byte(i) in
  // range for every later i.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80U) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80U;  // the range of the second byte, narrower after some leads
  unsigned char high = 0xBFU;
  if (lead >= 0xC2U && lead <= 0xDFU) {
    length = 2;
  } else if (lead >= 0xE0U && lead <= 0xEFU) {
    length = 3;
    if (lead == 0xE0U) low = 0xA0U;   // overlong
    if (lead == 0xEDU) high = 0x9FU;  // surrogates
  } else if (lead >= 0xF0U && lead <= 0xF4U) {
    length = 4;
    if (lead == 0xF0U) low = 0x90U;   // overlong
    if (lead == 0xF4U) high = 0x8FU;  // past U+10FFFF
  } else {
    // Continuation bytes used as leads, 0xC0 and 0xC1 (which only start overlong forms) and 0xF5
    // upward all land here.
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, e.g. a lone 0xE2 as the last byte.
  if (text.size() - at < length) return 0;
  // The narrowed range also proves the second byte is a continuation byte, so the loop below
  // starts at the third.
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!is_continuation(byte(i))) return 0;
  }
  return length;
}

bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto length = utf8_sequence(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
  // "." and ".." are refused because they name the folder itself or its parent; the view below is
  // built with length 3 so that NUL stays in the searched set.
  if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return false;
  // A backslash separates folders on Windows.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool has_extension(std::string_view file_name, const std::vector<std::string>& extensions) {
  // The name must be longer than the extension, so a file called just ".json" does not match
  // ".json"; "Backup.JSON" does, its tail compared letter by letter in ASCII lower case.
  return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& extension) {
    return file_name.size() > extension.size() &&
           std::equal(extension.begin(), extension.end(), file_name.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
  });
}

std::variant<SaveRequest, std::string> save_request_from_args(const Json& args) {
  // All three must be present strings before any is read, so the get calls below cannot throw.
  for (const char* name : {"suggestedName", "mimeType", "text"}) {
    const auto found = args.find(name);
    if (found == args.end() || !found->is_string()) return "argument '" + std::string(name) + "' must be a string";
  }
  SaveRequest request{args["suggestedName"].get<std::string>(), args["mimeType"].get<std::string>(),
                      args["text"].get<std::string>()};
  if (!is_plain_file_name(request.suggested_name)) {
    return std::string("argument 'suggestedName' must be a file name of 1 to 255 bytes without / or \\");
  }
  // The message divides the limit by one mebibyte, giving 512 for the 512 MiB kMaxFileBytes.
  if (request.text.size() > kMaxFileBytes)
    return "argument 'text' is larger than " + std::to_string(kMaxFileBytes / kMebibyte) + " MB";
  return request;
}

std::variant<OpenRequest, std::string> open_request_from_args(const Json& args) {
  const auto extensions = args.find("extensions");
  // Every extension is validated before any is copied, so one bad entry leaves no partial request.
  if (extensions == args.end() || !extensions->is_array() || extensions->empty() ||
      extensions->size() > kMaxExtensions || !std::all_of(extensions->begin(), extensions->end(), is_extension)) {
    return std::string("argument 'extensions' must list 1 to 16 extensions such as \".json\"");
  }
  const auto max_bytes = args.find("maxBytes");
  // A missing maxBytes and an invalid one both end as no count and get the same message.
  const auto count = max_bytes == args.end() ? std::nullopt : byte_count(*max_bytes);
  if (!count) return std::string("argument 'maxBytes' must be a whole number from 1 to 268435456");
  OpenRequest request{{}, *count};
  for (const auto& extension : *extensions) request.extensions.push_back(extension.get<std::string>());
  return request;
}

std::string too_large_message(std::uint64_t max_bytes) {
  // Example: 1572864 bytes (1.5 MiB) is not a whole number of mebibytes, so tenths = (31457280 +
  // 1048576) / 2097152 = 15; adding half a mebibyte before dividing is what rounds half up.
  if (max_bytes % kMebibyte == 0) return "The file is larger than " + std::to_string(max_bytes / kMebibyte) + " MB.";
  // Tenths rounded half up, as the page's number formatting rounds them.
  const std::uint64_t tenths = (max_bytes * 20 + kMebibyte) / (kMebibyte * 2);
  // tenths / 10 and tenths % 10 give the whole and decimal digits, so 15 prints as "1.5 MB".
  return "The file is larger than " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB.";
}

// The mark is dropped only after the whole text passes validation; the mark itself is valid UTF-8,
// so it never causes a refusal.
std::optional<std::string> utf8_text(std::string bytes) {
  if (!is_utf8(bytes)) return std::nullopt;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  return bytes;
}

}  // namespace fenruda::files
