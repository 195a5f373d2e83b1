#pragma once
// The battle's damage and gauges are single precision with every operation
// rounded to float in the order written (the library is also built without
// contracted multiply-adds), so that every build gets the same numbers. A
// build that evaluates floats in wider registers (x87) rounds once at the
// end instead, and a hit of 6915 comes out 6916: such a build must not
// compile.
#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "battle arithmetic must round each float operation to float");
