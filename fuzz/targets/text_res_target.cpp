// Text resources: the file parsed, then every string fetched and its data
// path expanded, as the game reads its texts and file names.
#include <cstring>

#include "datakit/str_res_writer.h"
#include "engine/config_options.h"
#include "engine/text_res.h"
#include "targets/fuzz_session.h"
#include "targets/fuzz_target.h"

namespace {

bool RunTextRes(std::span<const std::uint8_t> input) {
  FuzzSession_BeginInput();
  std::strcpy(g_Config.dataFolder, "data\\");
  TextRes textRes;
  TextRes_Construct(&textRes);
  const bool accepted = TextRes_Parse(&textRes, {input.begin(), input.end()});
  for (int i = 0; i < textRes.count; ++i) {
    if (const char* text = TextRes_GetString(&textRes, i)) {
      char expanded[64];
      ExpandDataPath(expanded, sizeof expanded, text);
    }
  }
  TextRes_Destruct(&textRes);
  return accepted;
}

std::vector<FuzzSeed> TextResSeeds() {
  datakit::StrResFile texts;
  texts.Set(0, "Quorvel");
  texts.Set(2, "VD1:\\pic\\title.pic");
  texts.Set(3, "\xA4\xE5\xA6\x72 and text");  // Big5
  datakit::StrResFile second = texts;
  second.version = 2;
  second.Set(9, std::string(1500, 'x'));  // past one fetch's 1023 bytes
  return {datakit::BuildStrRes(texts), datakit::BuildStrRes(second)};
}

}  // namespace

extern const FuzzTarget FUZZ_TEXT_RES{"text_res", FuzzSession_Start, RunTextRes, TextResSeeds};
