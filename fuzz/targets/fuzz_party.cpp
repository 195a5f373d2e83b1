#include "targets/fuzz_party.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/battle_flow.h"
#include "battle/battle_globals.h"
#include "datakit/anim_script_assembler.h"
#include "datakit/battle_fixture.h"
#include "datakit/battle_ui_bank.h"
#include "datakit/picture_writer.h"
#include "datakit/script_bank_writer.h"
#include "datakit/script_builder.h"
#include "engine/anim_script_globals.h"
#include "engine/anim_widget.h"
#include "engine/button.h"
#include "engine/game_script.h"
#include "engine/input.h"
#include "game/script/event_script_opcodes.h"
#include "game/spine/game.h"
#include "game/tables/game_tables.h"
#include "game/tables/table_loaders.h"
#include "menus/party_menu_frame.h"
#include "menus/party_menu_globals.h"
#include "platform/file.h"

namespace {

constexpr std::int32_t kMenuBankText = 52;
// The fixture's own texts sit just above the numbers the game asks for by
// itself, so the text file stays short: every load of it walks every entry.
constexpr std::int32_t kMenuPicture = 820;
constexpr std::int32_t kMenuWidth = 50;
constexpr std::int32_t kMenuHeight = 20;
constexpr std::int32_t kTabCount = 7;
constexpr int kFramesPerTab = 2;

constexpr std::int32_t kBattlePicture = 821;  // every widget of the battle screen
constexpr std::int32_t kFighterTexts = 830;
constexpr std::int32_t kAttackScript = 900;
constexpr int kBattleFrames = 24;

// The basic attack (magic 0): the hit check, then the action ends.
std::vector<std::int32_t> g_AttackWords;

datakit::PictureFrame Flat(std::int32_t width, std::int32_t height, std::uint16_t colour) {
  datakit::PictureFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.assign(static_cast<std::size_t>(width * height), colour);
  frame.alpha.assign(frame.pixels.size(), 128);
  return frame;
}

void WritePicture(datakit::StrResFile& texts, std::int32_t id, const std::string& name, int frames,
                  std::int32_t width, std::int32_t height) {
  texts.Set(id, name);
  const std::vector<datakit::PictureFrame> all(static_cast<std::size_t>(frames),
                                               Flat(width, height, static_cast<std::uint16_t>(id)));
  datakit::WritePictureFile(name, all);
}

void WriteBank(const std::string& name, datakit::ScriptBankBuilder& builder) {
  datakit::ScriptBankImage image;
  std::vector<std::string> errors;
  if (builder.Build(image, errors)) {
    plat::WriteWholeFile(name, datakit::EncodeScriptBank(image));
  }
}

// Every widget the menu's frame and pages address: tab toggles 0-6 in a row
// at the top, member toggles 7-12 below them, the auto-battle pairs 13-24,
// the filters 25-28, buttons 0-6 down the right edge and the second member
// selectors 19-24 along the bottom, the markers, its label and journal bar,
// and sprites 0, 1 and 7-9.
void WriteMenuBank() {
  datakit::ScriptBankBuilder builder;
  datakit::ScriptWriter& s = builder.Script(builder.ScriptAt(0));
  const auto toggle = [&s](std::int32_t x, std::int32_t y, std::int32_t entry) {
    s.Op(EV_NEW_TOGGLE, {kMenuPicture, x, y, 0, 1, 2, entry, -1});
  };
  const auto button = [&s](std::int32_t x, std::int32_t y, std::int32_t entry) {
    s.Op(EV_NEW_BUTTON, {kMenuPicture, x, y, 3, 4, entry, -1, -1});
  };
  for (const std::int32_t sprite : {0, 1, 7, 8, 9}) {
    s.Op(EV_NEW_SPRITE_WIDGET, {kMenuPicture, 0, 0, sprite});
  }
  for (std::int32_t i = 0; i < kTabCount; ++i) {
    toggle(10 + 60 * i, 10, i);
    button(700, 100 + 30 * i, i);
  }
  for (std::int32_t k = 0; k < 6; ++k) {
    toggle(10 + 60 * k, 40, 7 + k);
    toggle(0, 0, 13 + k);
    toggle(0, 0, 19 + k);
    button(10 + 60 * k, 560, 19 + k);
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    toggle(10 + 60 * i, 70, 25 + i);
  }
  for (const std::int32_t anim : {0, 1, 8, 9, 10, 11, 12}) {
    s.Op(EV_NEW_ANIM_WIDGET, {anim, kMenuPicture, 0, 0, AWM_LOOP, 1, 1});
  }
  s.Op(EV_NEW_LABEL, {kMenuPicture, 600, 20, 0, MENU_ELEMENT_LABEL, -1});
  s.Op(EV_NEW_SCROLLBAR, {MENU_JOURNAL_BAR,
                          kMenuPicture,
                          760,
                          300,
                          0,
                          kMenuPicture,
                          760,
                          280,
                          1,
                          2,
                          kMenuPicture,
                          760,
                          500,
                          3,
                          4,
                          kMenuPicture,
                          760,
                          300,
                          760,
                          480,
                          5,
                          -1});
  WriteBank("script\\menu.scr", builder);
}

void WriteBattleScreen(datakit::StrResFile& texts) {
  WritePicture(texts, kBattlePicture, "pic\\battle.pic", 8, 40, 30);
  // The HUD's pictures EnterBattle loads by number: portraits, gauges, bars,
  // panel bars, faces, the escape label.
  for (const std::int32_t id : {190, 191, 16, 311, 21, 14}) {
    WritePicture(texts, id, "pic\\hud" + std::to_string(id) + ".pic", 12, 20, 20);
  }
  datakit::ScriptBankBuilder builder;
  datakit::WriteBattleUiWidgets(
      builder.Script(builder.ScriptAt(0)),
      datakit::BattleUiPictures{kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                {kBattlePicture, kBattlePicture, kBattlePicture},
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture,
                                kBattlePicture});
  WriteBank("battle.scr", builder);
  texts.Set(BATTLE_UI_BANK_TEXT, "battle.scr");
}

// A fighter of the fixture's fight: no magic, no drop, no AI bank (the
// battle's own choice).
CharacterRecord Fighter(std::int32_t id) {
  CharacterRecord record{};
  record.id = id;
  record.level = 2;
  record.hp = 30;
  record.maxHp = 30;
  record.attack = 5;
  record.speed = 6;
  record.aiScriptTextId = -1;
  std::fill(std::begin(record.magics), std::end(record.magics), -1);
  std::fill(std::begin(record.dropItems), std::end(record.dropItems), -1);
  return record;
}

// The rows of a table up to its last one that is not empty: what the
// fixture's files fill. The rest is empty at every input's start (the game's
// reset empties every row after the last input), so only these are copied
// back, where the whole tables are megabytes.
template <typename Table>
using FilledRows = std::vector<typename Table::value_type>;

template <typename Table>
FilledRows<Table> KeepFilledRows(const Table& table) {
  using Row = typename Table::value_type;
  static_assert(std::is_trivially_copyable_v<Row>);
  const Row empty{};
  auto end = table.end();
  while (end != table.begin() && std::memcmp(&*(end - 1), &empty, sizeof(Row)) == 0) {
    --end;
  }
  return FilledRows<Table>(table.begin(), end);
}

// The fixture's tables and animation scripts as they load, kept once: each
// input gets them back, where reading the files again (2 MB of them) cost
// most of an input.
struct LoadedTables {
  FilledRows<decltype(g_SceneTable)> scenes;
  FilledRows<decltype(g_WaveTable)> waves;
  FilledRows<decltype(g_MagicTable)> magics;
  FilledRows<decltype(g_ShopTable)> shops;
  FilledRows<decltype(g_ToolTable)> tools;
  FilledRows<decltype(g_EventObjectTable)> eventObjects;
  FilledRows<decltype(g_AniTable)> aniSets;
  FilledRows<decltype(g_NPCTable)> npcs;
  FilledRows<decltype(g_FightTable)> fights;
  FilledRows<decltype(g_MonsterGroup)> monsterGroups;
  FilledRows<decltype(g_EventTable)> events;
  FilledRows<decltype(g_ToolFunctionTable)> toolFunctions;
  FilledRows<decltype(g_LevelUpTable)> levelUps;
  FilledRows<decltype(g_LevelUpData)> levelUpGains;
  FilledRows<decltype(g_People)> people;
  FilledRows<decltype(g_VigorTable)> vigor;
};

struct LoadedScript {
  std::int32_t number = 0;
  std::vector<std::uint8_t> bytes;
};

LoadedTables g_Loaded;
std::vector<LoadedScript> g_LoadedScripts;

// Calls visit(copy, table) for each table and its copy.
template <typename Visit>
void ForEachTable(LoadedTables& copy, Visit visit) {
  visit(copy.scenes, g_SceneTable);
  visit(copy.waves, g_WaveTable);
  visit(copy.magics, g_MagicTable);
  visit(copy.shops, g_ShopTable);
  visit(copy.tools, g_ToolTable);
  visit(copy.eventObjects, g_EventObjectTable);
  visit(copy.aniSets, g_AniTable);
  visit(copy.npcs, g_NPCTable);
  visit(copy.fights, g_FightTable);
  visit(copy.monsterGroups, g_MonsterGroup);
  visit(copy.events, g_EventTable);
  visit(copy.toolFunctions, g_ToolFunctionTable);
  visit(copy.levelUps, g_LevelUpTable);
  visit(copy.levelUpGains, g_LevelUpData);
  visit(copy.people, g_People);
  visit(copy.vigor, g_VigorTable);
}

// The game's loaders over the fixture's files, then the basic attack.
void LoadFixtureTables() {
  LoadGameTables();
  GameScript_Set(kAttackScript,
                 std::span(reinterpret_cast<const std::uint8_t*>(g_AttackWords.data()),
                           g_AttackWords.size() * sizeof(std::int32_t)));
  g_MagicTable[0].hitCount = 1;
  for (auto& row : g_MagicTable[0].aniScripts) {
    for (std::int32_t& script : row) {
      script = kAttackScript;
    }
  }
}

void KeepLoadedTables() {
  ForEachTable(g_Loaded, [](auto& copy, const auto& table) { copy = KeepFilledRows(table); });
  g_LoadedScripts.clear();
  for (std::int32_t number = 0; number < GAME_SCRIPT_COUNT; ++number) {
    if (const GameScript* script = GameScript_Get(number)) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(script->words.get());
      g_LoadedScripts.push_back({number, {bytes, bytes + script->byteLength}});
    }
  }
}

