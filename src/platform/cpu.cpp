#include "platform/cpu.h"

namespace plat {

bool CpuHasMmx() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("mmx");
#else
  return true;
#endif
}

}  // namespace plat
