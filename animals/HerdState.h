#pragma once
// The behaviour state of a herd animal (numbers are scene data).
enum class HerdState { free = 0, herding = 1, milking = 2, feeding = 3, waiting = 4 };
