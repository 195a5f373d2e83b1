// What the three crafting computations make from the slots: sums held to the
// largest caps, the forge's tiers, pictures, sale values and special recipe,
// screen B's target kind, scope and sale value, screen C's averages, picture
// and crafter caps.
#include "menus/craft_results.h"

#include <cstring>
#include <string>

#include "datakit/str_res_writer.h"
#include "engine/random.h"
#include "game/game_test_support.h"
#include "game/tables/character_record.h"
#include "menus/craft_globals.h"

namespace {
namespace QUORVEL_UNITY_FILE {

// This is Place's default base type. The forge cases map bases to the result types 0x10010 to
// 0x10013.
constexpr std::int32_t kSword = 0x10001;  // weapon category, kind 1

class CraftResultsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Every slot is emptied in both places, with -1 in game_->craftMaterials marking no bag index.
    for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
      CraftMaterials[slot] = ItemRecord{};
      game_->craftMaterials[slot] = -1;
    }
    // The flag and GameRand are reset so every test starts from the same draw sequence.
    g_SpecialRecipeMade = 0;
    ResetGameRand();
  }

  // Places a copy in the slot, as if taken from bag index 100 + slot.
  ItemRecord& Place(int slot, std::int32_t id = 1, std::int32_t type = kSword) {
    // Only the slot copy and its bag index are set; game_->bag is not touched.
    ItemRecord& item = CraftMaterials[slot];
    item = ItemRecord{};
    item.id = id;
    item.type = type;
    item.forgeMaterial = 1;
    game_->craftMaterials[slot] = 100 + slot;
    return item;
  }

  void LoadTexts(const datakit::StrResFile& texts) {
    // The texts are parsed into the game's own resource so the forge can look up the special
    // names.
    ASSERT_TRUE(TextRes_Parse(&game_->textRes, datakit::BuildStrRes(texts)));
  }

  const ItemRecord& Result() const { return game_->craftResult; }
};

TEST_F(CraftResultsTest, ForgeSumsValuesToTheLargestCapAndTiersByAttack) {
  ItemRecord& base = Place(0);
  base.attackBonus = 8;
  base.attackCap = 10;
  base.nameTextId = 55;
  base.pictureFrame = 3;
  base.allowedUsers[2] = 10;
  ItemRecord& ore = Place(1, 2, 0x100000);
  ore.attackBonus = 9;
  ore.attackCap = 20;
  ore.hpRestore = 40;
  ore.hpCap = 30;
  Place(2, 3, 0x100000).defenceBonus = -4;
  game_->craftResult.customName[0] = 'x';
  ComputeForgedWeapon(game_);
  // Attack 8 + 9 = 17 stays under the larger cap of 20, so the base's cap of 10 is not applied.
  EXPECT_EQ(Result().attackBonus, 17);
  EXPECT_EQ(Result().attackCap, 20);
  // hp 40 from the ore is held to that ore's cap of 30.
  EXPECT_EQ(Result().hpRestore, 30);
  EXPECT_EQ(Result().defenceBonus, -4);
  EXPECT_EQ(Result().type, 0x10010);
  EXPECT_EQ(Result().pictureFrame, 294);  // tier 3
  EXPECT_EQ(Result().nameTextId, 55);
  EXPECT_EQ(Result().allowedUsers[2], 10);
  // The result is rebuilt, so the name written before the call is cleared.
  EXPECT_EQ(Result().customName[0], '\0');
  // The result gets id -1, description -1 and count 1 whatever the materials are.
  EXPECT_EQ(Result().id, -1);
  EXPECT_EQ(Result().descTextId, -1);
  EXPECT_EQ(Result().count, 1);
  EXPECT_EQ(g_SpecialRecipeMade, 0);
}

TEST_F(CraftResultsTest, ForgeTierAndPictureByKind) {
  struct Case {
    std::int32_t baseType;
    std::int32_t attack;
    std::int32_t type;
    std::int32_t picture;
  };
  // Within a kind, attack picks the tier: for the sword, 0 and 1 give 291 and 6 gives 292. An
  // already forged 0x10010 with 31 gives 297. Kind 5 maps to type 0 and keeps the base's frame 7.
  for (const Case& c : {Case{kSword, 0, 0x10010, 291},
                        {kSword, 1, 0x10010, 291},
                        {kSword, 6, 0x10010, 292},
                        {0x10010, 31, 0x10010, 297},
                        {0x10002, 200, 0x10011, 304},
                        {0x10011, 11, 0x10011, 300},
                        {0x10003, 1, 0x10012, 312},
                        {0x10012, 30, 0x10012, 317},
                        {0x10004, 16, 0x10013, 308},
                        {0x10013, -5, 0x10013, 305},
                        {0x10005, 30, 0, 7}}) {
    SCOPED_TRACE(c.baseType);
    SCOPED_TRACE(c.attack);
    ItemRecord& base = Place(0, 1, c.baseType);
    base.attackBonus = c.attack;
    // A cap of 1000 stops the attack from being held, so only the tier rules act.
    base.attackCap = 1000;
    base.pictureFrame = 7;
    ComputeForgedWeapon(game_);
    EXPECT_EQ(Result().type, c.type);
    EXPECT_EQ(Result().pictureFrame, c.picture);
  }
}

