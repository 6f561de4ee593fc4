#pragma once
// The player character a cosmetic reward is meant for.
enum class GenderType { Male = 0, Female = 1 };
