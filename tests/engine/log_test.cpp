/*
 * Tests the engine log. Constructing it replaces any earlier file with a header: a rule of dashes,
 * the date, then another rule. Log_Printf appends each line with "\n" written as "\r\n". A log
 * that was never constructed writes no file at all.
 */
#include "engine/log.h"

#include "engine_test_support.h"
#include "platform/headless/headless_control.h"

namespace {
namespace QUORVEL_UNITY_FILE {

using LogTest = EngineTest;

// Sixty-six dashes, the rule written above and below the date line.
const std::string kRule(66, '-');

TEST_F(LogTest, HeaderHasRulesAndBig5DateWithCrLf) {
  plat::headless::SetToday({2024, 3, 7});
  WriteFile(LOG_FILE_NAME, std::string("old contents\r\n"));
  Log_Construct(&g_Log);
  // 年 A6 7E, 月 A4 EB, 日 A4 E9; no leading zeros, a blank after year and month.
  EXPECT_EQ(ReadFile(LOG_FILE_NAME),
            kRule + "\r\n2024\xA6\x7E 3\xA4\xEB 7\xA4\xE9\r\n" + kRule + "\r\n");
}

TEST_F(LogTest, LinesAreAppendedInTextModeAndCutAt1023Bytes) {
  plat::headless::SetToday({1999, 12, 31});
  Log_Construct(&g_Log);
  const std::string header = ReadFile(LOG_FILE_NAME);
  Log_Printf(&g_Log, "Init %s .....OK\n", "DirectSound");
  Log_Printf(&g_Log, "a\nb\n");
  EXPECT_EQ(ReadFile(LOG_FILE_NAME), header + "Init DirectSound .....OK\r\na\r\nb\r\n");

  Log_Construct(&g_Log);
  const std::string longText(2000, 'x');
  Log_Printf(&g_Log, "%s\n", longText.c_str());
  // The 2001 formatted bytes are cut to 1023 before writing, so the newline is lost along with the
  // rest. The second Log_Construct rewrote the same header, because the date did not change.
  EXPECT_EQ(ReadFile(LOG_FILE_NAME), header + std::string(1023, 'x'));
}

TEST_F(LogTest, NeverConstructedLogWritesNothing) {
  Log_Printf(&g_Log, "Init DirectInput Mouse Device .....OK\n");
  EXPECT_FALSE(plat::FileExists(LOG_FILE_NAME));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
