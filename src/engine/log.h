#pragma once
// The start-up log "ZEF.log": recreated with a date header at every start, then
// one line per device step. It is a Windows text-mode file, so every "\n" the
// game writes reaches the disk as CR LF.
#include <cstddef>

inline constexpr const char* LOG_FILE_NAME = "ZEF.log";
// Log_Printf formats into a buffer of this size; longer output is cut.
inline constexpr std::size_t LOG_LINE_SIZE = 1024;

struct Log {
  // Set by Log_Construct. A log that was never constructed writes nothing, so
  // a program (or test) that does not ask for the log leaves no file behind.
  bool constructed = false;
};

// The one log, constructed by the program's first statement (StaticInitLog).
extern Log g_Log;

void StaticInitLog();

// Truncates the log file and writes its header: 66 '-', the local date, 66 '-'.
// A file that cannot be created is skipped silently.
void Log_Construct(Log* log);

// Appends the formatted text (cut at LOG_LINE_SIZE - 1 bytes). Opens and closes
// the file each time, so every line is on disk at once.
void Log_Printf(Log* log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Back to "never constructed" (tests).
void Log_Reset(Log* log);
