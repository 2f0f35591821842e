/*
 * Registers the backup commands. Each handler copies its arguments out of the request and hands
 * the DiskQueue a job together with the Responder. The job runs the BackupFolder call and returns
 * an Answer, a callable that replies through that Responder later. Disk work and the JSON it
 * yields are done inside the job, not in the handler. backup.openFolder bypasses the queue and
 * replies from the open_folder callback.
 */
#include <string>
#include <utility>
#include <vector>

#include "backups/backup_folder.hpp"
#include "commands/commands.hpp"
#include "util/log.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::ErrorType;
using bridge::Json;
using bridge::Responder;
using Answer = DiskQueue::Answer;

// A refused name or size is the page's doing; everything else is the disk's.
Answer failure(const Error& error, std::string_view doing) {
  if (error.code != ErrorCode::invalid) log::warn("Failed to " + std::string(doing) + ": " + error.message);
  const auto type = error.code == ErrorCode::invalid ? ErrorType::refused : ErrorType::store;
  // The message is copied into the Answer, because the Error is gone by the time the Answer runs.
  return [type, message = error.message](const Responder& respond) { respond.fail(type, message); };
}

Answer answer_write(const backups::BackupFolder& folder, const std::string& name, const std::string& text) {
  auto written = folder.write(name, text);
  if (!written) return failure(written.error(), "write the backup " + name);
  return [](const Responder& respond) { respond.ok(); };
}

Answer answer_list(const backups::BackupFolder& folder) {
  auto found = folder.list();
  if (!found) return failure(found.error(), "list the backups");
  Json files = Json::array();
  for (const auto& file : found.value()) {
    files.push_back({{"name", file.name}, {"bytes", file.bytes}, {"modifiedAt", file.modified_at_ms}});
  }
  return [files = std::move(files)](const Responder& respond) { respond.ok({{"files", files}}); };
}

Answer answer_read(const backups::BackupFolder& folder, const std::string& name) {
  auto text = folder.read(name);
  if (!text) return failure(text.error(), "read the backup " + name);
  // Built here, off the event loop, and moved into the reply there.
  Json reply = {{"text", std::move(text).value()}};
  // mutable lets ok take the reply by move, so a text of up to 512 MiB is not copied a second
  // time.
  return [reply = std::move(reply)](const Responder& respond) mutable { respond.ok(std::move(reply)); };
}

Answer answer_remove(const backups::BackupFolder& folder, const std::vector<std::string>& names) {
  auto removed = folder.remove(names);
  if (!removed) return failure(removed.error(), "remove backups");
  return [](const Responder& respond) { respond.ok(); };
}

void open_folder(const BackupServices& backups, const Responder& respond) {
  // Made first, so the file manager has a folder to show before any backup exists.
  if (auto made = backups.folder.ensure_exists(); !made) return respond.fail(ErrorType::store, made.error().message);
  // respond is captured by value, which keeps the request's State alive until the file manager
  // answers.
  backups.open_folder(backups.folder.path(), [respond](const Result<void>& shown) {
    if (shown) return respond.ok();
    respond.fail(ErrorType::unavailable, shown.error().message);
  });
}

}  // namespace

void add_backup_commands(bridge::Dispatcher& dispatcher, BackupServices backups) {
  // These references are taken before backups is moved into the openFolder handler. They remain
  // valid because BackupServices holds only references to the folder and the queue, not the
  // objects themselves.
  const auto& folder = backups.folder;
  auto& queue = backups.queue;
  dispatcher.add("backup.write", {{"name", ArgType::string}, {"text", ArgType::string}},
                 [&folder, &queue](const Json& args, const Responder& respond) {
                   queue.add(respond,
                             [&folder, name = args["name"].get<std::string>(), text = args["text"].get<std::string>()] {
                               return answer_write(folder, name, text);
                             });
                 });
  dispatcher.add("backup.list", {}, [&folder, &queue](const Json& /*args*/, const Responder& respond) {
    queue.add(respond, [&folder] { return answer_list(folder); });
  });
  dispatcher.add(
      "backup.read", {{"name", ArgType::string}}, [&folder, &queue](const Json& args, const Responder& respond) {
        queue.add(respond, [&folder, name = args["name"].get<std::string>()] { return answer_read(folder, name); });
      });
  dispatcher.add("backup.remove", {{"names", ArgType::array}},
                 [&folder, &queue](const Json& args, const Responder& respond) {
                   std::vector<std::string> names;
                   for (const auto& name : args["names"]) {
                     // The ArgRule only checks that names is an array, so each element is checked
                     // here, before anything is queued; one bad element refuses the whole request.
                     if (!name.is_string()) return respond.fail(ErrorType::bad_request, "every name must be a text");
                     names.push_back(name.get<std::string>());
                   }
                   queue.add(respond, [&folder, names = std::move(names)] { return answer_remove(folder, names); });
                 });
  dispatcher.add("backup.openFolder", {},
                 [backups = std::move(backups)](const Json& /*args*/, const Responder& respond) {
                   open_folder(backups, respond);
                 });
}

}  // namespace fenruda::commands
