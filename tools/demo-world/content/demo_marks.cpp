#include "demo-world/content/demo_marks.h"

#include <algorithm>
#include <array>

#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_menu_tabs.h"
#include "demo-world/content/demo_party_menu.h"
#include "demo-world/content/demo_shop.h"
#include "demo-world/content/demo_village.h"

namespace datakit {

namespace {

constexpr std::int32_t kSummonCrystal = 270;
constexpr std::int32_t kFirstBattleItem = 10;  // the battle's potions, 10-14

struct MadeRange {
  std::int32_t first, last;
  const char* mark;
};

// Item rows by their frames: the tables' and the shop's (frames 0-9), the
// battle's potions and gifts (10-19), the party menu's gear (20-28), the
// crafting's bases and materials (40-55).
constexpr std::array<DemoItemMark, 46> kItems = {{
    {0, 0, "藥"},
    {1, 1, "長"},
    {2, 2, "皮"},
    {3, 3, "鐵"},
    {DEMO_ITEM_SPEAR, 4, "長"},
    {DEMO_ITEM_SHIELD, 5, "盾"},
    {DEMO_ITEM_RING, 6, "戒"},
    {DEMO_ITEM_TONIC, 7, "補"},
    {DEMO_ITEM_SCROLL, 8, "卷"},
    {DEMO_ITEM_GEM, 9, "寶"},
    {kFirstBattleItem + 0, 10, "藥"},
    {kFirstBattleItem + 1, 11, "靈"},
    {kFirstBattleItem + 2, 12, "還"},
    {kFirstBattleItem + 3, 13, "解"},
    {kFirstBattleItem + 4, 14, "石"},
    {kSummonCrystal, 15, "召"},
    {DEMO_ITEM_FIRE_BOMB, 16, "火"},
    {DEMO_ITEM_FROST_SHARD, 17, "冰"},
    {DEMO_ITEM_WAR_DRUM, 18, "戰"},
    {DEMO_ITEM_SALTS, 19, "嗅"},
    {DEMO_ITEM_GREAT_SWORD, 20, "巨"},
    {DEMO_ITEM_AXE, 21, "斧"},
    {DEMO_ITEM_STAFF, 22, "法"},
    {DEMO_ITEM_HELMET, 23, "頭"},
    {DEMO_ITEM_BOOTS, 24, "靴"},
    {DEMO_ITEM_CLOAK, 25, "斗"},
    {DEMO_ITEM_CHARM, 26, "護"},
    {DEMO_ITEM_AMULET, 27, "項"},
    {DEMO_ITEM_ELIXIR, 28, "萬"},
    {DEMO_ITEM_FLASK, 40, "藥"},
    {DEMO_ITEM_RED_PETAL, 41, "紅"},
    {DEMO_ITEM_BLUE_PETAL, 42, "藍"},
    {DEMO_ITEM_EMBER_SEED, 43, "火"},
    {DEMO_ITEM_BRONZE_BLADE, 44, "青"},
    {DEMO_ITEM_IRON_AXE, 45, "鐵"},
    {DEMO_ITEM_STEEL_INGOT, 46, "鋼"},
    {DEMO_ITEM_FIRE_CRYSTAL, 47, "火"},
    {DEMO_ITEM_VESSEL, 48, "容"},
    {DEMO_ITEM_SPIRIT_MOSS, 49, "靈"},
    {DEMO_ITEM_SPIRIT_BONE, 50, "靈"},
    {DEMO_ITEM_SPIRIT_GEM, 51, "靈"},
    {DEMO_ITEM_OLD_HILT, 52, "古"},
    {DEMO_ITEM_STAR_SHARD, 53, "星"},
    {DEMO_ITEM_MOON_SHARD, 54, "月"},
    {DEMO_ITEM_SUN_SHARD, 55, "日"},
    // The special recipe's rare result, 古天之刃.
    {DEMO_MADE_ITEM, 75, "古"},
}};

// The results' pictures: screen C's by grade (made from the vessel), the
// forge's by the base's kind and tier (kind 1 the bronze blade's, 297 the
// special recipe's 星辰劍, which no blade's tier reaches; kind 2 the iron
// axe's; kind 3 the old hilt's). And the items a battle's recruits become,
// by the recruit's level up to 70: the slime (史萊姆) is the world's only
// recruitable monster.
constexpr std::array<MadeRange, 6> kMade = {{
    {272, 281, "容"},
    {282, 290, "史"},
    {291, 296, "青"},
    {297, 297, "星"},
    {298, 304, "鐵"},
    {312, 318, "古"},
}};

constexpr std::array<DemoPersonMark, DEMO_MENU_LOOKS> kPeople = {{
    {1, 0, "阿"},
    {DEMO_PERSON_FRIEND, 1, "寶"},
    {DEMO_PERSON_THIRD, 2, "托"},
    {DEMO_SUMMONER_PERSON, 3, "梅"},
    {DEMO_PERSON_BREWER, 4, "米"},
    {DEMO_PERSON_MERCHANT, 5, "奧"},
    {DEMO_GIRL_PERSON, 6, "小"},
}};

}  // namespace

std::span<const DemoItemMark> DemoItemMarks() {
  return kItems;
}

std::span<const DemoPersonMark> DemoPersonMarks() {
  return kPeople;
}

const char* DemoItemFrameMark(std::int32_t frame) {
  for (const DemoItemMark& item : kItems) {
    if (item.frame == frame) {
      return item.mark;
    }
  }
  for (const MadeRange& made : kMade) {
    if (frame >= made.first && frame <= made.last) {
      return made.mark;
    }
  }
  return "";
}

void SetDemoItemFrames(std::vector<ItemRecord>& items) {
  for (const DemoItemMark& mark : kItems) {
    if (mark.item != DEMO_MADE_ITEM && static_cast<std::size_t>(mark.item) < items.size()) {
      items[static_cast<std::size_t>(mark.item)].pictureFrame = mark.frame;
    }
  }
}

void SetDemoMemberFrames(std::vector<CharacterRecord>& people) {
  for (const DemoPersonMark& mark : kPeople) {
    if (mark.person >= 1 && static_cast<std::size_t>(mark.person) <= people.size()) {
      SetDemoMenuFrames(people[static_cast<std::size_t>(mark.person - 1)], mark.looks);
    }
  }
}

}  // namespace datakit
