// Build tool: compiles the user-interface folder into a C++ asset table.
// Usage: asset_gen <ui-dir> <output.cpp>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "asset_codegen.hpp"

namespace fs = std::filesystem;

namespace {

int generate(const fs::path& ui_dir, const fs::path& output) {
  if (!fs::is_regular_file(ui_dir / "index.html")) {
    std::cerr << "asset_gen: " << ui_dir.string() << " has no index.html; build the user interface first\n";
    return 2;
  }
  const auto files = fenruda::codegen::collect_files(ui_dir);
  // Written beside the target and renamed, so an interrupted run never
  // leaves a half-written table that the build would take as current.
  const fs::path partial = output.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    fenruda::codegen::emit_table(out, files);
    if (!out.flush()) {
      std::cerr << "asset_gen: cannot write " << partial.string() << '\n';
      return 1;
    }
  }
  fs::rename(partial, output);
  std::cout << "asset_gen: " << files.size() << " files from " << ui_dir.string() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: asset_gen <ui-dir> <output.cpp>\n";
    return 2;
  }
  try {
    return generate(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "asset_gen: " << e.what() << '\n';
    return 1;
  }
}
