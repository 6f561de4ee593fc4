/*
 * Forks a child onto a pseudo-terminal and plays the user at the other end. ReadSome is the one
 * place that takes output in, adding the same bytes to the raw stream and the screen. Output
 * therefore advances only while the test waits, reads, holds a key or finishes. Finish, or else
 * the destructor, reaps the child.
 */
#include "tests/support/PtyPlay.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

PtyPlay::PtyPlay(int cols, int rows, const std::function<int()>& child) : screen_(cols, rows) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
        setenv("TERM", "xterm", 1);
        setenv("NO_COLOR", "1", 1);
        // Leaves without running the exit handlers and static destructors that the fork copied
        // from the test process.
        _exit(child());
    }
}

PtyPlay::~PtyPlay() {
    // Once Finish has reaped the child, its pid may belong to another process, so it must not be
    // signalled.
    if (child_ > 0 && !ended_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
}

bool PtyPlay::ReadSome(int timeout_ms) {
    if (master_ < 0) return false;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return false;
    char buf[8192];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return false;  // the child closed the terminal
    raw_.append(buf, static_cast<size_t>(n));
    screen_.Feed(std::string_view(buf, static_cast<size_t>(n)));
    return true;
}

bool PtyPlay::WaitFor(const std::function<bool(const Screen&)>& pred, double seconds) {
    const auto end = After(seconds);
    while (true) {
        // Tested before the deadline, so the screen is checked at least once even with 0 seconds.
        if (pred(screen_)) return true;
        if (Clock::now() >= end) return false;
        ReadSome(20);
    }
}

bool PtyPlay::WaitForText(std::string_view text, double seconds) {
    return WaitFor([&](const Screen& s) { return s.Contains(text); }, seconds);
}

void PtyPlay::Send(std::string_view keys) {
    if (master_ >= 0 && !keys.empty()) (void)!write(master_, keys.data(), keys.size());
}

void PtyPlay::Hold(char key, double seconds) {
    const auto end = After(seconds);
    while (Clock::now() < end) {
        Send(std::string_view(&key, 1));
        // Draining the output between keys keeps the child from blocking on a full terminal
        // buffer. One second sends about 20 keys.
        Read(0.05);
    }
}

void PtyPlay::Resize(int cols, int rows) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    screen_.Resize(cols, rows);
}

void PtyPlay::Signal(int signal) {
    // The guard matters: kill with -1 would signal every process the user may signal.
    if (child_ > 0) kill(child_, signal);
}

int PtyPlay::Finish(double seconds) {
    const auto end = After(seconds);
    int status = 0;
    while (Clock::now() < end) {
        // Read before checking, as a child blocked on output could not end.
        ReadSome(20);
        const pid_t done = waitpid(child_, &status, WNOHANG);
        if (done == child_) {
            ended_ = true;
            // Output can remain in the terminal after the child ends; this reads until 50 ms pass
            // without any.
            while (ReadSome(50)) {
            }
            return status;
        }
    }
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    ended_ = true;
    return -1;
}

}  // namespace testing_support
