#include "server/Server.h"

#include <cerrno>
#include <future>
#include <list>
#include <system_error>
#include <thread>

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
constexpr auto kForever = -1ms;
constexpr auto kOverloadPause = 10ms;

/// The library's HTTP, without its accept loop, which polls idle connections and waits for them when it stops.
class HttpProtocol : private httplib::Server {
public:
    explicit HttpProtocol(Service& service) {
        const Handler handler = [&service](const httplib::Request& in, httplib::Response& out) {
            const Response response =
                service.handle({in.method, in.path, {in.params.begin(), in.params.end()}, in.body});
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
          protocol_(service_),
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
    void acceptConnections() {
        std::list<std::future<void>> answering;  // Its end waits for the threads.
        while (waitUntilReady(listener_.get(), POLLIN, stopEvent_.get(), kForever)) {
            answering.remove_if([](const auto& answer) { return answer.wait_for(0s) == std::future_status::ready; });
            auto answer = answering.size() < kMostConnections ? acceptOne() : std::future<void>();
            if (answer.valid()) {
                answering.push_back(std::move(answer));
            } else {
                std::this_thread::sleep_for(kOverloadPause);
            }
        }
    }

    /// Gives no future when the process is out of descriptors or threads.
    std::future<void> acceptOne() {
        Descriptor accepted(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (accepted.get() < 0) return {};
        try {
            return std::async(std::launch::async, &RunningServer::serve, this, std::move(accepted));
        } catch (const std::system_error&) {
            return {};
        }
    }

    void serve(Descriptor socket) {
        Connection connection(std::move(socket), stopEvent_.get());
        protocol_.answer(connection);
    }

    Service service_;
    HttpProtocol protocol_;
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
