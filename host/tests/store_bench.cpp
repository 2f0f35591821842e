// Commit latency of the record store, as the page's writes reach it: many small
// day rows, then a few large whole records. Prints median, 95th percentile and
// maximum, and the size the write-ahead log ends at. Run from the repository
// root (the store goes in a fresh folder under the given folder, default
// "build", so that it lives on the real disk rather than a memory file system).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "store/record_store.hpp"

namespace {
namespace fs = std::filesystem;
using fenruda::store::Changes;
using fenruda::store::RecordStore;

struct Figures {
  double median;
  double p95;
  double max;
};

Figures figures(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double share) {
    return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
  };
  return {at(0.5), at(0.95), ms.back()};
}

double time_commit(RecordStore& store, const Changes& changes) {
  const auto begin = std::chrono::steady_clock::now();
  if (auto done = store.commit(changes); !done) {
    std::fprintf(stderr, "commit failed: %s\n", done.error().message.c_str());
    std::exit(1);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

std::string day_key(int day) {
  char text[32];
  std::snprintf(text, sizeof text, "logData/2024-%02d-%02d", 1 + (day / 28) % 12, 1 + day % 28);
  return text;
}

void print(const char* what, int count, const Figures& f) {
  std::printf("%-44s %5d commits  median %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", what, count, f.median, f.p95, f.max);
}

std::uintmax_t wal_bytes(const fs::path& db) {
  std::error_code ec;
  const auto size = fs::file_size(db.string() + "-wal", ec);
  return ec ? 0 : size;
}

// Many one-day rows with a small record beside each, as a day of use writes.
void small_writes(RecordStore& store, const fs::path& db) {
  constexpr int kSmall = 2000;
  std::vector<double> ms;
  ms.reserve(kSmall);
  const std::string day_row(600, 'd');
  for (int i = 0; i < kSmall; ++i) {
    ms.push_back(time_commit(store, {{{day_key(i % 300), day_row + std::to_string(i)}, {"notifications", "n"}}, {}}));
  }
  print("small day rows (600 B, one day of 300)", kSmall, figures(ms));
  std::printf("%-44s %ju bytes\n", "write-ahead log after the small rows", wal_bytes(db));
}

// A whole record of a long history written at once.
void large_writes(RecordStore& store, const fs::path& db) {
  constexpr int kLarge = 20;
  std::vector<double> ms;
  ms.reserve(kLarge);
  const std::string record(std::size_t{1900} * 1024, 'x');
  for (int i = 0; i < kLarge; ++i) ms.push_back(time_commit(store, {{{"logData", record + std::to_string(i)}}, {}}));
  print("whole records of 1.9 MB", kLarge, figures(ms));
  std::printf("%-44s %ju bytes\n", "write-ahead log after the large records", wal_bytes(db));
}

int run(int argc, char** argv) {
  const fs::path parent = argc > 1 ? argv[1] : "build";
  std::string pattern = (parent / "store-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  const fs::path db = folder / "fenruda.db";
  {
    auto opened = RecordStore::open(db);
    if (!opened) {
      std::fprintf(stderr, "open failed: %s\n", opened.error().message.c_str());
      return 1;
    }
    small_writes(opened.value(), db);
    large_writes(opened.value(), db);
  }
  std::printf("%-44s %ju bytes\n", "write-ahead log after closing", wal_bytes(db));
  std::error_code ec;
  fs::remove_all(folder, ec);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "store bench failed: %s\n", e.what());
    return 1;
  }
}
