#pragma once
// Reading the table files. A loader is given a name like "_Debug\SceneTable.txt"
// and opens it with its last three characters replaced by "dat". Two kinds of
// file exist: counted (an int32 record count, then the records) and block (the
// whole table as one fixed-size block).
//
// Only whole records are copied, never past the table: a count above the
// capacity is read as the capacity and a negative count as none. Rows the file
// does not supply keep their contents. Both loaders fail without a message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

// The ".dat" name of a table; empty for a name too short to carry an extension.
std::string TableFileName(std::string_view txtName);

// The bytes of the file a loader given `txtName` opens, as far as `named`
// says its contents go (nothing past that is read). False when it cannot be
// read.
bool ReadTableFile(std::string_view txtName, const plat::NamedLength& named,
                   std::vector<std::uint8_t>& bytes);

// False when the file cannot be read or holds fewer whole records than it
// should; the records it does hold are copied either way.
bool LoadCountedRecords(std::string_view txtName, std::span<std::byte> table,
                        std::size_t recordSize);
bool LoadBlockRecords(std::string_view txtName, std::span<std::byte> table, std::size_t recordSize);

template <typename Record, std::size_t N>
bool LoadCountedTable(std::string_view txtName, std::array<Record, N>& table) {
  return LoadCountedRecords(txtName, std::as_writable_bytes(std::span(table)), sizeof(Record));
}

template <typename Record, std::size_t N>
bool LoadBlockTable(std::string_view txtName, std::array<Record, N>& table) {
  return LoadBlockRecords(txtName, std::as_writable_bytes(std::span(table)), sizeof(Record));
}
