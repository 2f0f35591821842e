/*
 * Tests the file.save and file.open commands through the dispatcher, beside the store commands,
 * with dialog backends standing in for the user. HeldDialogs keeps one pending answer callback, so
 * a test can check that no reply comes until it answers for the user. FolderDialogs instead
 * answers at once from a fixed folder. Further tests cover argument limits, the too-large message,
 * UTF-8 checking and the command-line rule for the automation files folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <map>

#include "app/command_line.hpp"
#include "commands/commands.hpp"
#include "files/file_requests.hpp"
#include "files/folder_dialogs.hpp"
#include "files/text_file.hpp"
#include "temp_dir.hpp"

namespace fenruda::commands {
namespace {

namespace fs = std::filesystem;
using bridge::Json;

// One mebibyte; the maxBytes limits and the too-large message are measured in these units.
constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;
// Holds characters of two, three and four UTF-8 bytes, so saving and opening are checked to keep
// non-ASCII text byte for byte.
constexpr const char* kCard = R"({"name": "Zoë 李 Ωμέγα 🍎"})";

// Dialogs that stay open until the test answers for the user.
class HeldDialogs final : public platform::FileDialogBackend {
 public:
  HeldDialogs() = default;

  // Records what the command asked the dialog for and holds its callback uncalled, so the request
  // stays unanswered until answer().
  void ask_save_path(const platform::SaveDialog& dialog, platform::PathChosen done) override {
    saves.push_back(dialog);
    pending = std::move(done);
  }
  void ask_open_path(const platform::OpenDialog& dialog, platform::PathChosen done) override {
    opens.push_back(dialog);
    pending = std::move(done);
  }

  // The callback is moved out and pending cleared before it runs, so a dialog that the callback
  // itself opens keeps its own callback. The ASSERT only returns from this function when nothing
  // is held.
  void answer(std::optional<fs::path> chosen) {
    ASSERT_TRUE(pending) << "no dialog is open";
    auto done = std::move(pending);
    pending = nullptr;
    done(std::move(chosen));
  }

  std::vector<platform::SaveDialog> saves;
  std::vector<platform::OpenDialog> opens;
  // Setting this to nullptr destroys the callback without calling it, which the dropped-dialog
  // test relies on.
  platform::PathChosen pending;
};

// The file commands beside the store commands, as the page meets them.
class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = store::RecordStore::open(temp.path() / "fenruda.db");
    ASSERT_TRUE(opened.ok());
    slot.store = std::make_unique<store::RecordStore>(std::move(opened).value());
    add_store_commands(dispatcher, slot);
    add_file_commands(dispatcher, dialogs);
  }

  // Sends one request and returns its id; the reply lands in `replies` whenever it comes.
  int send(const std::string& cmd, Json args) {
    const Json request = {{"id", ++next_id}, {"cmd", cmd}, {"args", std::move(args)}};
    dispatcher.dispatch(request.dump(), "fenruda://app/index.html", [this](const std::string& reply) {
      const auto parsed = Json::parse(reply);
      // A request answered twice fails here; without the check, the later reply would quietly
      // replace the first.
      EXPECT_FALSE(replies.contains(parsed["id"].get<int>())) << "answered twice: " << reply;
      replies[parsed["id"].get<int>()] = parsed;
    });
    return next_id;
  }

  // Sends a file request, answers its dialog with `chosen`, returns the reply.
  Json choose(const std::string& cmd, Json args, std::optional<fs::path> chosen) {
    const int id = send(cmd, std::move(args));
    // A reply already present means the command answered without waiting for the dialog. If no
    // reply comes after answering, replies[id] yields a null JSON, so the caller's checks fail
    // instead of throwing.
    EXPECT_FALSE(replies.contains(id)) << "answered before the user chose: " << replies[id];
    dialogs.answer(std::move(chosen));
    return replies[id];
  }

  static Json save_args(const std::string& name, const std::string& text) {
    return {{"suggestedName", name}, {"mimeType", "application/json"}, {"text", text}};
  }
  static Json open_args(std::uint64_t max_bytes = 5 * kMiB) {
    return {{"extensions", {".json"}}, {"maxBytes", max_bytes}};
  }

  // First, so it outlives the dialogs still held when a test ends.
  std::map<int, Json> replies;
  fenruda::testing::TempDir temp;
  StoreSlot slot;
  HeldDialogs dialogs;
  bridge::Dispatcher dispatcher{"fenruda://app"};
  int next_id = 0;
};

TEST_F(FileCommandsTest, SaveWritesTheTextWhereTheUserChose) {
  const auto target = temp.path() / "chosen name.json";
  // The chosen path differs from the suggested name: the dialog receives the suggested name and
  // MIME type, and the text is written byte for byte at the chosen path.
  EXPECT_EQ(choose("file.save", save_args("Zoë_friend_card.json", kCard), target)["ok"], Json({{"saved", true}}));
  ASSERT_EQ(dialogs.saves.size(), 1U);
  EXPECT_EQ(dialogs.saves[0].suggested_name, "Zoë_friend_card.json");
  EXPECT_EQ(dialogs.saves[0].mime_type, "application/json");
  EXPECT_EQ(fenruda::testing::read_file(target), kCard);
}

TEST_F(FileCommandsTest, CancellingIsNoError) {
  // Cancelling answers ok, not error: save with saved false, and open with a null result. The id
  // is 2 because this is the test's second request.
  EXPECT_EQ(choose("file.save", save_args("a.json", "{}"), std::nullopt)["ok"], Json({{"saved", false}}));
  EXPECT_EQ(choose("file.open", open_args(), std::nullopt), Json::parse(R"({"id": 2, "ok": null})"));
}

TEST_F(FileCommandsTest, AnOverwrittenFileIsReplacedWholeAndKeepsItsPermissions) {
  const auto target = temp.path() / "backup.json";
  // A 10 000-byte file with mode 0600 is replaced by two bytes, so none of the old content may
  // remain, and the mode must survive the replacement.
  fenruda::testing::write_file(target, std::string(10'000, 'x'));
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  ASSERT_TRUE(choose("file.save", save_args("backup.json", "{}"), target).contains("ok"));
  EXPECT_EQ(fenruda::testing::read_file(target), "{}");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Nothing but the database and the file: no temporary file left beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(temp.path())) names.push_back(entry.path().filename().string());
  // Names starting with fenruda.db belong to the store, together with any side files it keeps.
  std::erase_if(names, [](const std::string& name) { return name.starts_with("fenruda.db"); });
  EXPECT_EQ(names, std::vector<std::string>{"backup.json"});
}

TEST_F(FileCommandsTest, SavingThroughALinkReplacesTheFileItNames) {
  fs::create_directory(temp.path() / "real");
  const auto file = temp.path() / "real" / "card.json";
  fenruda::testing::write_file(file, "old");
  const auto link = temp.path() / "card.json";
  fs::create_symlink(file, link);
  // Saving through a symbolic link writes into the file it points to and leaves the link itself in
  // place.
  ASSERT_TRUE(choose("file.save", save_args("card.json", "new"), link).contains("ok"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fenruda::testing::read_file(file), "new");
}

TEST_F(FileCommandsTest, AFailedWriteIsAnErrorThatSaysWhy) {
  // The parent folder does not exist, so the write fails; the reply is refused, with the system's
  // reason after a fixed prefix.
  const auto reply = choose("file.save", save_args("a.json", "{}"), temp.path() / "gone" / "a.json");
  EXPECT_EQ(reply["error"]["type"], "refused");
  EXPECT_EQ(reply["error"]["message"], "The file could not be saved: No such file or directory");
}

TEST_F(FileCommandsTest, OpenAnswersTheBaseNameAndTheText) {
  fs::create_directory(temp.path() / "cards");
  const auto file = temp.path() / "cards" / "Zoë_friend_card.json";
  fenruda::testing::write_file(file, kCard);
  // Only the base name comes back, never the folder it was chosen from.
  EXPECT_EQ(choose("file.open", open_args(), file)["ok"], Json({{"name", "Zoë_friend_card.json"}, {"text", kCard}}));
  ASSERT_EQ(dialogs.opens.size(), 1U);
  EXPECT_EQ(dialogs.opens[0].extensions, std::vector<std::string>{".json"});
}

TEST_F(FileCommandsTest, OpenRefusesWhatThePageCannotUse) {
  const auto file = temp.path() / "in.json";
  // Each case rewrites the same file and opens it. A size equal to maxBytes passes and one byte
  // more is refused; 1000 bytes shows as 0.0 MB. A leading byte-order mark is dropped, a non-UTF-8
  // file is refused with kNotUtf8Message, and an empty file opens as empty text.
  const struct {
    std::string bytes;
    std::uint64_t max_bytes;
    Json expected;  // the text, or the refusal's message
  } cases[] = {
      {std::string(1000, 'a'), 1000, std::string(1000, 'a')},
      {std::string(1001, 'a'), 1000, "The file is larger than 0.0 MB."},
      {std::string(5 * kMiB + 1, 'a'), 5 * kMiB, "The file is larger than 5 MB."},
      {"\xEF\xBB\xBF{\"a\": 1}", 100, "{\"a\": 1}"},
      {"{\"name\": \"caf\xE9\"}", 100, std::string(files::kNotUtf8Message)},
      {"", 100, ""},
  };
  for (const auto& [bytes, max_bytes, expected] : cases) {
    fenruda::testing::write_file(file, bytes);
    const auto reply = choose("file.open", open_args(max_bytes), file);
    if (reply.contains("ok")) {
      EXPECT_EQ(reply["ok"]["text"], expected) << bytes.substr(0, 40);
    } else {
      EXPECT_EQ(reply["error"]["type"], "refused") << bytes.substr(0, 40);
      EXPECT_EQ(reply["error"]["message"], expected) << bytes.substr(0, 40);
    }
  }
}

TEST_F(FileCommandsTest, AnUnreadableChoiceIsRefusedWithTheReason) {
  // A folder and a missing path are both accepted by the dialog, then refused at read time with
  // the reason after a fixed prefix.
  const std::pair<fs::path, const char*> cases[] = {
      {temp.path(), "The file could not be read: it is not a regular file"},
      {temp.path() / "missing.json", "The file could not be read: No such file or directory"},
  };
  for (const auto& [path, message] : cases) {
    const auto reply = choose("file.open", open_args(), path);
    EXPECT_EQ(reply["error"]["type"], "refused") << path;
    EXPECT_EQ(reply["error"]["message"], message) << path;
  }
}

// The page keeps writing records while the user looks for a folder.
TEST_F(FileCommandsTest, AnOpenDialogHoldsBackNoOtherReplyAndNoSecondDialogOpens) {
  // While the first save waits, store.set still answers at once. A second save or open is refused
  // at once and opens no dialog; answering the first frees the way for the next.
  const int save = send("file.save", save_args("a.json", "{}"));
  const int write = send("store.set", {{"key", "logData"}, {"value", "e30="}});
  const int second_save = send("file.save", save_args("b.json", "{}"));
  const int second_open = send("file.open", open_args());
  EXPECT_FALSE(replies.contains(save));
  EXPECT_EQ(replies[write]["ok"], nullptr);
  for (const int refused : {second_save, second_open}) {
    EXPECT_EQ(replies[refused]["error"], Json({{"type", "refused"}, {"message", "A file dialog is already open."}}));
  }
  EXPECT_EQ(dialogs.saves.size(), 1U) << "the second request must not open a dialog";
  dialogs.answer(std::nullopt);
  EXPECT_EQ(replies[save]["ok"], Json({{"saved", false}}));
  EXPECT_TRUE(choose("file.open", open_args(), std::nullopt).contains("ok")) << "free again once answered";
}

TEST_F(FileCommandsTest, ADialogDroppedUnansweredFailsItsRequestAndFreesTheNext) {
  const int save = send("file.save", save_args("a.json", "{}"));
  // Dropping the held callback uncalled still answers its request, with type internal, and lets
  // the next file request open a dialog.
  dialogs.pending = nullptr;
  EXPECT_EQ(replies[save]["error"]["type"], "internal");
  EXPECT_TRUE(choose("file.save", save_args("a.json", "{}"), std::nullopt).contains("ok"));
}

TEST_F(FileCommandsTest, MalformedArgumentsAreRefusedBeforeAnyDialog) {
  // One byte over the longest accepted name of 255 bytes.
  const std::string too_long(256, 'n');
  // Checked here: suggestedName is non-empty, not "." or "..", and has no slash, backslash or NUL;
  // mimeType is present; text is a string. Extensions form a non-empty array of strings, each a
  // dot plus more, with no wildcard, no second dot and no more than 16 characters; 17 entries are
  // refused. maxBytes is a whole number from 1 to 512 MiB.
  const std::pair<const char*, Json> cases[] = {
      {"file.save", save_args("", "{}")},
      {"file.save", save_args(".", "{}")},
      {"file.save", save_args("..", "{}")},
      {"file.save", save_args("../card.json", "{}")},
      {"file.save", save_args("folder/card.json", "{}")},
      {"file.save", save_args("folder\\card.json", "{}")},
      {"file.save", save_args(std::string("card\0.json", 10), "{}")},
      {"file.save", save_args(too_long, "{}")},
      {"file.save", {{"suggestedName", "a.json"}, {"text", "{}"}}},
      {"file.save", {{"suggestedName", "a.json"}, {"mimeType", "application/json"}, {"text", 5}}},
      {"file.open", {{"extensions", Json::array()}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {"json"}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {"."}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {".js*"}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {".tar.gz"}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {".json", 5}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {".abcdefghijklmnop"}}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", Json(std::vector<std::string>(17, ".json"))}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", ".json"}, {"maxBytes", 10}}},
      {"file.open", {{"extensions", {".json"}}}},
      {"file.open", {{"extensions", {".json"}}, {"maxBytes", 0}}},
      {"file.open", {{"extensions", {".json"}}, {"maxBytes", -5}}},
      {"file.open", {{"extensions", {".json"}}, {"maxBytes", 10.5}}},
      {"file.open", {{"extensions", {".json"}}, {"maxBytes", "10"}}},
      {"file.open", {{"extensions", {".json"}}, {"maxBytes", 512 * kMiB + 1}}},
  };
  for (const auto& [cmd, args] : cases) {
    EXPECT_EQ(replies[send(cmd, args)]["error"]["type"], "bad_request") << cmd << " " << args;
  }
  // Malformed requests are refused before any dialog opens.
  EXPECT_TRUE(dialogs.saves.empty());
  EXPECT_TRUE(dialogs.opens.empty());
}

TEST_F(FileCommandsTest, TheLimitsThemselvesAreAccepted) {
  // Each bound is accepted as it stands: a 255-byte name, a 16-character extension, upper-case and
  // digit extensions, and maxBytes of exactly 512 MiB. An empty text also saves.
  const std::string longest(255, 'n');
  EXPECT_TRUE(choose("file.save", save_args(longest, ""), std::nullopt).contains("ok"));
  const Json args = {{"extensions", {".abcdefghijklmno", ".JSON", ".7z"}}, {"maxBytes", 512 * kMiB}};
  EXPECT_TRUE(choose("file.open", args, std::nullopt).contains("ok"));
}

TEST(TooLargeMessage, RoundsAsThePageDoes) {
  // Sizes show in MiB with one decimal, except that a whole number of MiB shows none. For example,
  // 5/4 MiB is 1.25 and rounds up to 1.3, 7/4 MiB is 1.75 and rounds to 1.8, and 3 MiB plus one
  // byte shows as 3.0 because it is not whole.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {5 * kMiB, "The file is larger than 5 MB."},
      {256 * kMiB, "The file is larger than 256 MB."},
      {3 * kMiB / 2, "The file is larger than 1.5 MB."},
      {5 * kMiB / 4, "The file is larger than 1.3 MB."},  // a tie goes up
      {7 * kMiB / 4, "The file is larger than 1.8 MB."},
      {3 * kMiB + 1, "The file is larger than 3.0 MB."},
      {1000, "The file is larger than 0.0 MB."},
  };
  for (const auto& [bytes, message] : cases) EXPECT_EQ(files::too_large_message(bytes), message) << bytes;
}

TEST(Utf8Text, AcceptsOnlyWellFormedUtf8) {
  // utf8_text returns the text with a leading mark removed, or nullopt for a malformed sequence.
  // The highest four-byte sequence still in range is accepted, while the one just above it is
  // refused.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"plain", "plain"},
      {"Zoë 李 🍎 \xF4\x8F\xBF\xBF", "Zoë 李 🍎 \xF4\x8F\xBF\xBF"},
      {"\xEF\xBB\xBFtext", "text"},
      {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},  // only a leading mark is dropped
      {"caf\xE9", std::nullopt},           // Latin-1
      {"\x80", std::nullopt},              // a lone continuation byte
      {"\xC0\x80", std::nullopt},          // overlong NUL
      {"\xE0\x80\xAF", std::nullopt},      // overlong '/'
      {"\xF0\x80\x80\xAF", std::nullopt},  // overlong '/'
      {"\xED\xA0\x80", std::nullopt},      // a surrogate
      {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
      {"\xF5\x80\x80\x80", std::nullopt},
      {"end \xE2\x82", std::nullopt},  // cut short
      {"\xE2\x28\xA1", std::nullopt},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(files::utf8_text(bytes), text) << bytes;
}

TEST(FolderDialogs, SaveGoesToTheFolderAndOpenTakesTheNewestAcceptedFile) {
  const fenruda::testing::TempDir temp;
  // FolderDialogs answers within the call. A save resolves to the suggested name inside its
  // folder; an open resolves to the newest regular file whose extension is among those asked,
  // compared without regard to case.
  files::FolderDialogs dialogs(temp.path());
  std::optional<fs::path> chosen;
  const auto keep = [&](std::optional<fs::path> path) { chosen = std::move(path); };

  dialogs.ask_open_path({{".json"}}, keep);
  EXPECT_EQ(chosen, std::nullopt) << "an empty folder";
  dialogs.ask_save_path({"Zoë_friend_card.json", "application/json"}, keep);
  EXPECT_EQ(chosen, temp.path() / "Zoë_friend_card.json");

  const auto now = fs::file_time_type::clock::now();
  // Ages are seconds before now. backup.json.bak is newer but ends in .bak, and the folder.json
  // directory made afterwards is no regular file, so asking for .json picks newest.JSON. Adding
  // .txt picks newer.txt, which is ten seconds newer still.
  const std::pair<const char*, int> files[] = {
      {"old.json", -30}, {"newest.JSON", -20}, {"newer.txt", -10}, {"backup.json.bak", -5}};
  for (const auto& [name, age] : files) {
    fenruda::testing::write_file(temp.path() / name, "{}");
    fs::last_write_time(temp.path() / name, now + std::chrono::seconds(age));
  }
  fs::create_directory(temp.path() / "folder.json");
  dialogs.ask_open_path({{".json"}}, keep);
  EXPECT_EQ(chosen, temp.path() / "newest.JSON");
  dialogs.ask_open_path({{".txt", ".json"}}, keep);
  EXPECT_EQ(chosen, temp.path() / "newer.txt");
  // A folder that does not exist yields nothing rather than an error.
  EXPECT_EQ(files::newest_file(temp.path() / "missing", {".json"}), std::nullopt);
}

TEST(FolderDialogs, ASavedFileOpensAgainUnchanged) {
  const fenruda::testing::TempDir temp;
  files::FolderDialogs dialogs(temp.path());
  std::map<int, Json> replies;
  bridge::Dispatcher dispatcher{"fenruda://app"};
  add_file_commands(dispatcher, dialogs);
  // FolderDialogs answers inside dispatch, so each reply is in place when dispatch returns;
  // reusing id 1 does no harm because each call keeps its own reply.
  const auto call = [&](const char* cmd, const Json& args) {
    Json reply;
    dispatcher.dispatch(Json({{"id", 1}, {"cmd", cmd}, {"args", args}}).dump(), "fenruda://app/index.html",
                        [&](const std::string& text) { reply = Json::parse(text); });
    return reply;
  };
  const Json save = {{"suggestedName", "card.json"}, {"mimeType", "application/json"}, {"text", kCard}};
  EXPECT_EQ(call("file.save", save)["ok"], Json({{"saved", true}}));
  EXPECT_EQ(call("file.open", {{"extensions", {".json"}}, {"maxBytes", 1000}})["ok"],
            Json({{"name", "card.json"}, {"text", kCard}}));
}

TEST(CommandLine, TheFilesFolderIsTakenOnlyForAnAutomatedRun) {
  // --automation-files is taken only together with --automation, whichever order they come in.
  // Without --automation the value is dropped with a warning, and an empty value is ignored.
  const char* driven[] = {"fenruda", "--automation-files=/tmp/out", "--automation"};
  const auto options = app::parse_command_line(3, driven);
  EXPECT_EQ(options.automation_files, "/tmp/out");
  EXPECT_TRUE(options.warnings.empty());

  const char* plain[] = {"fenruda", "--automation-files=/tmp/out"};
  const auto ordinary = app::parse_command_line(2, plain);
  EXPECT_EQ(ordinary.automation_files, std::nullopt);
  EXPECT_EQ(ordinary.warnings,
            std::vector<std::string>{"ignoring --automation-files: it works only with --automation"});

  const char* empty[] = {"fenruda", "--automation", "--automation-files="};
  EXPECT_EQ(app::parse_command_line(3, empty).automation_files, std::nullopt);
}

}  // namespace
}  // namespace fenruda::commands
