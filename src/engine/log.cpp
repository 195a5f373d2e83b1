/*
 * Reopens the log file for every write: Log_Construct truncates it and writes the header, and
 * Log_Printf formats into a fixed buffer and appends it. Both pass their text through
 * WriteTextMode, so each newline lands as CR LF.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/file.h"

Log g_Log;

namespace {

constexpr std::size_t kRuleLength = 66;

// Writes text as a Windows text-mode file would: each "\n" becomes CR LF.
void WriteTextMode(plat::File& file, std::string_view text) {
  std::string bytes;
  // The 16 spare bytes cover a few inserted CRs before the string must grow.
  bytes.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '\n') {
      bytes += '\r';
    }
    bytes += c;
  }
  file.Write(bytes.data(), bytes.size());
}

}  // namespace

void StaticInitLog() {
  Log_Construct(&g_Log);
}

void Log_Construct(Log* log) {
  log->constructed = true;
  plat::File file;
  if (!file.Open(LOG_FILE_NAME, "wb")) {
    return;
  }
  const plat::LocalDate today = plat::Today();
  const std::string rule(kRuleLength, '-');
  char date[64];
  std::snprintf(date, sizeof(date), "%d\xA6\x7E %d\xA4\xEB %d\xA4\xE9\n" /* %d年 %d月 %d日 */,
                today.year, today.month, today.day);
  WriteTextMode(file, rule + "\n" + date + rule + "\n");
}

void Log_Printf(Log* log, const char* format, ...) {
  if (!log->constructed) {
    return;
  }
  char line[LOG_LINE_SIZE];
  va_list arguments;
  va_start(arguments, format);
  const int written = std::vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  // A formatting error writes nothing and leaves the file unopened.
  if (written < 0) {
    return;
  }
  plat::File file;
  if (!file.Open(LOG_FILE_NAME, "ab")) {
    return;
  }
  // vsnprintf reports the full length it wanted, so output of 1024 bytes or more is written as the
  // 1023 bytes actually stored.
  const std::size_t length = static_cast<std::size_t>(written) < sizeof(line)
                                 ? static_cast<std::size_t>(written)
                                 : sizeof(line) - 1;
  WriteTextMode(file, std::string_view(line, length));
}

void Log_Reset(Log* log) {
  *log = Log{};
}
