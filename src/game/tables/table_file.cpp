/*
 * Turns a table's ".txt" name into its ".dat" file, reads no more of that file than the table can
 * hold, and copies whole records straight into the table's bytes. Both loaders go through
 * ReadTableFile, then CopyRecords, which copies what is present and reports whether every wanted
 * record was there. Counted files lead with an int32 count clamped to 0..capacity; block files
 * must fill the whole table.
 */
#include "game/tables/table_file.h"

#include <algorithm>

#include "engine/byte_reader.h"
#include "platform/file.h"

namespace {

constexpr std::string_view kTableExtension = "dat";

// Copies up to `wanted` whole records from the reader into the table's start.
bool CopyRecords(ByteReader& reader, std::span<std::byte> table, std::size_t recordSize,
                 std::size_t wanted) {
  // Integer division drops a trailing partial record: with 72-byte records, 200 bytes left and 5
  // wanted, 2 records (144 bytes) are copied and false is returned.
  const std::size_t present = std::min(wanted, reader.Remaining() / recordSize);
  reader.ReadBytes(table.data(), present * recordSize);
  return present == wanted;
}

}  // namespace

std::string TableFileName(std::string_view txtName) {
  // An empty result makes ReadTableFile fail without opening anything.
  if (txtName.size() < kTableExtension.size()) {
    return {};
  }
  std::string name(txtName);
  // The last three characters are replaced whatever they are, so "a.txt" becomes "a.dat".
  name.replace(name.size() - kTableExtension.size(), kTableExtension.size(), kTableExtension);
  return name;
}

bool ReadTableFile(std::string_view txtName, const plat::NamedLength& named,
                   std::vector<std::uint8_t>& bytes) {
  const std::string name = TableFileName(txtName);
  return !name.empty() && plat::ReadNamedFile(name, named, bytes);
}

bool LoadCountedRecords(std::string_view txtName, std::span<std::byte> table,
                        std::size_t recordSize) {
  // The count and the records the table can take: nothing after them is read.
  const std::uint64_t most = sizeof(std::int32_t) + table.size() / recordSize * recordSize;
  std::vector<std::uint8_t> bytes;
  if (!ReadTableFile(txtName, plat::FirstBytes(most), bytes)) {
    return false;
  }
  ByteReader reader(bytes);
  std::int32_t count = 0;
  // A file shorter than four bytes fails with the table untouched.
  if (!reader.ReadI32(count)) {
    return false;
  }
  const std::size_t capacity = table.size() / recordSize;
  // A count of 5000 against a capacity of 2000 wants 2000; a count of -3 wants 0, which copies
  // nothing and succeeds.
  const std::size_t wanted = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), capacity);
  return CopyRecords(reader, table, recordSize, wanted);
}

bool LoadBlockRecords(std::string_view txtName, std::span<std::byte> table,
                      std::size_t recordSize) {
  std::vector<std::uint8_t> bytes;
  if (!ReadTableFile(txtName, plat::FirstBytes(table.size() / recordSize * recordSize), bytes)) {
    return false;
  }
  ByteReader reader(bytes);
  // A file shorter than the table still has its whole records copied, but the load reports false.
  return CopyRecords(reader, table, recordSize, table.size() / recordSize);
}
