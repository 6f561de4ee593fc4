#pragma once
// The device's internet reachability, and the one offline switch every simulated network service
// obeys: while offline, backend calls and HTTP requests fail as network errors.
namespace platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Reachability {
  public:
    static void SetOffline(bool offline);
    static bool offline();
    static NetworkReachability internetReachability();
};

}  // namespace platform
