#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <httplib.h>

namespace pixtarn::server {

/// Owns a file descriptor, or none when it is negative.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept;
    ~Descriptor();

    [[nodiscard]] int get() const { return number_; }

private:
    int number_;
};

/// An IP address in the usual text form, an IPv4 address mapped into IPv6 written as IPv4; nothing for a text that
/// is no address.
[[nodiscard]] std::optional<std::string> normalAddress(std::string_view text);

/// Sleeps until `socket` is ready for the poll `events`. False once `stopEvent` is readable or the time is up; a
/// negative time-out never is.
[[nodiscard]] bool waitUntilReady(int socket, short events, int stopEvent, std::chrono::milliseconds timeout);

/// An accepted, non-blocking socket that carries one request. Unlike the library's own stream it limits the bytes and
/// the time that the whole request may take, and stops waiting the moment the server stops.
class Connection : public httplib::Stream {
public:
    /// `peer` is the address of the other end.
    Connection(Descriptor socket, std::string peer, int stopEvent);

    /// Ends the answer and discards what the peer still sends: closing on unread bytes would reset the connection
    /// and lose the answer.
    void finish();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    socket_t socket() const override { return socket_.get(); }

    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    ssize_t receive();

    Descriptor socket_;
    std::string peer_;
    int stopEvent_;
    std::chrono::steady_clock::time_point readDeadline_;
    std::array<char, 4096> buffer_{};
    std::string_view unread_;
    std::size_t received_ = 0;
};

}  // namespace pixtarn::server
