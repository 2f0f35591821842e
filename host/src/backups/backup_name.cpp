/*
 * Checks a backup file name character by character against the pattern its declaration gives. The
 * letter and digit tests are plain ASCII ranges and do not depend on the locale.
 */
#include "backups/backup_name.hpp"

#include <algorithm>

namespace fenruda::backups {
namespace {

constexpr std::string_view kExtension = ".json";
constexpr std::size_t kMaxStemLength = 100;

bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool is_backup_name(std::string_view name) {
  if (!name.ends_with(kExtension)) return false;
  const auto stem = name.substr(0, name.size() - kExtension.size());
  // For "a.json" the stem is "a"; for ".json" the stem is empty and the name is refused.
  if (stem.empty() || stem.size() > kMaxStemLength || !is_alnum(stem.front())) return false;
  return std::ranges::all_of(stem, [](char c) { return is_alnum(c) || c == '.' || c == '_' || c == '-'; });
}

}  // namespace fenruda::backups
