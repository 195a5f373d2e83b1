/*
 * Holds messages in one global deque guarded by no lock: Post appends, PostFront puts a message
 * ahead of all others, Peek copies the front and Pop copies it then removes it.
 */
#include "platform/message_queue.h"

#include <deque>

namespace plat {

namespace {
std::deque<Message> g_queue;
}

void MessageQueue_Post(const Message& message) {
  g_queue.push_back(message);
}

void MessageQueue_PostFront(const Message& message) {
  g_queue.push_front(message);
}

bool MessageQueue_Peek(Message& out) {
  if (g_queue.empty()) {
    return false;
  }
  out = g_queue.front();
  return true;
}

bool MessageQueue_Pop(Message& out) {
  if (!MessageQueue_Peek(out)) {
    return false;
  }
  g_queue.pop_front();
  return true;
}

std::size_t MessageQueue_Size() {
  return g_queue.size();
}

void MessageQueue_Clear() {
  g_queue.clear();
}

}  // namespace plat
