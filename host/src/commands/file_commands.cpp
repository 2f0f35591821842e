/*
 * Registers file.save and file.open. Each checks its arguments, refuses while another file dialog
 * is pending, and asks the dialog backend for a path. The callback then writes or reads the chosen
 * file and answers the page. Both commands share one flag, which a DialogLease holds true from the
 * dialog request until its callback runs or is dropped.
 */
#include <memory>
#include <variant>

#include "commands/commands.hpp"
#include "files/file_requests.hpp"
#include "files/text_file.hpp"
#include "util/log.hpp"

namespace fenruda::commands {
namespace {

using bridge::ArgType;
using bridge::ErrorType;
using bridge::Json;
using bridge::Responder;

constexpr std::string_view kDialogOpen = "A file dialog is already open.";

// Marks a dialog as open for as long as its answer is awaited. Freed with the
// answer's callback, so a dialog the backend drops without answering does not
// keep every later one refused.
class DialogLease {
 public:
  explicit DialogLease(std::shared_ptr<bool> open) : open_(std::move(open)) { *open_ = true; }
  DialogLease(const DialogLease&) = delete;
  DialogLease& operator=(const DialogLease&) = delete;
  // Clearing on destruction means whichever copy of the callback is destroyed last frees the flag,
  // even if the callback was never called.
  ~DialogLease() { *open_ = false; }

 private:
  std::shared_ptr<bool> open_;
};

void save(platform::FileDialogBackend& dialogs, const std::shared_ptr<bool>& open, const Json& args,
          const Responder& respond) {
  auto parsed = files::save_request_from_args(args);
  // Argument problems are reported before the busy check, so a malformed request gets bad_request
  // even while a dialog is open.
  if (const auto* problem = std::get_if<std::string>(&parsed)) return respond.fail(ErrorType::bad_request, *problem);
  if (*open) return respond.fail(ErrorType::refused, kDialogOpen);
  auto request = std::get<files::SaveRequest>(std::move(parsed));
  // A shared_ptr keeps the callback copyable, since DialogLease itself cannot be copied.
  auto lease = std::make_shared<DialogLease>(open);
  const platform::SaveDialog dialog{std::move(request.suggested_name), std::move(request.mime_type)};
  dialogs.ask_save_path(dialog, [lease = std::move(lease), respond, text = std::move(request.text)](
                                    const std::optional<std::filesystem::path>& chosen) mutable {
    // The lease is released first, so the flag is already clear while the file is written and the
    // answer is sent.
    lease.reset();
    // A cancelled dialog is not an error: the page gets saved false.
    if (!chosen) return respond.ok({{"saved", false}});
    if (auto written = files::replace_file(*chosen, text); !written) {
      log::warn("Failed to save a file: " + written.error().message);
      // A write failure is logged and answered as refused, with the same message sent to the page.
      return respond.fail(ErrorType::refused, written.error().message);
    }
    respond.ok({{"saved", true}});
  });
}

void open_file(platform::FileDialogBackend& dialogs, const std::shared_ptr<bool>& open, const Json& args,
               const Responder& respond) {
  auto parsed = files::open_request_from_args(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return respond.fail(ErrorType::bad_request, *problem);
  if (*open) return respond.fail(ErrorType::refused, kDialogOpen);
  auto request = std::get<files::OpenRequest>(std::move(parsed));
  auto lease = std::make_shared<DialogLease>(open);
  const auto max_bytes = request.max_bytes;
  dialogs.ask_open_path(
      {std::move(request.extensions)},
      [lease = std::move(lease), respond, max_bytes](const std::optional<std::filesystem::path>& chosen) mutable {
        lease.reset();
        // A cancelled open answers null rather than failing.
        if (!chosen) return respond.ok(nullptr);
        auto bytes = files::read_file(*chosen, max_bytes);
        if (!bytes) return respond.fail(ErrorType::refused, bytes.error().message);
        auto text = files::utf8_text(std::move(bytes).value());
        // Bytes that are not valid UTF-8 are refused with a fixed message instead of the
        // decoder's.
        if (!text) return respond.fail(ErrorType::refused, files::kNotUtf8Message);
        // The page learns the name only, never where the file is.
        respond.ok({{"name", chosen->filename().string()}, {"text", std::move(*text)}});
      });
}

}  // namespace

void add_file_commands(bridge::Dispatcher& dispatcher, platform::FileDialogBackend& dialogs) {
  // One dialog at a time, shared by both commands.
  auto open = std::make_shared<bool>(false);
  // Both handlers capture the same flag and a reference to dialogs, so dialogs must outlive these
  // handlers.
  dispatcher.add("file.save",
                 {{"suggestedName", ArgType::string}, {"mimeType", ArgType::string}, {"text", ArgType::string}},
                 [&dialogs, open](const Json& args, const Responder& respond) { save(dialogs, open, args, respond); });
  dispatcher.add(
      "file.open", {{"extensions", ArgType::array}},
      [&dialogs, open](const Json& args, const Responder& respond) { open_file(dialogs, open, args, respond); });
}

}  // namespace fenruda::commands
