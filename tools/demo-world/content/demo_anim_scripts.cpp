/*
 * Assembles animation-script source text into words and stores each result under its number in a
 * GameScriptFile.
 */
#include "demo-world/content/demo_anim_scripts.h"

#include <string>
#include <vector>

#include "datakit/anim_script_assembler.h"
#include "datakit/tables/game_script_writer.h"

namespace datakit {

void AddDemoAssembledScript(GameScriptFile& file, std::int32_t number, std::string_view source) {
  std::vector<std::int32_t> words;
  std::string error;
  // A script that fails to assemble is not stored, and its error text goes unused.
  if (AssembleAnimScript(source, words, error)) {
    file.SetWords(number, words);
  }
}

void AddDemoAssembledScripts(GameScriptFile& file, std::span<const DemoScriptSource> scripts) {
  for (const DemoScriptSource& script : scripts) {
    AddDemoAssembledScript(file, script.number, script.source);
  }
}

}  // namespace datakit
