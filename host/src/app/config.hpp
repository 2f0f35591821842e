#pragma once

#include <string_view>

#include "app/version.hpp"

namespace fenruda::config {

struct Version {
  int major;
  int minor;
  int micro;
};

inline constexpr std::string_view kProductName = "fenruda";
inline constexpr Version kVersion{kVersionMajor, kVersionMinor, kVersionMicro};
inline constexpr std::string_view kAppId = "io.fenruda.Fenruda";
inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Fenruda";
inline constexpr int kWindowWidth = 1400;
inline constexpr int kWindowHeight = 800;

// Documents are served from this one origin; the web view's storage is bound
// to it, so it never changes between runs.
inline constexpr std::string_view kScheme = "fenruda";
inline constexpr std::string_view kAppOrigin = "fenruda://app";
inline constexpr std::string_view kStartUrl = "fenruda://app/index.html";

inline constexpr std::string_view kBridgeName = "fenruda";
inline constexpr std::string_view kDatabaseFile = "fenruda.db";

}  // namespace fenruda::config
