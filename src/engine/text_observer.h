#pragma once
// A watcher of the formatted-text calls: each of the four formatted draws
// shows its call, after drawing, to the one observer set (tests set it to
// record what a screen writes and where). Without an observer nothing is seen.
#include <cstdint>

struct FormattedTextCall {
  const char* text;      // the call's text; null for a text resource
  std::int32_t textId;   // the text resource; -1 for a plain text
  const char* expanded;  // what was drawn; empty when nothing was
  std::int32_t x;
  std::int32_t y;
  std::int32_t charGap;
  std::int32_t lineGap;
  bool rows;  // drawn by rows ("\n" starts a line)
};

using FormattedTextObserver = void (*)(const FormattedTextCall& call);

// Null removes the observer.
void SetFormattedTextObserver(FormattedTextObserver observer);
void ObserveFormattedText(const FormattedTextCall& call);
