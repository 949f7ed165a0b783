/*
 * Holds what the server tests need to act as a client: a scratch folder, a small HTTP client and
 * readers for the answers. A call opens a connection of its own through connect, sends its request
 * and passes the result to bodyOf, so tests can compare plain strings. As the calls change nothing
 * in the client, several threads can make them at once.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>

#include "server/Wire.h"

namespace pixtarn::server {

/// A temporary folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X in place, so the pattern has to be a buffer that can be
        // written to.
        std::string pattern = std::filesystem::temp_directory_path() / "pixtarn-server-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
    }
    // A copy would remove the same folder a second time, and while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Makes a socket send from that IPv4 address, or ends the program.
inline void bindTo(int socket, const std::string& address) {
    // The port stays 0, which lets the system pick a free one.
    sockaddr_in local{.sin_family = AF_INET};
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        std::perror(("cannot send from " + address).c_str());
        std::abort();
    }
}

/// Talks to a server on loopback as the game does. A call gives the body of the answer, or "HTTP 404" and the like.
struct ServiceClient {
    int port = 0;
    /// The loopback address that the calls come from.
    std::string from = "127.0.0.1";
    httplib::Headers headers;

    std::string get(const std::string& call) const { return bodyOf(connect().Get("/myweb/" + call, headers)); }

    std::string post(const std::string& call, const std::string& body) const {
        return bodyOf(connect().Post("/myweb/" + call, headers, body, "application/json; charset=utf-8"));
    }

    std::string signUp(const std::string& name, int score = 0, int stage = 0,
                       const std::string& password = "open sesame") const {
        // The parameters are score, then stage, but the body has the stage first, as guanka. The
        // default password is the one that logIn uses, so a player made without a password can log
        // in without one.
        return post("fcregister.action?t=x",
                    fmt::format(R"({{"name":"{}","pwd":"{}","head":"-1","guanka":{},"score":{}}})", encodeBase64(name),
                                encodeBase64(password), stage, score));
    }

    std::string logIn(const std::string& name, const std::string& password = "open sesame") const {
        return post("fclogin.action?t=x",
                    fmt::format(R"({{"name":"{}", "pwd":"{}"}})", encodeBase64(name), encodeBase64(password)));
    }

    std::string uploadStatus(const std::string& token, int score, int stage) const {
        return post("fcuploadstatus.action?t=x",
                    fmt::format(R"({{"token":"{}","guanka":{},"score":{}}})", token, stage, score));
    }

    std::string uploadDaily(const std::string& token, const std::string& date, int seconds) const {
        return post("fcuploaddaily.action",
                    fmt::format(R"({{"complete":"pixtarn","token":"{}","dailydate":"{}","dailytime":"{}"}})", token,
                                date, seconds));
    }

    httplib::Client connect() const {
        httplib::Client client("127.0.0.1", port);
        // Calls go out exactly as written, so a caller has to escape the query itself.
        client.set_url_encode(false);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60);
        // The address is captured by value because the returned client may outlive this object.
        client.set_socket_options([from = from](socket_t socket) { bindTo(socket, from); });
        return client;
    }

    // A refusal sent with status 200 comes back as its JSON body; only other statuses turn into
    // "HTTP 400" and the like.
    static std::string bodyOf(const httplib::Result& result) {
        if (!result) return "no answer";
        return result->status == 200 ? result->body : fmt::format("HTTP {}", result->status);
    }
};

// An answer without a token gives an empty string, which is how tests tell a failed sign-up.
inline std::string tokenOf(const std::string& answer) {
    return Fields::fromJson(answer).text("token").value_or("");
}

// The fallback of -1 lies outside the range asked for, so it cannot be taken for a score.
inline int scoreOf(const std::string& answer) {
    return Fields::fromJson(answer).number("score", {0, 1'000'000'000}).value_or(-1);
}

inline const std::string kOk = R"({"status":"0"})";

}  // namespace pixtarn::server
