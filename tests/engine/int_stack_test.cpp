/*
 * Checks IntStack as last-in-first-out. Popping an empty stack returns false and leaves the out
 * value at 42. Pushes return true, pops give values back newest first, and IntStack_Clear leaves a
 * null head so the next pop fails.
 */
#include "engine/int_stack.h"

#include <gtest/gtest.h>

namespace {
namespace QUORVEL_UNITY_FILE {

TEST(IntStackTest, LastInFirstOutUntilEmpty) {
  IntStack stack;
  IntStack_Construct(stack);
  std::int32_t value = 42;
  EXPECT_FALSE(IntStack_Pop(stack, value));
  EXPECT_EQ(value, 42);
  for (const std::int32_t pushed : {1, -2, 3}) {
    EXPECT_TRUE(IntStack_Push(stack, pushed));
  }
  ASSERT_TRUE(IntStack_Pop(stack, value));
  EXPECT_EQ(value, 3);
  ASSERT_TRUE(IntStack_Pop(stack, value));
  EXPECT_EQ(value, -2);
  IntStack_Clear(stack);
  EXPECT_EQ(stack.head, nullptr);
  EXPECT_FALSE(IntStack_Pop(stack, value));
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
