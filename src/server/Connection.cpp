/*
 * Wraps one accepted socket as the stream from which the HTTP library reads a request and to which
 * it writes the answer. `receive` fills `buffer_`, and `read` hands out `unread_`, the part of it
 * not yet consumed. Each wait goes through `waitUntilReady`, which watches the stop event beside
 * the socket. One deadline, set at construction, covers the reads of the whole request, while each
 * wait for writing gets its own time-out. `finish` must come last, since it shuts down the sending
 * side.
 */
#include "server/Connection.h"

#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pixtarn::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestRequest = 32 * 1024;
constexpr auto kRequestTime = 10s;
constexpr auto kWriteTimeout = 10s;
constexpr auto kLingerTime = 1s;

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

bool waitUntilReady(int socket, short events, int stopEvent, std::chrono::milliseconds timeout) {
    std::array<pollfd, 2> watched{{{socket, events}, {stopEvent, POLLIN}}};
    int ready = 0;
    do {
        ready = poll(watched.data(), watched.size(), static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    // A stop event wins even when the socket is ready too. An error or hang-up on the socket also
    // counts as ready, so that the next `recv` or `send` reports it.
    return ready > 0 && watched[1].revents == 0;
}

// Parsing the text and writing it again gives each address one spelling, so that results can be
// compared as strings.
std::optional<std::string> normalAddress(std::string_view text) {
    const std::string terminated(text);
    in6_addr address{};
    std::array<char, INET6_ADDRSTRLEN> written{};
    if (inet_pton(AF_INET, terminated.c_str(), &address) == 1) {
        return inet_ntop(AF_INET, &address, written.data(), written.size());
    }
    if (inet_pton(AF_INET6, terminated.c_str(), &address) != 1) return std::nullopt;
    // The IPv4 address is the last four of the sixteen bytes.
    if (IN6_IS_ADDR_V4MAPPED(&address)) return inet_ntop(AF_INET, &address.s6_addr[12], written.data(), written.size());
    return inet_ntop(AF_INET6, &address, written.data(), written.size());
}

Connection::Connection(Descriptor socket, std::string peer, int stopEvent)
    : socket_(std::move(socket)),
      peer_(std::move(peer)),
      stopEvent_(stopEvent),
      readDeadline_(Clock::now() + kRequestTime) {}

void Connection::finish() {
    shutdown(socket_.get(), SHUT_WR);
    readDeadline_ = Clock::now() + kLingerTime;
    do {
        // With bytes left here, `is_readable` would return true without looking at the socket, and
        // a `recv` that finds nothing would end the loop too early.
        unread_ = {};
    } while (receive() > 0);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peer_;
    port = 0;
}

bool Connection::is_readable() const {
    if (!unread_.empty()) return true;
    // Rounded up, so that a remainder of less than a millisecond still counts as time left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(readDeadline_ - Clock::now());
    return left > 0ms && waitUntilReady(socket_.get(), POLLIN, stopEvent_, left);
}

bool Connection::is_writable() const {
    return waitUntilReady(socket_.get(), POLLOUT, stopEvent_, kWriteTimeout);
}

ssize_t Connection::read(char* bytes, size_t size) {
    if (unread_.empty()) {
        // The limit is checked before receiving, so the last block may carry the total past it by
        // up to 4095 bytes. `finish` calls `receive` directly and is not bound by it.
        const ssize_t count = received_ < kLargestRequest ? receive() : -1;
        if (count <= 0) return count;
    }
    const std::size_t count = unread_.copy(bytes, size);
    unread_.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

// Returns `size` or -1, never a partial count. `MSG_NOSIGNAL` makes a closed connection an error
// here instead of a signal that would end the process.
ssize_t Connection::write(const char* bytes, size_t size) {
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t count = send(socket_.get(), bytes + sent, size - sent, MSG_NOSIGNAL);
        if (count >= 0) {
            sent += count;
        } else if (errno != EAGAIN || !is_writable()) {
            return -1;
        }
    }
    return static_cast<ssize_t>(size);
}

ssize_t Connection::receive() {
    const ssize_t count = is_readable() ? recv(socket_.get(), buffer_.data(), buffer_.size(), 0) : -1;
    if (count > 0) {
        unread_ = {buffer_.data(), static_cast<std::size_t>(count)};
        received_ += count;
    }
    return count;
}

}  // namespace pixtarn::server
