#pragma once
// The blend kernels with sixteen pixels a step in AVX2 registers, bit for bit
// the same as the reference. They run only on a processor with AVX2
// (plat::CpuHasAvx2); InitPixelFunctions hands them out there and the SSE2
// kernels of pixel_kernels.h elsewhere. Only this set is compiled for AVX2, so
// the program runs on any x86-64.
#include "engine/pixel_kernels.h"

// The kernels exist on x86 processors only; elsewhere the table has the others.
// They are built by GCC's target pragmas, which clang (the fuzzing build) lacks.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__clang__)
#define QUORVEL_AVX2_KERNELS 1
#else
#define QUORVEL_AVX2_KERNELS 0
#endif

#if QUORVEL_AVX2_KERNELS
namespace pixel_avx2 {
QUORVEL_DECLARE_KERNEL_SET
}  // namespace pixel_avx2
#endif
