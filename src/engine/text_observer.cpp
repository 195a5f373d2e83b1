/*
 * Holds one process-wide observer pointer; ObserveFormattedText forwards each call to it and does
 * nothing while it is null.
 */
#include "engine/text_observer.h"

namespace {

FormattedTextObserver g_observer = nullptr;

}  // namespace

void SetFormattedTextObserver(FormattedTextObserver observer) {
  g_observer = observer;
}

void ObserveFormattedText(const FormattedTextCall& call) {
  if (g_observer != nullptr) {
    g_observer(call);
  }
}
