#pragma once
// The currency a season-pass reward pays.
enum class CurrencyType { Coins = 0, Gems = 1, SkipIts = 2 };
