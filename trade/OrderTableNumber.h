#pragma once
// Names a sale counter and selects its rules. The third counter serves row 0 only.
#include <cstdint>

enum class OrderTableNumber : int32_t { first = 0, second = 1, third = 2 };
