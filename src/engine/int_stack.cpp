/*
 * A singly linked list of heap nodes: push allocates a node at the head, pop unlinks and deletes
 * it, and clear pops until the list is empty.
 */
#include "engine/int_stack.h"

void IntStack_Construct(IntStack& stack) {
  stack.head = nullptr;
}

bool IntStack_Push(IntStack& stack, std::int32_t value) {
  stack.head = new IntNode{value, stack.head};
  return true;
}

bool IntStack_Pop(IntStack& stack, std::int32_t& value) {
  IntNode* node = stack.head;
  if (node == nullptr) {
    return false;
  }
  value = node->value;
  stack.head = node->next;
  delete node;
  return true;
}

void IntStack_Clear(IntStack& stack) {
  std::int32_t ignored = 0;
  while (IntStack_Pop(stack, ignored)) {
  }
}
