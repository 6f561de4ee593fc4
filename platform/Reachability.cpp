/*
 * Keeps one process-wide atomic flag, shared by all threads. Online is reported as a local area
 * network, never as carrier data.
 */
#include "platform/Reachability.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<bool> g_offline{false};
}

void Reachability::SetOffline(bool offline) {
    g_offline = offline;
}
bool Reachability::offline() {
    return g_offline;
}
NetworkReachability Reachability::internetReachability() {
    return g_offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace platform
