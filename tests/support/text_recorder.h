#pragma once
// Records the engine's formatted-text calls while it lives, so a test reads
// what a screen wrote, where, and with which gaps. One recorder at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text_observer.h"

struct TextCall {
  std::string text;  // the call's text; empty for a text resource
  std::int32_t textId = -1;
  std::string drawn;  // the expansion drawn; empty when nothing was
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t charGap = 0;
  std::int32_t lineGap = 0;
  bool rows = false;
};

class TextRecorder {
 public:
  TextRecorder() {
    Calls().clear();
    SetFormattedTextObserver(Record);
  }
  ~TextRecorder() {
    SetFormattedTextObserver(nullptr);
    Calls().clear();
  }
  TextRecorder(const TextRecorder&) = delete;
  TextRecorder& operator=(const TextRecorder&) = delete;

  void Clear() { Calls().clear(); }
  const std::vector<TextCall>& calls() const { return Calls(); }

  // Every call at (x, y), in order.
  std::vector<TextCall> AllAt(std::int32_t x, std::int32_t y) const {
    std::vector<TextCall> found;
    for (const TextCall& call : Calls()) {
      if (call.x == x && call.y == y) {
        found.push_back(call);
      }
    }
    return found;
  }
  bool Has(std::int32_t x, std::int32_t y) const { return !AllAt(x, y).empty(); }
  // The first call at (x, y); fails the test when there is none.
  TextCall At(std::int32_t x, std::int32_t y) const {
    const std::vector<TextCall> found = AllAt(x, y);
    if (found.empty()) {
      ADD_FAILURE() << "no text at (" << x << ", " << y << ")";
      return {};
    }
    return found.front();
  }

 private:
  static std::vector<TextCall>& Calls() {
    static std::vector<TextCall> calls;
    return calls;
  }
  static void Record(const FormattedTextCall& call) {
    Calls().push_back({call.text != nullptr ? call.text : "", call.textId, call.expanded, call.x,
                       call.y, call.charGap, call.lineGap, call.rows});
  }
};
