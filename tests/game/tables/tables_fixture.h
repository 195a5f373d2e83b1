#pragma once
// Shared set-up of the table tests: every test starts and ends with empty tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "game/tables/game_tables.h"

class GameTablesTest : public testing::Test {
 protected:
  void SetUp() override { ResetGameTables(); }
  void TearDown() override { ResetGameTables(); }
};

// `count` records whose bytes all differ from their neighbours and from zero,
// unnamed bytes included, so a byte moved, dropped or left unread shows.
template <typename Record>
std::vector<Record> PatternRecords(std::size_t count, unsigned seed = 0) {
  std::vector<std::uint8_t> bytes(count * sizeof(Record));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>((i + seed) % 251 + 1);
  }
  std::vector<Record> records(count);
  std::memcpy(records.data(), bytes.data(), bytes.size());
  return records;
}

inline bool AllZero(std::span<const std::byte> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}
