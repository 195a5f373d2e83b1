#pragma once
// Animation scripts the contents write as keyword source (the data kit's
// assembler's), by script number.
#include <cstdint>
#include <span>
#include <string_view>

namespace datakit {

class GameScriptFile;

struct DemoScriptSource {
  std::int32_t number;
  std::string_view source;
};

// Assembles the script into the file; one that does not assemble is left out.
void AddDemoAssembledScript(GameScriptFile& file, std::int32_t number, std::string_view source);
void AddDemoAssembledScripts(GameScriptFile& file, std::span<const DemoScriptSource> scripts);

}  // namespace datakit
