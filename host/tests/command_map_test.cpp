// The page sends only names from its command map (core/platform/commands.ts);
// the host must register exactly those, or a call fails only when it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "commands/commands.hpp"
#include "fake_http_client.hpp"
#include "fake_secret_store.hpp"
#include "files/folder_dialogs.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {

using Names = std::vector<std::string>;

// ASCII letters, '_' and '$' only; the unsigned char cast keeps isalpha defined for bytes above
// 127.
bool starts_identifier(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}
bool continues_identifier(char c) {
  return starts_identifier(c) || std::isdigit(static_cast<unsigned char>(c));
}

// Reads a quoted text or an identifier starting at `at`; leaves `at` after it.
std::string read_word(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  if (text[at] == '"' || text[at] == '\'') {
    const auto end = text.find(text[at], at + 1);
    at = end == std::string_view::npos ? text.size() : end + 1;
    return std::string(text.substr(start + 1, at - start - 2));
  }
  while (at < text.size() && continues_identifier(text[at])) ++at;
  return std::string(text.substr(start, at - start));
}

// True when, past blanks and an optional '?', the next character is ':'.
bool followed_by_colon(std::string_view text, std::size_t at) {
  while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '?')) ++at;
  return at < text.size() && text[at] == ':';
}

// The member names of `interface BridgeCommands { ... }`: keys, quoted or
// bare, at the first level of its braces. Members end with ';' or ','.
// Enough for a type map; not a TypeScript parser.
Names command_map_names(std::string_view source) {
  // Only the first match is read; without one the result is empty, which the map test turns into a
  // failure.
  const auto start = source.find("interface BridgeCommands");
  if (start == std::string_view::npos) return {};
  Names names;
  int depth = 0;
  bool expecting_key = false;
  // expecting_key is set on entering the first level and after each ';' or ',' there, so only the
  // first word of each member is taken, never a word in its type.
  for (std::size_t at = source.find('{', start); at < source.size();) {
    const char c = source[at];
    // A line comment is skipped to its newline; with no newline, find returns npos and the loop
    // ends.
    if (source.substr(at, 2) == "//") {
      at = source.find('\n', at);
    } else if (c == '{' || c == '}') {
      depth += c == '{' ? 1 : -1;
      // Returning to depth 0 ends the scan, so later interfaces such as Other are never read.
      if (depth == 0) break;
      // Entering a nested brace or closing one clears the flag; the ';' after a nested member sets
      // it again.
      expecting_key = c == '{' && depth == 1;
      ++at;
    } else if (c == '"' || c == '\'' || starts_identifier(c)) {
      auto word = read_word(source, at);
      if (depth == 1 && expecting_key && followed_by_colon(source, at)) names.push_back(std::move(word));
      expecting_key = false;
    } else {
      if (depth == 1 && (c == ';' || c == ',')) expecting_key = true;
      ++at;
    }
  }
  // Sorted because set_difference in missing_from needs sorted input.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CommandMapNames, ReadsTheFirstLevelKeysOfTheInterfaceOnly) {
  const std::pair<const char*, Names> cases[] = {
      {R"(export interface BridgeCommands {
            greet: { args: { name: string }; result: string };
            "store.load": { args: Record<string, never>; result: { entries: Record<string, string> } };
            'single.quoted'?: { args: { url: string }; result: null };
            // "commented.out": { args: {}; result: null };
            "http.request": {
              args: { method: string; headers?: Record<string, string>; withKeyOf?: "gemini" | "chatgpt" };
              result: { status: number };
            };
          }
          export interface Other { "not.a.command": { args: {}; result: null } })",
       {"greet", "http.request", "single.quoted", "store.load"}},
      {"interface BridgeCommands {}", {}},
      {"interface SomethingElse { a: string; }", {}},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(command_map_names(source), expected) << source;
}

// Every command is registered with fakes and paths that do not exist; no handler runs, only the
// names are read.
Names registered_names() {
  testing::FakeHttpClient http;
  testing::FakeSecretStore secrets;
  StoreSlot store;
  files::FolderDialogs file_dialogs{"/nonexistent"};
  const backups::BackupFolder backup_folder{"/nonexistent"};
  // This poster drops every task, which is enough since nothing is queued.
  DiskQueue disk_queue{[](const std::function<void()>&) {}};
  bridge::Dispatcher dispatcher{"fenruda://app"};
  add_all_commands(dispatcher, {.open_url = [](const std::string&) {},
                                .show_notification = [](const notify::Notification&, const notify::Done&) {},
                                .secrets = secrets,
                                .http = http,
                                .store = store,
                                .file_dialogs = file_dialogs,
                                .backups = {.folder = backup_folder, .queue = disk_queue, .open_folder = nullptr}});
  return dispatcher.names();
}

Names missing_from(const Names& wanted, const Names& present) {
  Names missing;
  std::set_difference(wanted.begin(), wanted.end(), present.begin(), present.end(), std::back_inserter(missing));
  return missing;
}

TEST(CommandMap, TheHostRegistersExactlyThePagesCommands) {
  // An empty list fails at once, so a wrong path or a renamed interface cannot pass as an empty
  // match.
  const auto page = command_map_names(testing::read_file(FENRUDA_COMMAND_MAP));
  ASSERT_FALSE(page.empty()) << "no command names read from " << FENRUDA_COMMAND_MAP;
  const auto host = registered_names();
  // Both directions are checked, so a name missing on either side is reported with its own
  // message.
  EXPECT_EQ(missing_from(page, host), Names{}) << "in the page's command map but not registered by the host";
  EXPECT_EQ(missing_from(host, page), Names{}) << "registered by the host but not in the page's command map";
}

}  // namespace
}  // namespace fenruda::commands
