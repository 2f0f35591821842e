#pragma once

#include <filesystem>
#include <string>

#include "platform/app_backend.hpp"

namespace fenruda::platform::gtk {

// Opens the URL with the desktop's default handler through GIO (no shell).
void open_with_default_handler(const std::string& url);

// Shows the folder with the desktop's handler for folders, given its file://
// URI (never a command line); `done` hears whether that worked.
void show_folder(const std::filesystem::path& folder, FolderShown done);

}  // namespace fenruda::platform::gtk
