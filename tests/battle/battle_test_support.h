#pragma once
// Battle tests: the game on the headless backend with a display, a field
// draw list and a leader, three tables' rows ready for a battle (fight row 0
// on group 1), and helpers to make party members, battle actors and the
// battle itself; the battle's handler and teardown are registered as main
// registers them. Nothing is loaded from files unless a test writes them.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "battle/actor_update.h"
#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "battle/battle_ring.h"
#include "datakit/anim_script_assembler.h"
#include "datakit/battle_fixture.h"
#include "datakit/script_builder.h"
#include "datakit/str_res_writer.h"
#include "engine/anim_script_globals.h"
#include "engine/button.h"
#include "engine/display.h"
#include "engine/game_script.h"
#include "engine/picture_cache.h"
#include "engine/pixel_funcs.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_list.h"
#include "game/game_test_support.h"
#include "game/script/event_script.h"
#include "game/script/script_bank.h"
#include "game/spine/battle_flags.h"
#include "game/spine/engine_hooks_game.h"
#include "game/spine/game_teardown_steps.h"
#include "game/tables/character_record.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "game/world/actor.h"
#include "game/world/actor_list.h"
#include "game/world/field_pictures.h"
#include "platform/headless/headless_control.h"

// A fall pose that also takes its actor out of the battle (Message 4), as a
// monster's does: the victory waits for every monster to leave.
inline constexpr const char* kLeavingFallScript =
    "Play 0 0 0 4 2\nMessage 6\nMessage 4\nLabel 1\nPlay 0 0 3 1 8\nJump";

class BattleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ResetGameTables();
    EventScript_Reset();
    BattleFlags_Reset();
    BattleGlobals_Reset();
    AnimScriptGlobals_Reset();
    FieldPictures_Reset();
    ResetTeardownSteps();
    // As main does: a battle still running goes with the game.
    RegisterBattleStateHandlers();
    ResetGameRand();
    ASSERT_TRUE(Game_Init(game_, "Quorvel", true));
    InitPixelFunctions(true);
    InstallGameEngineHooks();
    game_->drawList = new SpriteList;
    SpriteList_Construct(*game_->drawList);
    game_->actors = new ActorList;
    ActorList_Construct(*game_->actors);
    FightRecord& fight = g_FightTable[0];
    fight.groups[0] = 1;
    fight.groups[1] = -1;
    fight.backgroundTextId = -1;
    fight.musicTextId = -1;
    fight.scriptTextId = -1;
    for (MonsterGroupSlot& slot : g_MonsterGroup[0].slots) {
      slot = MonsterGroupSlot{-1, 0, 99};
    }
    game_->fightId = 0;
    game_->monsterGroupId = 1;
  }
  void TearDown() override {
    GameTest::TearDown();
    FieldPictures_Reset();
    ResetTeardownSteps();
    ResetPixelFuncs();
    ResetGameTables();
    BattleGlobals_Reset();
    AnimScriptGlobals_Reset();
  }

  // A member in party slot `slot` (formation slot the same); the first one
  // made also leads.
  CharacterRecord& AddMember(int slot, std::int32_t id, std::int32_t hp, std::int32_t maxHp) {
    auto* record = new CharacterRecord{};
    record->id = id;
    record->hp = hp;
    record->maxHp = maxHp;
    record->level = 10;
    return Join(slot, record);
  }

  // A copy of person row `row` (a fixture's member) joins in party slot
  // `slot`, as AddMember.
  CharacterRecord& AddFixtureMember(int slot, std::int32_t row) {
    return Join(slot, new CharacterRecord(g_People[static_cast<std::size_t>(row)]));
  }

  // Writes `fixture` into the test's folder and loads its tables, with a
  // picture cache as a scene has one (the game deletes it with the scene).
  void LoadFixture(const datakit::BattleFixture& fixture) {
    ASSERT_TRUE(fixture.Write("", texts_));
    ASSERT_TRUE(LoadGameTables());
    g_PictureCache = new PictureCache;
    PictureCache_Construct(*g_PictureCache, &game_->textRes,
                           Display_GetDirectDraw(*game_->display));
  }

  // A monster template at row `person` in slot `slot` of group 1.
  CharacterRecord& AddMonster(int slot, std::int32_t person, std::int32_t spread = 0) {
    g_MonsterGroup[0].slots[slot] = MonsterGroupSlot{person, spread, 99};
    CharacterRecord& record = g_People[static_cast<std::size_t>(person)];
    record.id = person + 1;
    record.side = 1;
    record.growthClass = 0;
    return record;
  }

  // Writes the texts and enters the battle as GS_BATTLE's first frame does.
  bool Enter() {
    texts_.Set(9999, "-");
    EXPECT_TRUE(datakit::WriteStrRes("StrRes.bin", texts_));
    EXPECT_TRUE(TextRes_Load(&game_->textRes, "StrRes.bin"));
    game_->state = GS_BATTLE;
    game_->battlePhase = BS_ENTER;
    return EnterBattle(game_);
  }

  // A battle whose commands the test gives by code has no screen bank; one
  // bare ring button (no picture, so never pressed) keeps its ring from
  // ending the battle as a ring without buttons does. The battle's pools
  // delete it.
  void GiveTheRingAButton() {
    auto* button = new Button;
    Button_Construct(*button);
    game_->buttons[RING_ESCAPE_BUTTON] = button;
  }

  // A duel on the kit fixture, entered and its entries played: a hero (id 1,
  // 100 HP, level 3) in party slot 0 against a slime (id 3, 30 HP, the given
  // agility) in monster slot 0, whose fall takes it out of the battle; a hurt
  // actor goes back to the pose its HP gives (script 3). `beforeEntry` runs
  // once the tables are loaded.
  template <typename BeforeEntry>
  void EnterSlimeDuel(std::int32_t slimeAgility, BeforeEntry beforeEntry) {
    datakit::BattleFixture fixture;
    CharacterRecord hero{};
    hero.id = 1;
    hero.hp = hero.maxHp = 100;
    hero.level = 3;
    CharacterRecord slime = hero;
    slime.id = 3;
    slime.hp = slime.maxHp = 30;
    slime.agility = slimeAgility;
    const std::int32_t heroRow = fixture.AddMember(hero);
    const std::int32_t slimeRow = fixture.AddMonster(slime, 0);
    std::string error;
    ASSERT_TRUE(
        fixture.SetActionScript(slimeRow, datakit::BATTLE_POSE_FALLEN, kLeavingFallScript, error))
        << error;
    LoadFixture(fixture);
    AddFixtureMember(0, heroRow);
    SetScript(BATTLE_HURT_RECOVER_SCRIPT, "Message 3\nClear");
    beforeEntry();
    ASSERT_TRUE(Enter());
    for (int frame = 0; frame < 60 && g_AniEventCounter > 0; ++frame) {
      UpdateBattle(game_);
    }
    ASSERT_EQ(g_AniEventCounter, 0);
  }
  void EnterSlimeDuel(std::int32_t slimeAgility = 0) {
    EnterSlimeDuel(slimeAgility, [] {});
  }

  // Animation script `number` assembled from its keywords.  // Animation script `number` assembled
  // from its keywords.
  static void SetScript(std::int32_t number, const std::string& source) {
    std::vector<std::int32_t> words;
    std::string error;
    ASSERT_TRUE(datakit::AssembleAnimScript(source, words, error)) << error;
    ASSERT_TRUE(
        GameScript_Set(number, std::span(reinterpret_cast<const std::uint8_t*>(words.data()),
                                         words.size() * sizeof(std::int32_t))));
  }

  CharacterRecord& Join(int slot, CharacterRecord* record) {
    record->formationSlot = slot;
    game_->party[slot] = record;
    if (game_->leader == nullptr) {
      auto* leader = new Actor;
      Actor_Construct(*leader);
      leader->record = record;
      leader->ownsRecord = 0;
      ActorList_Append(*game_->actors, leader);
      game_->leader = leader;
    }
    return *record;
  }

  // The entered battle's script 1 opens a message box (text 9999) and waits
  // for its right click.
  void OpenBattleScriptBox() {
    datakit::ScriptBankBuilder builder;
    datakit::SayBox box;
    box.textId = 9999;
    builder.Script(builder.ScriptAt(1)).SayRightClick(box);
    datakit::ScriptBankImage image;
    std::vector<std::string> errors;
    ASSERT_TRUE(builder.Build(image, errors));
    game_->battleScript->code[1] = image.scripts[1];
    game_->battleScript->length[1] = static_cast<std::int32_t>(image.scripts[1].size());
    game_->battleScript->pc = 0;
    g_CurrentScriptIndex = 1;
    RunEventScript(game_, game_->battleScript, 1, false);
    ASSERT_NE(game_->sayBoxSprite, nullptr);
  }

  std::vector<Actor*> BattleActors() {
    std::vector<Actor*> actors;
    for (Actor* a = game_->battleActors->head; a != nullptr; a = a->next) {
      actors.push_back(a);
    }
    return actors;
  }

  datakit::StrResFile texts_;
};

inline std::uint32_t FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
