/*
 * Stores the report hooks and forwards messages and failed checks to them, dropping a report whose
 * hook is null.
 */
#include "game/world/path_report.h"

PathReportHooks g_PathReportHooks;

void PathReport_Reset() {
  g_PathReportHooks = PathReportHooks{};
}

void PathReport_ShowMessage(const char* text, const char* caption) {
  if (g_PathReportHooks.showMessage != nullptr) {
    g_PathReportHooks.showMessage(text, caption);
  }
}

bool PathReport_CheckFailed(const char* file, std::int32_t line, const char* check) {
  if (g_PathReportHooks.checkFailed != nullptr) {
    g_PathReportHooks.checkFailed(file, line, check);
  }
  // Always false, so PATH_CHECK yields false for a failed condition.
  return false;
}
