#include <gtest/gtest.h>

#include "asset_codegen.hpp"

namespace fenruda::codegen {
namespace {

// Escapes must survive the compiler unchanged; the classic fault is a hex
// escape that swallows the digits after it ("\x01" + "7" read as "\x017").
TEST(CppStringLiteral, EscapesWithoutSwallowingFollowingCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"/index.html", R"("/index.html")"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {std::string("\x01") + "7", R"("\0017")"},
      {"\xC3\xBC"
       "1",
       R"("\303\2741")"},
      {"\?\?=", R"("\077\077=")"},
      {"line\nnext", R"("line\012next")"},
  };
  for (const auto& [text, literal] : cases) EXPECT_EQ(cpp_string_literal(text), literal) << text;
}

}  // namespace
}  // namespace fenruda::codegen