// A point the player might aim at: a party slot, a widget, anywhere.
BattlePoint Aim(const Game* game, std::mt19937& noise) {
  const auto pick = [&noise](std::uint32_t n) { return noise() % n; };
  switch (pick(3)) {
    case 0:
      return g_PartySlotCentres[pick(BATTLE_SLOT_COUNT)];
    case 1:
      if (const Button* button = game->buttons[pick(10)]) {
        return BattlePoint{button->left + 5, button->top + 5};
      }
      break;
    default:
      break;
  }
  return BattlePoint{static_cast<std::int32_t>(pick(800)), static_cast<std::int32_t>(pick(600))};
}

}  // namespace

void FuzzParty_WriteFiles(datakit::StrResFile& texts) {
  plat::MakeFolder("script");
  texts.Set(kMenuBankText, "script\\menu.scr");
  WritePicture(texts, kMenuPicture, "pic\\menu.pic", 40, kMenuWidth, kMenuHeight);
  WritePicture(texts, MENU_PORTRAIT_PICTURE, "pic\\faces.pic", 8, 30, 30);
  WriteMenuBank();
  WriteBattleScreen(texts);
  // Row 0 is the field leader's (the scene row sets its animation set), so
  // the fight's monster is row 1.
  datakit::BattleFixture fixture(kFighterTexts);
  fixture.AddMember(Fighter(1));
  fixture.AddMonster(Fighter(50), 0);
  fixture.Write("", texts);
  std::string error;
  datakit::AssembleAnimScript("Message 1\nSetFlag 1\nClear", g_AttackWords, error);
  LoadFixtureTables();
  KeepLoadedTables();
}

