#include "platform/cpu.h"

#include <gtest/gtest.h>

namespace {
namespace QUORVEL_UNITY_FILE {

// x86-64 always has MMX; other processors run the portable kernels and pass.
TEST(Cpu, ReportsMmxOnEveryProcessorTheGameRunsOn) {
  EXPECT_TRUE(plat::CpuHasMmx());
}

}  // namespace QUORVEL_UNITY_FILE
}  // namespace
