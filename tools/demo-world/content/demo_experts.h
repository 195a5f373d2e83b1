#pragma once
// The village's experts: the brewer and the merchant member (demo_crafting.h)
// and the summoner (demo_battle_commands.h). One of them goes with the party
// at a time, so that the party a player naturally gathers (the hero, the
// friend, the third member, the girl and one expert) keeps a formation
// place free for a summoned creature. Talking to an expert the first time
// gives his welcome (words and gifts), every later talk while he waits in
// the village a line of his own; then the expert with the party goes back to
// his place (his record on the roster, keeping his equipment and experience)
// and the one talked to joins, raised to the leader's level. An expert's
// variable is 0 before the first talk, 1 while he is with the party and 2
// while he waits on the roster.
#include <cstdint>
#include <span>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

struct DemoExpert {
  std::int32_t person;  // character id
  std::int32_t actor;   // scene actor id
  std::int32_t column, row;
  std::int32_t speed;
  std::int32_t talkScript;
  std::int32_t npc;  // the villager row of his looks
  std::int32_t joinedVar;
  std::int32_t againText;  // what he says when talked to again
  bool scheduleOff;        // stands still, whatever the hour
};

inline constexpr std::int32_t DEMO_EXPERT_AWAY = 0;
inline constexpr std::int32_t DEMO_EXPERT_WITH_PARTY = 1;
inline constexpr std::int32_t DEMO_EXPERT_WAITING = 2;

// The brewer, the merchant member and the summoner.
std::span<const DemoExpert> DemoExperts();
// Their lines for a later talk, texts 5660-5662 (of the village's people).
std::span<const DemoText> DemoExpertTexts();

// From script `from` of the village's script 0 chain: every expert not
// with the party stands at his place; then the run goes on in `next`.
void PlaceDemoExperts(ScriptBankBuilder& village, ScriptLabel from, ScriptLabel next);

// The experts' talk scripts, each with his welcome.
void AddDemoExpertTalks(ScriptBankBuilder& village);

}  // namespace datakit
