#include "engine/Notice.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "engine/Debug.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> told;
    std::vector<std::string> waiting;
    bool held = false;
};

State& state() {
    static State s;
    return s;
}

void Write(const std::string& line) {
    std::fflush(stdout);  // after what the run printed before it
    std::fprintf(stderr, "brimvale: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

void Notice::Tell(std::string_view line) {
    const std::string text = Debug::Redact(line);
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The same file found twice in a run (read at start and again at sign-in) is told once.
    if (std::find(s.told.begin(), s.told.end(), text) != s.told.end()) return;
    s.told.push_back(text);
    if (s.held)
        s.waiting.push_back(text);
    else
        Write(text);
}

void Notice::Hold() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.held = true;
}

void Notice::Release() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.held = false;
    for (const std::string& line : s.waiting) Write(line);
    s.waiting.clear();
}

std::vector<std::string> Notice::told() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.told;
}

void Notice::Forget() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.told.clear();
    s.waiting.clear();
}

}  // namespace engine
