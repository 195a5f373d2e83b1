/*
 * Describes the village's three experts in one table and writes their village scripts from it.
 * PlaceDemoExperts threads a check script and a place script for each expert into the start chain
 * it is given. AddDemoExpertTalks writes each expert's talk script: the welcome or the again line,
 * then a pass over the other experts that sends the one with the party back, then the joining.
 * Both functions make all their labels before taking any writer, because making a label may move
 * the writers the builder holds. Every unconditional jump is written with JumpTo, and the welcome
 * is picked by person.
 */
#include "demo-world/content/demo_experts.h"

#include <array>

#include "demo-world/content/demo_art.h"
#include "demo-world/content/demo_battle_commands.h"
#include "demo-world/content/demo_crafting.h"
#include "demo-world/content/demo_dialogue.h"
#include "game/script/event_script_opcodes.h"

namespace datakit {

namespace {

constexpr std::int32_t kCrafterSpeed = 4;
constexpr std::int32_t kFighterLooks = 0;  // the summoner wears the fighter's looks

enum : std::int32_t {
  kTextBrewerAgain = 5660,
  kTextMerchantAgain,
  kTextSummonerAgain,
};

constexpr std::array kExpertTexts = {
    DemoText{kTextBrewerAgain,
             "\xA6\x6E\xA1\x41\xC3\xC4\xBD\x63\xA7\xDA\xAD\x49\xB5\xDB\xA1\x41\xA6\x41\xB8\xF2\xA7"
             "\x41\xAD\xCC\xA8\xAB\xA4\x40\xBD\xEB\xA1\x49" /* 好，藥箱我背著，再跟你們走一趟！ */},
    DemoText{kTextMerchantAgain,
             "\xA5\xCD\xB7\x4E\xB1\xDF\xC2\x49\xA6\x41\xB0\xB5\xA1\x41\xA7\xDA\xA5\xFD\xB3\xAD\xA7"
             "\x41\xAD\xCC\xA4\x57\xB8\xF4\xA1\x49" /* 生意晚點再做，我先陪你們上路！ */},
    DemoText{kTextSummonerAgain,
             "\xBA\xEB\xC6\x46\xAD\xCC\xA4\x5D\xB7\x51\xA9\xC0\xA7\x41\xAD\xCC\xA4\x46\xA1\x41\xA4"
             "\x40\xB0\x5F\xA8\xAB\xA7\x61\xA1\x49" /* 精靈們也想念你們了，一起走吧！ */},
};

// Fields follow DemoExpert's order: person, actor, column, row, speed, talk script, looks row,
// joined variable, again text and scheduleOff. Only the summoner is held still, and he is placed
// with speed 0.
constexpr std::array kExperts = {
    DemoExpert{DEMO_PERSON_BREWER, DEMO_BREWER_ACTOR, DEMO_BREWER_COLUMN, DEMO_BREWER_ROW,
               kCrafterSpeed, DEMO_BREWER_TALK_SCRIPT, DEMO_PERSON_BREWER, DEMO_BREWER_JOINED_VAR,
               kTextBrewerAgain, false},
    DemoExpert{DEMO_PERSON_MERCHANT, DEMO_MERCHANT_MEMBER_ACTOR, DEMO_MERCHANT_MEMBER_COLUMN,
               DEMO_MERCHANT_MEMBER_ROW, kCrafterSpeed, DEMO_MERCHANT_MEMBER_TALK_SCRIPT,
               DEMO_PERSON_MERCHANT, DEMO_MERCHANT_MEMBER_JOINED_VAR, kTextMerchantAgain, false},
    DemoExpert{DEMO_SUMMONER_PERSON, DEMO_SUMMONER_ACTOR, DEMO_SUMMONER_COLUMN, DEMO_SUMMONER_ROW,
               0, DEMO_SUMMONER_SCRIPT, kFighterLooks, DEMO_SUMMONER_JOINED_VAR, kTextSummonerAgain,
               true},
};

// A test that always fails, so always jumps: the variable never falls below 0.
ScriptWriter& JumpTo(ScriptWriter& script, const DemoExpert& who, ScriptLabel target) {
  return script.IfVarLess(who.joinedVar, 0, target);
}

ScriptWriter& PlaceExpert(ScriptWriter& script, const DemoExpert& who) {
  // The actor gets his talk script here, so clicking him in the village runs the script that
  // AddDemoExpertTalks writes.
  script.Op(EV_ADD_ACTOR, {who.actor, 0, DEMO_FACING_DOWN, who.column, who.row, who.speed,
                           who.talkScript, who.npc});
  // Both paths return the same writer so calls can go on chaining; the schedule op follows the
  // add.
  return who.scheduleOff ? script.Op(EV_SET_ACTOR_SCHEDULE_OFF, {who.actor, 1}) : script;
}

void AddWelcome(ScriptWriter& script, const DemoExpert& who) {
  // Any person other than the brewer and the merchant gets the summoner's welcome, so a further
  // expert in kExperts also needs his own case here.
  if (who.person == DEMO_PERSON_BREWER) {
    AddDemoBrewerWelcome(script);
  } else if (who.person == DEMO_PERSON_MERCHANT) {
    AddDemoMerchantMemberWelcome(script);
  } else {
    AddDemoSummonerWelcome(script);
  }
}

}  // namespace

std::span<const DemoExpert> DemoExperts() {
  return kExperts;
}

std::span<const DemoText> DemoExpertTexts() {
  return kExpertTexts;
}

void PlaceDemoExperts(ScriptBankBuilder& village, ScriptLabel from, ScriptLabel next) {
  // Labels first: making one may move the writers the builder holds.
  std::array<ScriptLabel, kExperts.size()> checks{};
  std::array<ScriptLabel, kExperts.size()> places{};
  // The first check reuses `from`, which the caller's chain already reaches; the other checks and
  // every place script get new labels.
  checks[0] = from;
  for (std::size_t k = 0; k < kExperts.size(); ++k) {
    if (k > 0) {
      checks[k] = village.NewScript();
    }
    places[k] = village.NewScript();
  }
  for (std::size_t k = 0; k < kExperts.size(); ++k) {
    const DemoExpert& who = kExperts[k];
    // The last expert's scripts go on to `next`.
    const ScriptLabel after = k + 1 < kExperts.size() ? checks[k + 1] : next;
    // With the party: nothing to place; else he stands at his place.
    JumpTo(village.Script(checks[k]).IfVarEqual(who.joinedVar, DEMO_EXPERT_WITH_PARTY, places[k]),
           who, after);
    // At check k, a variable of 1 makes the test hold, so the check falls through to the jump to
    // `after` and the expert is not placed. A variable of 0 or 2 fails the test and jumps to
    // places[k], which adds the actor and then jumps on.
    JumpTo(PlaceExpert(village.Script(places[k]), who), who, after);
  }
}

void AddDemoExpertTalks(ScriptBankBuilder& village) {
  for (const DemoExpert& who : kExperts) {
    // Labels first: the way to his joining passes each other expert.
    std::array<ScriptLabel, kExperts.size()> sendBack{};
    for (ScriptLabel& label : sendBack) {
      label = village.NewScript();
    }
    // sendBack holds one slot per expert, and the chain runs sendBack[0] to sendBack[2] and then
    // to join.
    const ScriptLabel join = village.NewScript();
    const ScriptLabel again = village.NewScript();
    const ScriptLabel talk = village.ScriptAt(who.talkScript);
    // The welcome on the first talk, his line on every later one.
    ScriptWriter& first = village.Script(talk).IfVarEqual(who.joinedVar, DEMO_EXPERT_AWAY, again);
    AddWelcome(first, who);
    // Both the welcome and the again line end at sendBack[0], so the roster swap follows either
    // one.
    JumpTo(first, who, sendBack[0]);
    // A short line, shown whole at once: one click goes on.
    SayBox line = DemoLine(who.againText);
    line.typewriter = 0;
    JumpTo(village.Script(again).Say(line), who, sendBack[0]);
    for (std::size_t k = 0; k < kExperts.size(); ++k) {
      const DemoExpert& other = kExperts[k];
      const ScriptLabel after = k + 1 < kExperts.size() ? sendBack[k + 1] : join;
      ScriptWriter& script = village.Script(sendBack[k]);
      // His own slot only passes on to the next one.
      if (&other == &who) {
        JumpTo(script, who, after);
        continue;
      }
      // The one with the party goes back to the roster and to his place.
      script.IfVarEqual(other.joinedVar, DEMO_EXPERT_WITH_PARTY, after)
          .Op(EV_LEAVE_PARTY, {other.person})
          .SetVar(other.joinedVar, DEMO_EXPERT_WAITING);
      // A worked case: the brewer is with the party (1) and the player talks to the merchant. At
      // the brewer's slot the test holds, so the brewer leaves the party, his variable becomes 2,
      // and he is placed. At the summoner's slot the test fails, so the run jumps straight on to
      // join.
      JumpTo(PlaceExpert(script, other), other, after);
    }
    // Removing the actor and setting 1 together mean the next pass of PlaceDemoExperts leaves him
    // off the map.
    village.Script(join)
        .Op(EV_JOIN_PARTY, {who.person, 0})
        .SetVar(who.joinedVar, DEMO_EXPERT_WITH_PARTY)
        .Op(EV_REMOVE_ACTOR, {who.actor});
  }
}

}  // namespace datakit