TEST_F(CraftResultsTest, ForgeSaleValue) {
  struct Case {
    std::int32_t attack;
    std::int32_t attackCap;
    std::int32_t hp;
    std::int32_t sale;
  };
  // S = 0 gives -60, held at 0, and HP does not count; S = 150 gives 300;
  // S = 350 gives (1400 - 100) x 0.6f = 780.00003.
  for (const Case& c : {Case{0, 0, 0, 0}, {0, 0, 50, 0}, {-1, 0, 0, 300}, {1, 1, 0, 780}}) {
    SCOPED_TRACE(c.sale);
    ItemRecord& base = Place(0, 1, 0x10005);
    base.attackBonus = c.attack;
    base.attackCap = c.attackCap;
    base.hpRestore = c.hp;
    base.hpCap = c.hp;
    ComputeForgedWeapon(game_);
    // Each case changes only the attack, its cap and hp, so only those can move the sale value.
    EXPECT_EQ(Result().sellPrice, c.sale);
  }
}

TEST_F(CraftResultsTest, SpecialRecipeNeedsAllFourItemsInAnyOrder) {
  // Any order of the four ids passes. A -1 in one slot or a different fourth id is enough to fail.
  const std::int32_t inOrder[CRAFT_SLOT_COUNT] = {72, 73, 74, 267};
  const std::int32_t shuffled[CRAFT_SLOT_COUNT] = {267, 74, 72, 73};
  const std::int32_t otherFourth[CRAFT_SLOT_COUNT] = {72, 73, 74, 75};
  const std::int32_t oneEmpty[CRAFT_SLOT_COUNT] = {72, 73, -1, 267};
  EXPECT_TRUE(IsSpecialForgeRecipe(inOrder));
  EXPECT_TRUE(IsSpecialForgeRecipe(shuffled));
  EXPECT_FALSE(IsSpecialForgeRecipe(otherFourth));
  EXPECT_FALSE(IsSpecialForgeRecipe(oneEmpty));
}

// The draws of GameRand from its start state that are 0 mod 10,000.
int RareDrawIndex() {
  // Counts draws from the reset state until one is divisible by 10000, then resets again. A caller
  // can then spend exactly that many draws to make the next draw the rare one.
  ResetGameRand();
  for (int n = 0;; ++n) {
    if (GameRand() % 10000 == 0) {
      ResetGameRand();
      return n;
    }
  }
}

TEST_F(CraftResultsTest, SpecialRecipeDrawsOnceForItsNameAndPicture) {
  datakit::StrResFile texts;
  texts.Set(FORGE_SPECIAL_RARE_TEXT, "Rare blade");
  texts.Set(FORGE_SPECIAL_TEXT, "Star blade");
  LoadTexts(texts);
  const std::int32_t ids[CRAFT_SLOT_COUNT] = {267, 73, 72, 74};
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    Place(slot, ids[slot], slot == 0 ? kSword : 0x100000).attackBonus = 1;
  }
  // Cap 99 enters the sale value checked below.
  CraftMaterials[0].attackCap = 99;

  const int rare = RareDrawIndex();
  // Spending the counted draws leaves GameRand one step before the rare value, so the forge's
  // single draw lands on it.
  for (int draw = 0; draw < rare; ++draw) {
    GameRand();
  }
  ComputeForgedWeapon(game_);
  EXPECT_EQ(std::string(Result().customName), "Rare blade");
  EXPECT_EQ(Result().pictureFrame, FORGE_SPECIAL_RARE_PICTURE);
  EXPECT_EQ(Result().attackBonus, 28);
  // Sale value from attack 28 and cap 99: S = 4200 + 19800.
  EXPECT_EQ(Result().sellPrice, static_cast<std::int32_t>((24000.0L * 4 - 100) * 0.6f));
  EXPECT_EQ(g_SpecialRecipeMade, 1);

  // After a fresh reset the forge's draw is the first value of the sequence, which here gives the
  // ordinary special name and picture.
  ResetGameRand();
  ComputeForgedWeapon(game_);
  EXPECT_EQ(std::string(Result().customName), "Star blade");
  EXPECT_EQ(Result().pictureFrame, FORGE_SPECIAL_PICTURE);
  const std::uint32_t afterCompute = GameRandState();
  ResetGameRand();
  GameRand();
  EXPECT_EQ(afterCompute, GameRandState());  // exactly one draw

  // With one id changed the recipe no longer matches. No draw is made and both the flag and the
  // name are cleared.
  CraftMaterials[3].id = 75;
  const std::uint32_t ordinaryBefore = GameRandState();
  ComputeForgedWeapon(game_);
  EXPECT_EQ(GameRandState(), ordinaryBefore);
  EXPECT_EQ(g_SpecialRecipeMade, 0);
  EXPECT_EQ(Result().customName[0], '\0');
}

