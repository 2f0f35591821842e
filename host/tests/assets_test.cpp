/*
 * Tests the asset layer: content types by extension, path resolution with fallback to the entry
 * document, byte-exact serving of the fixture folder, origin checks on URIs, and Brotli
 * round-trips between the build-time encoder and the host decoder. Most table tests use the
 * generated fixture entries. Adding a file to the fixture folder changes the expected list in the
 * sorted-paths test.
 */
#include <gtest/gtest.h>

#include <random>

#include "asset_codegen.hpp"
#include "assets/asset_table.hpp"
#include "assets/brotli_decode.hpp"
#include "assets/content_type.hpp"
#include "temp_dir.hpp"

namespace fenruda::assets {
namespace {

// The fixture table is generated at build time from tests/fixtures/ui by the
// same generator and build rule the application uses.
AssetTable fixture_table() {
  return AssetTable(compiled_assets());
}

std::string random_bytes(std::size_t size, unsigned seed) {
  // A fixed seed makes the bytes the same on every run, so a failure reproduces.
  std::mt19937 gen(seed);
  std::string out(size, '\0');
  // Each 32-bit draw keeps only its low byte.
  for (auto& c : out) c = static_cast<char>(gen());
  return out;
}

TEST(ContentType, FollowsTheExtension) {
  // Only the last extension counts ("/a.js.map" is JSON, "/archive.tar.gz" is not gzip), and case
  // is ignored ("/p.JPEG"). A name that is only a leading dot has no extension, and a dot in a
  // directory name does not count.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/a.js", "text/javascript"},
      {"/assets/a.mjs", "text/javascript"},
      {"/assets/a.css", "text/css"},
      {"/logo.svg", "image/svg+xml"},
      {"/icon.png", "image/png"},
      {"/p.jpg", "image/jpeg"},
      {"/p.JPEG", "image/jpeg"},
      {"/p.webp", "image/webp"},
      {"/favicon.ico", "image/x-icon"},
      {"/data.json", "application/json"},
      {"/f.woff2", "font/woff2"},
      {"/robots.txt", "text/plain"},
      {"/m.wasm", "application/wasm"},
      {"/a.js.map", "application/json"},
      {"/archive.tar.gz", "application/octet-stream"},
      {"/no-extension", "application/octet-stream"},
      {"/.hidden", "application/octet-stream"},
      {"/dir.html/file", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

TEST(AssetTable, ResolvesKnownPathsAndSendsEverythingElseToTheEntryDocument) {
  const auto table = fixture_table();
  // Escapes are decoded before lookup (%61 is "a") and the query and fragment are cut off. A path
  // with "..", a backslash, a NUL, a bad escape, wrong case or a trailing slash is served the
  // entry document rather than failing.
  const std::pair<const char*, const char*> cases[] = {
      {"/assets/app-abc123.js", "/assets/app-abc123.js"},
      {"/assets/app-abc123.js?v=2", "/assets/app-abc123.js"},
      {"/assets/app-abc123.js#top", "/assets/app-abc123.js"},
      {"/assets/%61pp-abc123.js", "/assets/app-abc123.js"},
      {"/nested/deep/data.json", "/nested/deep/data.json"},
      {"/odd%20name%20%C3%BC.txt", "/odd name \xC3\xBC.txt"},
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/settings/profile", "/index.html"},  // deep link
      {"/?view=dashboard", "/index.html"},
      {"/assets/../assets/app-abc123.js", "/index.html"},
      {"/assets/%2e%2e/assets/app-abc123.js", "/index.html"},
      {"/..", "/index.html"},
      {"/assets\\app-abc123.js", "/index.html"},
      {"/assets/app-abc123.js%00", "/index.html"},
      {"/assets/%zz", "/index.html"},
      {"/ASSETS/app-abc123.js", "/index.html"},  // paths are case-sensitive
      {"/assets/app-abc123.js/", "/index.html"},
      {"/assets/", "/index.html"},
  };
  for (const auto& [request, served] : cases) {
    const auto* entry = table.resolve(request);
    // ASSERT stops the case before a null entry would be dereferenced.
    ASSERT_NE(entry, nullptr) << request;
    EXPECT_EQ(entry->path, served) << request;
  }
}

TEST(AssetTable, ServesEveryFileByteForByteWithItsType) {
  const auto table = fixture_table();
  const auto files = codegen::collect_files(FENRUDA_FIXTURE_UI);
  // collect_files walks the same folder the generator read, so equal counts show no file was
  // dropped or added.
  ASSERT_EQ(files.size(), compiled_assets().size());
  for (const auto& file : files) {
    auto served = table.serve(file.request_path);
    ASSERT_TRUE(served.ok()) << file.request_path;
    EXPECT_EQ(served.value().path, file.request_path);
    // The body served is the decompressed content, compared with the file as it lies on disk.
    EXPECT_EQ(served.value().body, testing::read_file(file.file)) << file.request_path;
    EXPECT_EQ(served.value().content_type, content_type_for(file.request_path));
  }
}

TEST(AssetTable, GeneratedTableHoldsEveryFileSortedByPath) {
  std::vector<std::string> paths;
  for (const auto& entry : compiled_assets()) paths.emplace_back(entry.path);
  const std::vector<std::string> expected = {
      "/assets/app-abc123.js",  "/assets/style-x9.css",  "/empty.txt", "/icon.png", "/index.html",
      "/nested/deep/data.json", "/odd name \xC3\xBC.txt"};
  // Order is byte-wise, so the path with a space and a non-ASCII letter sorts after "/nested/...".
  EXPECT_EQ(paths, expected);
}

TEST(AssetTable, ServesOnlyTheApplicationOrigin) {
  const auto table = fixture_table();
  // The bare origin, with a query, or with any path is served, and unknown paths fall back to the
  // entry document.
  const std::pair<const char*, const char*> served[] = {
      {"fenruda://app/assets/style-x9.css", "/assets/style-x9.css"},
      {"fenruda://app/index.html", "/index.html"},
      {"fenruda://app", "/index.html"},
      {"fenruda://app?x=1", "/index.html"},
      {"fenruda://app/food-log/today", "/index.html"},
  };
  for (const auto& [uri, path] : served) {
    auto result = serve_uri(table, "fenruda://app", uri);
    ASSERT_TRUE(result.ok()) << uri;
    EXPECT_EQ(result.value().path, path) << uri;
  }
  // A longer host sharing the prefix ("apple"), another scheme or an explicit port is rejected, so
  // the origin is not matched as a plain prefix.
  for (const char* uri : {"fenruda://apple/index.html", "fenruda://other/index.html", "https://app/index.html",
                          "fenruda://app:80/index.html"}) {
    EXPECT_FALSE(serve_uri(table, "fenruda://app", uri).ok()) << uri;
  }
}

TEST(AssetTable, WithoutEntryDocumentUnknownPathsFail) {
  const std::string css = "p{}";
  const std::string packed = codegen::brotli_encode(css);
  // The entry holds the packed bytes and their size, then the unpacked size that decoding must
  // reach.
  const AssetEntry entries[] = {
      {"/a.css", reinterpret_cast<const unsigned char*>(packed.data()), packed.size(), css.size()}};
  const AssetTable table(entries);
  EXPECT_TRUE(table.serve("/a.css").ok());
  // With no "/index.html" in the table there is nothing to fall back to, so an unknown path fails.
  EXPECT_FALSE(table.serve("/missing").ok());
}

TEST(Brotli, GeneratorEncodingRoundTripsThroughHostDecoder) {
  // The cases cover an empty stream, a single byte, embedded NULs, a highly compressible megabyte
  // and incompressible data of several megabytes.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"one byte", "a"},
      {"NUL bytes", std::string("a\0b\0\0c", 6)},
      {"repetitive 1 MiB", std::string(1 << 20, 'x')},
      {"random 3 MB", random_bytes(3'000'000, 7)},
  };
  for (const auto& [name, input] : cases) {
    const std::string packed = codegen::brotli_encode(input);
    auto decoded = brotli_decode(reinterpret_cast<const unsigned char*>(packed.data()), packed.size(), input.size());
    ASSERT_TRUE(decoded.ok()) << name;
    // Compares with == inside EXPECT_TRUE, so a failure does not print megabytes of data.
    EXPECT_TRUE(decoded.value() == input) << name;
  }
}

TEST(Brotli, RejectsDamagedStreamsAndWrongSizes) {
  const std::string input = "the quick brown fox jumps over the lazy dog, twice: " + std::string(200, 'z');
  const std::string packed = codegen::brotli_encode(input);
  const auto* data = reinterpret_cast<const unsigned char*>(packed.data());
  // An expected size off by one in either direction must fail, so the decoder checks the exact
  // size.
  EXPECT_FALSE(brotli_decode(data, packed.size(), input.size() - 1).ok());
  EXPECT_FALSE(brotli_decode(data, packed.size(), input.size() + 1).ok());
  // A stream cut in half must fail even with the right expected size.
  EXPECT_FALSE(brotli_decode(data, packed.size() / 2, input.size()).ok());
  const std::string garbage = random_bytes(64, 3);
  EXPECT_FALSE(brotli_decode(reinterpret_cast<const unsigned char*>(garbage.data()), garbage.size(), 100).ok());
}

}  // namespace
}  // namespace fenruda::assets
