#include "store/wal_check.hpp"

#include <system_error>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace fenruda::store {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // low bit set: big-endian checksums
constexpr std::uint32_t kMinPage = 512;
constexpr std::uint32_t kMaxPage = 65536;

std::uint32_t big_endian(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

std::uint32_t little_endian(const unsigned char* at) {
  return (std::uint32_t{at[3]} << 24) | (std::uint32_t{at[2]} << 16) | (std::uint32_t{at[1]} << 8) | at[0];
}

// SQLite's WAL checksum: pairs of 32-bit words folded into two running sums,
// the words read in the byte order the header's magic names.
struct Checksum {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  bool big = false;

  void add(const unsigned char* data, std::size_t bytes) {
    const auto word = big ? big_endian : little_endian;
    for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
      first += word(data + i) + second;
      second += word(data + i + 4) + first;
    }
  }
  [[nodiscard]] bool matches(const unsigned char* stored) const {
    return first == big_endian(stored) && second == big_endian(stored + 4);
  }
};

class Reader {
 public:
  explicit Reader(const fs::path& file) : in_(file, std::ios::binary) {}
  [[nodiscard]] bool open() const { return in_.is_open(); }
  bool read_at(std::uintmax_t offset, unsigned char* into, std::size_t bytes) {
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(bytes));
    return static_cast<std::size_t>(in_.gcount()) == bytes;
  }

 private:
  std::ifstream in_;
};

Error unreadable(const fs::path& wal, std::string_view why) {
  return Error{ErrorCode::failed, "cannot read " + wal.string() + ": " + std::string(why)};
}

struct Log {
  Reader& reader;
  std::uintmax_t size = 0;
  std::array<unsigned char, kHeaderBytes> header{};

  [[nodiscard]] std::uint32_t page() const { return big_endian(header.data() + 8); }
  [[nodiscard]] std::size_t frame_bytes() const { return kFrameHeaderBytes + page(); }
  // Frames written since the log last started over carry the header's salts.
  [[nodiscard]] bool this_generation(const std::vector<unsigned char>& frame) const {
    return std::equal(frame.begin() + 8, frame.begin() + 16, header.begin() + 16);
  }
};

// A header SQLite accepts: magic, page size and checksum. Starts the chain.
bool header_valid(const Log& log, Checksum& sum) {
  const std::uint32_t magic = big_endian(log.header.data());
  const std::uint32_t page = log.page();
  sum = Checksum{.big = (magic & 1U) != 0};
  sum.add(log.header.data(), 24);
  const bool page_ok = page >= kMinPage && page <= kMaxPage && (page & (page - 1)) == 0;
  return (magic & ~1U) == kMagic && page_ok && sum.matches(log.header.data() + 24);
}

// Offset just past the frames recovery replays: each of this generation,
// with a page number and a checksum chained from the one before.
Result<std::uintmax_t> replayed_end(Log& log, const fs::path& wal, Checksum sum) {
  std::vector<unsigned char> frame(log.frame_bytes());
  std::uintmax_t offset = kHeaderBytes;
  for (; offset + frame.size() <= log.size; offset += frame.size()) {
    if (!log.reader.read_at(offset, frame.data(), frame.size())) return unreadable(wal, "short read");
    Checksum next = sum;
    next.add(frame.data(), 8);
    next.add(frame.data() + kFrameHeaderBytes, log.page());
    if (!log.this_generation(frame) || big_endian(frame.data()) == 0 || !next.matches(frame.data() + 16)) break;
    sum = next;
  }
  return offset;
}

// Offset of the first frame from `from` on that ends a commit of this
// generation, if there is one.
Result<std::optional<std::uintmax_t>> commit_from(Log& log, const fs::path& wal, std::uintmax_t from) {
  std::vector<unsigned char> frame(log.frame_bytes());
  for (std::uintmax_t at = from; at + frame.size() <= log.size; at += frame.size()) {
    if (!log.reader.read_at(at, frame.data(), kFrameHeaderBytes)) return unreadable(wal, "short read");
    if (log.this_generation(frame) && big_endian(frame.data() + 4) != 0) return std::optional<std::uintmax_t>(at);
  }
  return std::optional<std::uintmax_t>();
}

std::string frame_number(const Log& log, std::uintmax_t offset) {
  return std::to_string(1 + (offset - kHeaderBytes) / log.frame_bytes());
}

}  // namespace

Result<WalReport> inspect_wal(const fs::path& wal) {
  std::error_code ec;
  const auto size = fs::file_size(wal, ec);
  if (ec == std::errc::no_such_file_or_directory) return WalReport{};
  if (ec) return unreadable(wal, ec.message());
  // Too short for a header and one frame of the smallest page, it holds no
  // commit, so nothing to replay or lose.
  if (size < kHeaderBytes + kFrameHeaderBytes + kMinPage) return WalReport{};

  Reader reader(wal);
  Log log{reader, size};
  if (!reader.open() || !reader.read_at(0, log.header.data(), kHeaderBytes)) return unreadable(wal, "short read");
  Checksum sum;
  if (!header_valid(log, sum)) {
    return WalReport{
        true, "the log header is not valid and " + std::to_string(size - kHeaderBytes) + " bytes of frames follow it"};
  }
  auto end = replayed_end(log, wal, sum);
  if (!end) return end.error();
  // Recovery stops there. What follows is stale, or a transaction that never
  // committed, unless a frame of this generation ends a commit.
  auto commit = commit_from(log, wal, end.value());
  if (!commit) return commit.error();
  if (!commit.value()) return WalReport{};
  return WalReport{true, "recovery stops at frame " + frame_number(log, end.value()) + ", yet frame " +
                             frame_number(log, *commit.value()) + " after it ends a commit"};
}

}  // namespace fenruda::store