TEST_F(CraftResultsTest, SpecialNameIsCutWholeInsideTheNameField) {
  // 15 two-byte characters and one more: 31 bytes would split the 16th.
  std::string longName;
  for (int i = 0; i < 16; ++i) {
    longName += "\xA4\x40";
  }
  datakit::StrResFile texts;
  texts.Set(FORGE_SPECIAL_TEXT, longName);
  LoadTexts(texts);
  const std::int32_t ids[CRAFT_SLOT_COUNT] = {72, 73, 74, 267};
  for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
    Place(slot, ids[slot]);
  }
  ResetGameRand();
  ComputeForgedWeapon(game_);
  // The ordinary picture is required, since only that outcome uses FORGE_SPECIAL_TEXT.
  ASSERT_NE(Result().pictureFrame, FORGE_SPECIAL_RARE_PICTURE);
  // The cut keeps 30 bytes, which is 15 whole two-byte pairs.
  EXPECT_EQ(std::string(Result().customName), longName.substr(0, 30));
  EXPECT_EQ(Result().count, 1);
}

TEST_F(CraftResultsTest, ScreenBMeansTargetKindsAndSetsItsFields) {
  struct Case {
    std::int32_t kinds[3];
    std::int32_t mean;
  };
  // Target kinds are averaged over three slots with integer division. 1, 2, 2 give 5 / 3 = 1 and
  // 3, 3, 4 give 10 / 3 = 3, while all zeros still give 1.
  for (const Case& c : {Case{{1, 2, 2}, 1}, {{0, 0, 0}, 1}, {{3, 3, 4}, 3}}) {
    SCOPED_TRACE(c.mean);
    for (int slot = 0; slot < 3; ++slot) {
      Place(slot, slot + 1, 0x80000).targetKind = c.kinds[slot];
    }
    CraftMaterials[0].effect = 6;
    ComputeCraftResultB(game_);
    EXPECT_EQ(Result().targetKind, c.mean);
    EXPECT_EQ(Result().effect, 6);
    // These fields come out fixed for screen B regardless of the materials, with type 0x8000C for
    // a 0x80000 base.
    EXPECT_EQ(Result().reserved64, 1);
    EXPECT_EQ(Result().reserved16, 4);
    EXPECT_EQ(Result().craftGrade, -1);
    EXPECT_EQ(Result().usable, 1);
    EXPECT_EQ(Result().scope, 1);
    EXPECT_EQ(Result().type, 0x8000C);
    EXPECT_EQ(Result().forgeMaterial, 1);
    EXPECT_EQ(Result().id, -1);
    EXPECT_EQ(Result().count, 1);
  }
}

TEST_F(CraftResultsTest, ScreenBScopeFromTheFirstThreeSlots) {
  // Only slots 0 to 2 decide the scope. 0x4000000 in slot 3 leaves scope 1; placed in slot 2 it
  // gives scope 2, type 0x4010000 and forge material 0.
  Place(0, 1, 0x80000);
  Place(3, 4, 0x4000000);
  ComputeCraftResultB(game_);
  EXPECT_EQ(Result().scope, 1);
  Place(2, 3, 0x4000000);
  ComputeCraftResultB(game_);
  EXPECT_EQ(Result().scope, 2);
  EXPECT_EQ(Result().type, 0x4010000);
  EXPECT_EQ(Result().forgeMaterial, 0);
}

TEST_F(CraftResultsTest, ScreenBSaleValue) {
  struct Case {
    std::int32_t hp;
    std::int32_t attack;
    std::int32_t magicCap;
    std::int32_t agilityCap;
    std::int32_t targetKind;
    std::int32_t sale;
  };
  // hp 100 (cap 100): (10 + 0.5) x 2 x 0.6f = 12.6; attack 3 (cap 3): (15 + 6)
  // x 1.2 = 25.2; the magic cap does not count; agility cap 1, kind 2: 100 x 4
  // x 0.6f = 240.00001. hp 10,000,015 is where a float running sum (1,260,002)
  // and a sum in double (1,260,001) part.
  for (const Case& c : {Case{100, 0, 0, 0, 1, 12},
                        {0, 3, 0, 0, 1, 25},
                        {0, 0, 500, 0, 1, 0},
                        {0, 0, 0, 1, 2, 240},
                        {10000015, 0, 0, 0, 1, 1260002}}) {
    SCOPED_TRACE(c.sale);
    ItemRecord& base = Place(0, 1, 0x80000);
    base.hpRestore = c.hp;
    base.hpCap = c.hp;
    base.attackBonus = c.attack;
    base.attackCap = c.attack;
    base.magicCap = c.magicCap;
    base.agilityCap = c.agilityCap;
    base.targetKind = c.targetKind;
    ComputeCraftResultB(game_);
    EXPECT_EQ(Result().sellPrice, c.sale);
  }
}

