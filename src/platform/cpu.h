#pragma once

namespace plat {

// Whether the processor has the MMX instructions. Processors that are not x86
// run the portable kernels, so for them the answer is yes.
bool CpuHasMmx();

// Whether the processor has AVX2 and the system keeps its registers; false on
// processors that are not x86.
bool CpuHasAvx2();

}  // namespace plat
