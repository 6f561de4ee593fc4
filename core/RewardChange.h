#pragma once
// The kinds of reward a reward popup shows. The game manager keeps one shared list of them: the
// popup being filled rebuilds it, the popup being shown reads it to choose its blocks.
enum class RewardChange { Gem = 0, Xp = 1, Coins = 2 };