class ScreenCTest : public CraftResultsTest {
 protected:
  void SetUp() override {
    CraftResultsTest::SetUp();
    crafter_ = new CharacterRecord{};  // the game frees its party's records
    crafter_->maxHp = 1000;
    crafter_->maxMp = 1000;
    crafter_->baseAttack = 50;
    crafter_->baseDefence = 1000;
    crafter_->baseMagic = 1000;
    crafter_->baseSpeed = 1000;
    crafter_->baseAgility = 1000;
    // Tier 2 with base attack 50 yields the 65 checked in the caps test.
    crafter_->skillTier = 2;
    game_->party[1] = crafter_;
    game_->menuMember = 1;
  }
  void Materials(std::initializer_list<std::int32_t> grades) {
    ItemRecord& base = Place(0, 1, 0x2000000);
    base.nameTextId = 77;
    base.recruitElement = 3;
    base.craftGrade = 1000;  // the base's grade is not averaged
    base.allowedUsers[0] = 10;
    int slot = 1;
    for (std::int32_t grade : grades) {
      // Material grades fill slots 1 onward, one slot per grade.
      Place(slot, slot + 1, 0x2000000).craftGrade = grade;
      ++slot;
    }
  }
  CharacterRecord* crafter_ = nullptr;
};

TEST_F(ScreenCTest, AveragesTheMaterialsAndPicksThePictureByGrade) {
  struct Case {
    std::initializer_list<std::int32_t> grades;
    std::int32_t grade;
    std::int32_t picture;
  };
  // Grades are averaged over the materials only: 20, 30, 41 give 91 / 3 = 30, and -7, 0 give -3
  // since the division rounds toward zero. Pictures follow the grade: 15 gives 272, 16 gives 273,
  // and 99 and 150 both give 281.
  for (const Case& c : {Case{{20, 30, 41}, 30, 274},
                        {{15}, 15, 272},
                        {{16}, 16, 273},
                        {{99, 100}, 99, 281},
                        {{150}, 150, 281},
                        {{-7, 0}, -3, 272}}) {
    SCOPED_TRACE(c.grade);
    // Slots are reset each case so that slots a shorter grade list leaves unfilled read as empty.
    for (int slot = 0; slot < CRAFT_SLOT_COUNT; ++slot) {
      game_->craftMaterials[slot] = -1;
    }
    Materials(c.grades);
    ComputeCraftResultC(game_);
    EXPECT_EQ(Result().craftGrade, c.grade);
    EXPECT_EQ(Result().pictureFrame, c.picture);
  }
  EXPECT_EQ(Result().type, 0x2000000);
  EXPECT_EQ(Result().nameTextId, 77);
  EXPECT_EQ(Result().recruitElement, 3);
  // The base's allowedUsers values end up in reserved40, and allowedUsers itself is cleared.
  EXPECT_EQ(Result().reserved40[0], 10);
  EXPECT_EQ(Result().allowedUsers[0], 0);
  EXPECT_EQ(Result().sellPrice, 0);
  EXPECT_EQ(Result().id, -1);
  EXPECT_EQ(Result().count, 1);
}

TEST_F(ScreenCTest, CapsComeFromTheCrafterAndTier) {
  Materials({10, 10});
  CraftMaterials[1].attackBonus = 100;
  CraftMaterials[2].attackBonus = 80;  // mean 90
  CraftMaterials[1].speedBonus = -9;   // mean -4, toward zero
  ComputeCraftResultC(game_);
  EXPECT_EQ(Result().attackBonus, 65);  // 50 x 130 / 100
  EXPECT_EQ(Result().speedBonus, -4);
  // The attack cap stays 0 even though the attack is held by the crafter's limit.
  EXPECT_EQ(Result().attackCap, 0);

  // Tiers 0 and -3 both give 60, and 6 and 9 both give 72. A tier below 0 acts as 0, and 9 acts as
  // 6.
  for (const auto& [tier, attack] : {std::pair{0, 60}, {6, 72}, {9, 72}, {-3, 60}}) {
    SCOPED_TRACE(tier);
    crafter_->skillTier = tier;
    ComputeCraftResultC(game_);
    EXPECT_EQ(Result().attackBonus, attack);
  }
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
