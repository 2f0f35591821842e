#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace fenruda::files {

// Replaces the file at `path` with `bytes` in one step: they are written to a
// new file in the same folder, flushed to disk and renamed over the old one,
// so a failure leaves the old file as it was. A replaced file keeps its
// permissions; a link is followed and the file it names is replaced.
// The error message is one for the user ("The file could not be saved: ...").
Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes);

// The file's bytes. A file over `max_bytes` is refused with too_large_message
// before it is read (ErrorCode::invalid); other failures are
// ErrorCode::failed with "The file could not be read: ...".
Result<std::string> read_file(const std::filesystem::path& path, std::uint64_t max_bytes);

}  // namespace fenruda::files
