#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bridge/responder.hpp"

namespace fenruda::files {

// Files pass whole through one reply; past this a backup is not what the page meant.
inline constexpr std::uint64_t kMaxFileBytes = std::uint64_t{512} * 1024 * 1024;

// file.save: the text the page wants kept, and the name it suggests for it.
struct SaveRequest {
  std::string suggested_name;
  std::string mime_type;
  std::string text;
};

// file.open: which files to offer, and the largest one the page takes.
struct OpenRequest {
  std::vector<std::string> extensions;  // ".json": a dot, then letters and digits
  std::uint64_t max_bytes = 0;
};

// The request, or why the arguments are malformed.
std::variant<SaveRequest, std::string> save_request_from_args(const bridge::Json& args);
std::variant<OpenRequest, std::string> open_request_from_args(const bridge::Json& args);

// A name that can only ever name a file inside the folder it is put in.
bool is_plain_file_name(std::string_view name);

// Compared without regard to ASCII case, as the page's own file chooser does.
bool has_extension(std::string_view file_name, const std::vector<std::string>& extensions);

// The page says the same in a browser: whole megabytes as a number, others to one decimal.
std::string too_large_message(std::uint64_t max_bytes);
inline constexpr std::string_view kNotUtf8Message = "The file is not UTF-8 text.";

// The bytes as text, read the way the page's decoder reads a file: strict
// UTF-8 (no overlong forms, surrogates or code points past U+10FFFF), a
// leading byte order mark dropped. Nothing when they are not UTF-8.
std::optional<std::string> utf8_text(std::string bytes);

}  // namespace fenruda::files
