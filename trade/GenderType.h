#pragma once
// The player character's gender, as the character assets tell it.
enum class GenderType { male = 0, female = 1 };
