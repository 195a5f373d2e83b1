#pragma once
// What the path-finding code reports: the message box for a search asked at
// an illegal position, and its argument checks, which catch programming errors
// (a missing grid, a cell marked twice, a step between equal cells). Both go
// through hooks that the game fills; with no hook a report is dropped. A
// failed check never stops the program: the checked operation returns its
// failure result instead.
#include <cstdint>

struct PathReportHooks {
  // Big5 text and caption of an OK box without an owner window.
  void (*showMessage)(const char* text, const char* caption) = nullptr;
  // Source file and line of the failed check, and the check itself.
  void (*checkFailed)(const char* file, std::int32_t line, const char* check) = nullptr;
};

extern PathReportHooks g_PathReportHooks;

// Removes both hooks.
void PathReport_Reset();

void PathReport_ShowMessage(const char* text, const char* caption);

// Reports a failed check and returns false, so PATH_CHECK reads as a condition.
bool PathReport_CheckFailed(const char* file, std::int32_t line, const char* check);

// True when the condition holds; otherwise reports it with file and line.
#define PATH_CHECK(condition) \
  (static_cast<bool>(condition) || PathReport_CheckFailed(__FILE__, __LINE__, #condition))
