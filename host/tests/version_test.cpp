#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/config.hpp"
#include "temp_dir.hpp"

namespace fenruda::config {
namespace {

// The host must carry the version the page shows, read from one file.
TEST(Version, IsTheOneInPackageJson) {
  const auto package = nlohmann::json::parse(testing::read_file(FENRUDA_PACKAGE_JSON));
  const auto expected = package.at("version").get<std::string>();
  EXPECT_EQ(std::string(kVersionText), expected);
  const std::string parts =
      std::to_string(kVersion.major) + "." + std::to_string(kVersion.minor) + "." + std::to_string(kVersion.micro);
  EXPECT_EQ(parts, expected);
}

}  // namespace
}  // namespace fenruda::config
