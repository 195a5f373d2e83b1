// A party whose records and bag are damaged but of the right size, as a load
// installs them, starts a battle of the kit fixture with the battle screen's
// widgets and plays a few hundred frames under pointer input drawn from the
// seed (slot centres, the actors, the ring and page buttons, anywhere), where
// the sanitizers of this build would report any fault; the entries end and
// the actors are updated (no freeze at the first frame). The first member is
// left to the player, so that the ring and its menus may open on the bag.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_screen_support.h"
#include "battle/battle_test_support.h"
#include "engine/button.h"
#include "engine/input.h"

namespace {
namespace QUORVEL_UNITY_FILE {

constexpr int kFrames = 400;
constexpr int kMembers = 3;
constexpr std::int32_t kAttackScript = 900;

template <typename Record>
void FillWithNoise(Record& record, std::mt19937& noise) {
  auto* bytes = reinterpret_cast<std::uint8_t*>(&record);
  for (std::size_t i = 0; i < sizeof record; ++i) {
    bytes[i] = static_cast<std::uint8_t>(noise());
  }
}

CharacterRecord Fighter(std::int32_t id) {
  CharacterRecord record{};
  record.id = id;
  record.level = 4;
  record.hp = record.maxHp = 60;
  record.attack = record.baseAttack = 8;
  record.speed = 10;
  record.aiScriptTextId = -1;
  for (std::int32_t& magic : record.magics) {
    magic = -1;
  }
  record.dropItems[0] = record.dropItems[1] = -1;
  return record;
}

// What of a member's record stays sound. Damaged, its side, place and
// animation set keep it out of every attack and action, so the sweep is also
// run with those sound (side 0, the place Join gives, the sets of its person
// row), and with the sets drawn inside the table, where most rows are empty
// or hold another fighter's poses.
enum class Stage { kAllDamaged, kSoundStage, kSetsInTable };

std::string StageName(Stage stage) {
  switch (stage) {
    case Stage::kAllDamaged:
      return "AllDamaged";
    case Stage::kSoundStage:
      return "SoundStage";
    case Stage::kSetsInTable:
      return "SetsInTable";
  }
  return "";
}

class HostileRecordsBattleTest : public BattleTest,
                                 public ::testing::WithParamInterface<std::tuple<unsigned, Stage>> {
 protected:
  // The damaged party and bag, installed as a load installs them.
  void InstallNoise(std::mt19937& noise, const std::int32_t (&rows)[kMembers], Stage stage) {
    for (int slot = 0; slot < kMembers; ++slot) {
      auto* record = new CharacterRecord;
      FillWithNoise(*record, noise);
      Join(slot, record);
      if (stage == Stage::kAllDamaged) {
        FillWithNoise(record->formationSlot, noise);
        continue;
      }
      const CharacterRecord& person = g_People[static_cast<std::size_t>(rows[slot])];
      record->side = 0;
      record->fieldAnimSet = person.fieldAnimSet;
      record->otherAnimSet = person.otherAnimSet;
      if (stage == Stage::kSetsInTable) {
        record->fieldAnimSet = static_cast<std::int32_t>(noise() % ANI_TABLE_CAPACITY);
        record->otherAnimSet = static_cast<std::int32_t>(noise() % ANI_TABLE_CAPACITY);
      }
    }
    game_->party[0]->autoBattle = 0;
    for (ItemRecord& item : game_->bag) {
      FillWithNoise(item, noise);
    }
  }

  // A point the player might aim at this frame: a slot, a widget, anywhere.
  BattlePoint Aim(std::mt19937& noise) {
    const auto pick = [&noise](std::uint32_t n) { return noise() % n; };
    switch (pick(4)) {
      case 0:
        return g_PartySlotCentres[pick(BATTLE_SLOT_COUNT)];
      case 1: {
        // A damaged place puts its member off every slot: aim at the actors.
        const std::vector<Actor*> actors = BattleActors();
        const Actor& actor = *actors[pick(static_cast<std::uint32_t>(actors.size()))];
        if (actor.sprite != nullptr) {
          return BattlePoint{actor.sprite->x, actor.sprite->y};
        }
        break;
      }
      case 2: {
        const Button* button = game_->buttons[pick(10)];
        if (button != nullptr) {
          return BattlePoint{button->left + 5, button->top + 5};
        }
        break;
      }
      default:
        break;
    }
    return BattlePoint{static_cast<std::int32_t>(pick(800)), static_cast<std::int32_t>(pick(600))};
  }
};

TEST_P(HostileRecordsBattleTest, ABattleTakesDamagedRecordsAndBag) {
  datakit::BattleFixture fixture;
  const std::int32_t rows[kMembers] = {fixture.AddMember(Fighter(1)), fixture.AddMember(Fighter(2)),
                                       fixture.AddMember(Fighter(3))};
  fixture.AddMonster(Fighter(50), 0);
  fixture.AddMonster(Fighter(51), 4);
  ASSERT_TRUE(WriteBattleScreenPictures(texts_));
  WriteKitBattleScreenBank(texts_);
  LoadFixture(fixture);
  // The basic attack (magic 0): the hit check, then the action ends.
  SetScript(kAttackScript, "Message 1\nSetFlag 1\nClear");
  g_MagicTable[0].hitCount = 1;
  for (auto& row : g_MagicTable[0].aniScripts) {
    for (std::int32_t& script : row) {
      script = kAttackScript;
    }
  }
  const auto [seed, stage] = GetParam();
  std::mt19937 noise(seed);
  InstallNoise(noise, rows, stage);
  ASSERT_TRUE(Enter());
  bool entered = false;
  for (int frame = 0; frame < kFrames && game_->state == GS_BATTLE; ++frame) {
    entered = entered || g_AniEventCounter < 1;
    const BattlePoint aim = Aim(noise);
    game_->mouseX = aim.x;
    game_->mouseY = aim.y;
    const std::uint32_t press = noise() % 8;
    game_->inputBits = press == 0 ? MB_LEFT_CLICK : press == 1 ? MB_RIGHT_CLICK : 0;
    UpdateBattle(game_);
  }
  EXPECT_TRUE(entered || game_->state != GS_BATTLE) << "the battle waits for an entry for ever";
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileRecordsBattleTest,
                         ::testing::Combine(::testing::Values(1U, 2U, 3U, 4U, 5U),
                                            ::testing::Values(Stage::kAllDamaged,
                                                              Stage::kSoundStage,
                                                              Stage::kSetsInTable)),
                         [](const ::testing::TestParamInfo<std::tuple<unsigned, Stage>>& info) {
                           return StageName(std::get<1>(info.param)) + "Seed" +
                                  std::to_string(std::get<0>(info.param));
                         });

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
