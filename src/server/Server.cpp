#include "server/Server.h"

#include <algorithm>
#include <cerrno>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "server/Connection.h"
#include "server/Service.h"

namespace pixtarn::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kLargestBody = 4096;
constexpr std::size_t kMostConnections = 512;
// A proxy is not held to it: it carries many clients, which it limits itself.
constexpr std::size_t kMostConnectionsPerClient = 32;
constexpr auto kForever = -1ms;
constexpr auto kOverloadPause = 10ms;

std::string addressOf(const sockaddr_storage& peer) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* address = peer.ss_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                              : &reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    if (!inet_ntop(peer.ss_family, address, text.data(), text.size())) return "";
    return normalAddress(text.data()).value_or("");
}

/// The peer, unless it is the trusted proxy: then the address that the proxy added to "X-Forwarded-For", the last one.
/// The ones before it come from the client, who may have made them up.
std::string clientOf(const httplib::Request& in, const std::string& trustedProxy) {
    const std::size_t headers = in.get_header_value_count("X-Forwarded-For");
    if (trustedProxy.empty() || in.remote_addr != trustedProxy || headers == 0) return in.remote_addr;
    const std::string header = in.get_header_value("X-Forwarded-For", headers - 1);
    std::string_view forwarded = header;
    const auto comma = forwarded.rfind(',');
    if (comma != std::string_view::npos) forwarded.remove_prefix(comma + 1);
    const auto start = std::min(forwarded.find_first_not_of(" \t"), forwarded.size());
    const auto end = forwarded.find_last_not_of(" \t");
    return normalAddress(forwarded.substr(start, end + 1 - start)).value_or(in.remote_addr);
}

/// The library's HTTP, without its accept loop, which polls idle connections and waits for them when it stops.
class HttpProtocol : private httplib::Server {
public:
    HttpProtocol(Service& service, const std::string& trustedProxy) {
        const Handler handler = [&service, trustedProxy](const httplib::Request& in, httplib::Response& out) {
            const Response response = service.handle(
                {in.method, in.path, {in.params.begin(), in.params.end()}, in.body, clientOf(in, trustedProxy)});
            out.status = response.status;
            out.set_content(response.body, response.contentType);
        };
        Get(".*", handler);
        Post(".*", handler);
        set_payload_max_length(kLargestBody);
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let a second server share a taken port in silence.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    /// Returns a non-blocking listening socket; a `port` of 0 is replaced by the one chosen.
    Descriptor listenOn(const std::string& host, int& port) {
        errno = 0;
        const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
        if (bound < 0) {
            const std::string cause = errno != 0 ? std::generic_category().message(errno) : "no such address";
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, cause));
        }
        port = bound;
        Descriptor socket(svr_sock_);
        ::listen(socket.get(), SOMAXCONN);  // The library's backlog of 5 drops connections in a burst.
        fcntl(socket.get(), F_SETFL, O_NONBLOCK);
        return socket;
    }

    void answer(Connection& connection) {
        bool closed = false;
        process_request(connection, true, closed, [](httplib::Request& request) {
            // The game uses neither ranges nor compression, and both let a small request cost a lot of memory.
            request.ranges.clear();
            request.headers.erase("Content-Encoding");
            request.headers.erase("Accept-Encoding");
        });
        connection.finish();
    }
};

/// Accepts on one thread and gives each connection, which carries one request, a thread of its own.
class RunningServer final : public Server {
public:
    explicit RunningServer(const Options& options)
        : service_(options),
          protocol_(service_, options.trustedProxy),
          trustedProxy_(options.trustedProxy),
          port_(options.port),
          listener_(protocol_.listenOn(options.host, port_)),
          stopEvent_(eventfd(0, EFD_CLOEXEC)) {
        if (stopEvent_.get() < 0) throw std::system_error(errno, std::generic_category(), "cannot create an event");
        acceptor_ = std::thread([this] { acceptConnections(); });
    }

    ~RunningServer() override {
        eventfd_write(stopEvent_.get(), 1);
        acceptor_.join();
    }

    int port() const override { return port_; }

private:
    struct Answer {
        std::future<void> done;
        std::string peer;
    };

    void acceptConnections() {
        std::list<Answer> answering;  // Its end waits for the threads.
        while (waitUntilReady(listener_.get(), POLLIN, stopEvent_.get(), kForever)) {
            answering.remove_if([this](const Answer& answer) {
                if (answer.done.wait_for(0s) != std::future_status::ready) return false;
                if (--connectionsOf_[answer.peer] == 0) connectionsOf_.erase(answer.peer);
                return true;
            });
            auto answer = answering.size() < kMostConnections ? acceptOne() : std::nullopt;
            if (answer) {
                if (answer->done.valid()) answering.push_back(std::move(*answer));
            } else {
                std::this_thread::sleep_for(kOverloadPause);
            }
        }
    }

    /// Nothing when the process is out of descriptors or threads; no future for a client that has its share, whose
    /// connection is closed at once.
    std::optional<Answer> acceptOne() {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        Descriptor accepted(
            accept4(listener_.get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (accepted.get() < 0) return std::nullopt;
        Answer answer{.peer = addressOf(peer)};
        std::size_t& connections = connectionsOf_[answer.peer];
        if (connections >= kMostConnectionsPerClient && answer.peer != trustedProxy_) return answer;
        try {
            answer.done = std::async(std::launch::async, &RunningServer::serve, this, std::move(accepted), answer.peer);
        } catch (const std::system_error&) {
            if (connections == 0) connectionsOf_.erase(answer.peer);
            return std::nullopt;
        }
        ++connections;
        return answer;
    }

    void serve(Descriptor socket, std::string peer) {
        Connection connection(std::move(socket), std::move(peer), stopEvent_.get());
        protocol_.answer(connection);
    }

    Service service_;
    HttpProtocol protocol_;
    const std::string trustedProxy_;
    /// Open connections by peer; used by the accepting thread only.
    std::map<std::string, std::size_t> connectionsOf_;
    int port_;
    Descriptor listener_;
    Descriptor stopEvent_;
    std::thread acceptor_;
};

}  // namespace

std::unique_ptr<Server> Server::start(const Options& options, std::string& reason) {
    try {
        return std::make_unique<RunningServer>(options);
    } catch (const std::exception& failure) {
        reason = failure.what();
        return nullptr;
    }
}

}  // namespace pixtarn::server
