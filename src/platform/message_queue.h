#pragma once
// The one message queue of the program's thread, filled by the backends and by
// PostMessage, emptied by the message pump in window.h.
#include <cstddef>

#include "platform/window.h"

namespace plat {

void MessageQueue_Post(const Message& message);
// Puts a message first, to be taken next (a translated character follows its key).
void MessageQueue_PostFront(const Message& message);
bool MessageQueue_Peek(Message& out);
bool MessageQueue_Pop(Message& out);
std::size_t MessageQueue_Size();
void MessageQueue_Clear();

}  // namespace plat
