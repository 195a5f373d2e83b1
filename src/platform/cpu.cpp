/*
 * Asks compiler builtins about MMX and AVX2 on x86 and returns fixed answers on other processors.
 */
#include "platform/cpu.h"

namespace plat {

bool CpuHasMmx() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("mmx");
#else
  return true;
#endif
}

bool CpuHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  // Fills in the processor data that __builtin_cpu_supports reads, in case this runs before static
  // constructors.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace plat
