#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/sqlite_handles.hpp"
#include "util/result.hpp"

namespace fenruda::store {

struct Picture {
  std::string_view mime;  // one of sniff_image_type's answers
  std::string bytes;
};

// Pictures kept apart from the records, in the same database, named by the
// SHA-256 of their bytes: a record holds only the name, so changing a record
// never rewrites a picture and the same bytes are kept once. Each write is
// one durable transaction. Borrows the connection of its RecordStore.
class PictureStore {
 public:
  static Result<PictureStore> open(sqlite3* db);

  // Stores the bytes (once; putting them again changes nothing) and answers
  // their hash. `invalid` when they are not a picture of a known type.
  Result<std::string> put(std::string_view bytes);
  // The picture, or nothing when none has this hash. `invalid` for a name
  // that is not a hash.
  Result<std::optional<Picture>> get(std::string_view hash);
  // The small copy made for tiles: nothing when none was made yet, "" when
  // none can be made (the full picture stands in).
  Result<std::optional<std::string>> thumbnail(std::string_view hash);
  Result<void> set_thumbnail(std::string_view hash, std::string_view bytes);
  // Drops the pictures in one transaction; unknown hashes are no error.
  Result<void> remove(const std::vector<std::string>& hashes);
  Result<std::vector<std::string>> list();
  // The pictures whose thumbnail was never tried.
  Result<std::vector<std::string>> without_thumbnail();
  // Part of RecordStore::clear's transaction: runs inside it.
  Result<void> clear_within_transaction();

 private:
  PictureStore() = default;
  Result<void> remove_each(const std::vector<std::string>& hashes);
  Result<std::vector<std::string>> hashes(const Statement& select);

  sqlite3* db_ = nullptr;
  Statement insert_;
  Statement select_one_;
  Statement select_thumbnail_;
  Statement update_thumbnail_;
  Statement delete_one_;
  Statement delete_all_;
  Statement select_hashes_;
  Statement select_unthumbnailed_;
  TransactionStatements transaction_;
};

}  // namespace fenruda::store
