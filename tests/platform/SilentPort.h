/*
 * Holds a listening socket on a loopback port for as long as the object lives, so a client given
 * base() or url() can connect but then waits until its own time-out.
 */
#pragma once
// A loopback port that accepts connections and never answers: drives time-outs.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace platform_test {

class SilentPort {
  public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed port asks the system for a free one, which getsockname reads back below.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url() const { return base() + "/api/utcDateTime"; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace platform_test
