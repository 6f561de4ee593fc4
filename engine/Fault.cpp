#include "engine/Fault.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Debug.h"

namespace engine {
namespace {

std::atomic<Fault::Hook> g_hook{nullptr};
std::atomic<bool> g_stopping{false};

}  // namespace

void Fault::SetHook(Hook hook) {
    g_hook.store(hook);
}

void Fault::Stop(std::string_view message) {
    // A fault inside the hook or the log must not loop back here.
    if (g_stopping.exchange(true)) std::abort();
    const std::string line = "fault: " + std::string(message);
    Debug::LogError(line);
    Debug::SetLogFile("");  // flushed and closed
    if (Hook hook = g_hook.load()) hook();
    std::fflush(stdout);
    std::fprintf(stderr, "brimvale: %s\n", line.c_str());
    std::fflush(stderr);
#ifdef NDEBUG
    // No destructors: the world is mid-frame. Every saved record was its own transaction.
    std::_Exit(kExitStatus);
#else
    std::abort();
#endif
}

}  // namespace engine