void FuzzParty_LoadTables() {
  ForEachTable(g_Loaded, [](const auto& copy, auto& table) {
    std::copy(copy.begin(), copy.end(), table.begin());
  });
  for (const LoadedScript& script : g_LoadedScripts) {
    GameScript_Set(script.number, script.bytes);
  }
}

void FuzzParty_VisitMenuTabs(Game* game) {
  const std::int32_t field = game->state;
  game->returnState = field;
  game->stateArg = kMenuBankText;
  game->state = GS_ENTER_PARTY_MENU;
  if (!OpenPartyMenu(game) || game->state != GS_PARTY_MENU) {
    game->state = field;
    return;
  }
  for (std::int32_t tab = 0; tab < kTabCount && game->state == GS_PARTY_MENU; ++tab) {
    game->mouseX = 10 + 60 * tab + kMenuWidth / 2;
    game->mouseY = 10 + kMenuHeight / 2;
    for (int frame = 0; frame <= kFramesPerTab && game->state == GS_PARTY_MENU; ++frame) {
      game->inputBits = frame == 0 ? MB_LEFT_CLICK : 0;
      RunPartyMenu(game);
    }
  }
  game->inputBits = 0;
  if (game->state == GS_PARTY_MENU) {
    ClosePartyMenu(game, false);
    game->state = field;
  }
  ResetPartyMenuGlobals();
}

void FuzzParty_PlayBattle(Game* game, std::uint32_t seed) {
  const std::int32_t field = game->state;
  game->fightId = 0;
  game->monsterGroupId = 1;
  game->state = GS_BATTLE;
  game->battlePhase = BS_ENTER;
  std::mt19937 noise(seed);
  for (int frame = 0; frame < kBattleFrames && game->state == GS_BATTLE; ++frame) {
    const BattlePoint aim = Aim(game, noise);
    game->mouseX = aim.x;
    game->mouseY = aim.y;
    const std::uint32_t press = noise() % 6;
    game->inputBits = press == 0 ? MB_LEFT_CLICK : press == 1 ? MB_RIGHT_CLICK : 0;
    if (!UpdateBattle(game)) {
      break;
    }
  }
  game->inputBits = 0;
  DeleteBattle(game);
  game->state = field;
  BattleGlobals_Reset();
  AnimScriptGlobals_Reset();
}
