#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fenruda::codegen {

struct SourceFile {
  std::string request_path;  // "/assets/index-abc.js"
  std::filesystem::path file;
};

// Every regular file under `root`, sorted by request path.
std::vector<SourceFile> collect_files(const std::filesystem::path& root);

std::string brotli_encode(std::string_view bytes, int quality = 11);

// A C++ string literal that reproduces `text` byte for byte.
std::string cpp_string_literal(std::string_view text);

// Writes the generated translation unit defining fenruda::assets::compiled_assets().
void emit_table(std::ostream& out, const std::vector<SourceFile>& files);

}  // namespace fenruda::codegen
