#pragma once
// The demo world's first conversation: a villager asks for iron ore. Talk
// script DEMO_TALK_SCRIPT greets a new visitor and asks; the answer "Yes"
// sets DEMO_QUEST_VAR to 1 (the journal then lists the task) and is thanked,
// "No" leaves it at 0. Once the variable is set, the villager only reminds.
// The villager is the village's smith (demo_village.h): his name shows while
// he talks, and after the thanks for "Yes" he gives a gift and walks home.
#include <cstdint>
#include <span>
#include <string>

#include "datakit/script_builder.h"
#include "demo-world/content/demo_tables.h"

namespace datakit {

inline constexpr std::int32_t DEMO_TALK_SCRIPT = 10;
inline constexpr std::int32_t DEMO_QUEST_VAR = 2001;

// Texts of the conversation, its answers and its box picture.
std::span<const DemoText> DemoDialogueTexts();

// A message in the conversation's box along the bottom of the screen.
SayBox DemoLine(std::int32_t textId);

// Adds the conversation's scripts to a bank: the talk script at its fixed
// number, the branches wherever the builder puts them.
void AddDemoDialogue(ScriptBankBuilder& bank);

// Writes the box picture under outDir (making the folders); the village's
// bank, which holds the conversation, is the scenes' (demo_scenes.h). False
// when the file cannot be written.
bool WriteDemoDialogue(const std::string& outDir);

}  // namespace datakit
