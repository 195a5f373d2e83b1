#include "platform/allocation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
namespace QUORVEL_UNITY_FILE {

// A size beyond what a container can hold is a failed result, the container
// left as it was; an ordinary size is made.
TEST(Allocation, RequestsThatCannotBeMetAreResults) {
  std::vector<std::uint32_t> values(3, 7);
  EXPECT_FALSE(plat::TryResize(values, values.max_size() + 1));
  EXPECT_FALSE(plat::TryAssign(values, values.max_size() + 1, 1u));
  EXPECT_EQ(values, (std::vector<std::uint32_t>(3, 7)));
  EXPECT_TRUE(plat::TryAssign(values, 5, 2u));
  EXPECT_EQ(values, (std::vector<std::uint32_t>(5, 2)));
  EXPECT_TRUE(plat::TryResize(values, 1));
  EXPECT_EQ(values.size(), 1u);
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
