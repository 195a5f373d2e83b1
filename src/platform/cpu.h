#pragma once

namespace plat {

// Whether the processor has the MMX instructions. Processors that are not x86
// run the portable kernels, so for them the answer is yes.
bool CpuHasMmx();

}  // namespace plat
