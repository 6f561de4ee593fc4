#pragma once
// A broken invariant the program cannot go on from (never bad input): it is told once, on
// stderr and in the log, and the program stops. Debug builds abort at once, for the debugger
// and the core; release builds stop with status kExitStatus. Either way the front end's hook
// runs first, so the terminal is put back before the message is printed.
#include <string_view>

namespace engine {

class Fault {
  public:
    static constexpr int kExitStatus = 70;  // EX_SOFTWARE

    using Hook = void (*)();
    // Run once before stopping (the terminal front end restores the screen); null clears it.
    static void SetHook(Hook hook);

    [[noreturn]] static void Stop(std::string_view message);
};

}  // namespace engine
