#pragma once
// What the player is told about their saved data beside the log: a file set aside, a store that
// could not be opened, a cache the game plays without. Each is one short line on stderr
// ("brimvale: ..."), written at once, or held while a full-screen front end owns the terminal and
// written when it lets go. The lines told in this run stay readable for an in-game notice.
// Any thread.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Notice {
  public:
    // The caller keeps its own log line; this one is for the player. A line already told in this
    // run is not told again.
    static void Tell(std::string_view line);

    // While held, lines wait instead of reaching stderr; Release writes the waiting ones and ends it.
    static void Hold();
    static void Release();

    // The lines told since the last Forget, oldest first.
    static std::vector<std::string> told();
    // A new run (or test) starts with none told; nothing waiting is written.
    static void Forget();
};

}  // namespace engine
