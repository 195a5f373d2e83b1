#pragma once
// A small last-in-first-out list of ints. Each actor's battle events arrive
// on one: a sender pushes its values, the battle code pops them.
#include <cstdint>

struct IntNode {
  std::int32_t value = 0;
  IntNode* next = nullptr;
};

struct IntStack {
  IntNode* head = nullptr;  // null when empty
};

void IntStack_Construct(IntStack& stack);
// A new node at the head; always true.
bool IntStack_Push(IntStack& stack, std::int32_t value);
// False when empty; else removes the head node and hands out its value.
bool IntStack_Pop(IntStack& stack, std::int32_t& value);
// Frees every node.
void IntStack_Clear(IntStack& stack);
