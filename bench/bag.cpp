// AddInventoryItem into a bag of 9,999 slots with only its last slot free:
// a new item walks every slot looking for its id, then every slot again for a
// free one; an item the bag already holds in its last slot walks once. And the
// equipment list's count over the same full bag.
#include "game/party/bag.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

constexpr std::int32_t kArmour = 0x20000;

std::unique_ptr<Bag> NearlyFullBag() {
  auto bag = std::make_unique<Bag>();
  for (int i = 0; i < BAG_SLOT_COUNT - 1; ++i) {
    ItemRecord& slot = (*bag)[static_cast<std::size_t>(i)];
    slot.id = i;
    slot.type = kArmour;
    slot.equipSlot = i % 7;
    slot.allowedUsers[0] = i % 13;
    slot.count = 1;
  }
  return bag;
}

void BM_AddNewItemIntoNearlyFullBag(benchmark::State& state) {
  const auto bag = NearlyFullBag();
  ItemRecord item{};
  item.id = BAG_SLOT_COUNT;
  ItemRecord& last = (*bag)[BAG_SLOT_COUNT - 1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(AddInventoryItem(*bag, item, 1));
    last.id = -2;  // free again, and no longer the item's slot
    last.count = 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AddNewItemIntoNearlyFullBag);

void BM_AddHeldItemInLastSlot(benchmark::State& state) {
  const auto bag = NearlyFullBag();
  ItemRecord item{};
  item.id = BAG_SLOT_COUNT;
  AddInventoryItem(*bag, item, 1);
  ItemRecord& last = (*bag)[BAG_SLOT_COUNT - 1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(AddInventoryItem(*bag, item, 1));
    last.count = 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AddHeldItemInLastSlot);

void BM_CountUsableOverFullBag(benchmark::State& state) {
  const auto bag = NearlyFullBag();
  CharacterRecord character{};
  character.id = 7;
  character.userGroup = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Bag_CountUsable(*bag, character, kArmour, 4));
  }
}
BENCHMARK(BM_CountUsableOverFullBag);

}  // namespace

BENCHMARK_MAIN();
