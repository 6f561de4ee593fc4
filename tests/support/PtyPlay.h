#pragma once
// Runs a program's terminal front end in a child process on a pseudo-terminal of a given size, as
// a player would in a terminal window: keys go in, and the screen (VirtualTerminal) and the raw
// stream come out.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "tests/support/VirtualTerminal.h"

namespace testing_support {

class PtyPlay {
  public:
    using Screen = VirtualTerminal;

    // child runs in the child process (TERM=xterm, NO_COLOR=1) and its result is the exit status.
    PtyPlay(int cols, int rows, const std::function<int()>& child);
    ~PtyPlay();
    PtyPlay(const PtyPlay&) = delete;
    PtyPlay& operator=(const PtyPlay&) = delete;

    // Reads what the child writes for up to seconds, or until pred holds; returns whether it held.
    bool WaitFor(const std::function<bool(const Screen&)>& pred, double seconds);
    bool WaitForText(std::string_view text, double seconds);
    void Read(double seconds) { WaitFor([](const Screen&) { return false; }, seconds); }
    void Send(std::string_view keys);
    // A held key: terminals repeat it; sent every 50 ms for seconds.
    void Hold(char key, double seconds);
    void Resize(int cols, int rows);  // the kernel tells the child with SIGWINCH
    void Signal(int signal);
    // Waits up to seconds for the child to end, reading its last words; the wait status, or -1
    // when it did not end (it is then killed).
    int Finish(double seconds);

    const Screen& screen() const { return screen_; }
    const std::string& raw() const { return raw_; }
    pid_t pid() const { return child_; }

  private:
    bool ReadSome(int timeout_ms);
    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    Screen screen_;
    std::string raw_;
};

}  // namespace testing_support
