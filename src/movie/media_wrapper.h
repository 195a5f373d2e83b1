#pragma once
// What every wrapper shares: it owns its candidate components, offers the
// upstream component to them in order when it is attached, and forwards every
// operation to the one that accepted. While none is selected it answers the
// fixed values its interface gives.
#include "movie/media_component.h"

// The first candidate whose Attach answers MEDIA_OK, or null when all refuse.
// Candidates after the accepting one are not asked.
template <typename Interface, typename... Candidates>
Interface* AttachFirstAccepting(MediaComponent* upstream, Candidates*... candidates) {
  Interface* selected = nullptr;
  ((selected == nullptr && candidates->Attach(upstream) == MEDIA_OK ? (selected = candidates)
                                                                    : selected),
   ...);
  return selected;
}
