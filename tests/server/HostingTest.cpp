/*
 * Tests the server as a process on a network: failed starts, peers that stay silent, send too much
 * or hang up, and being killed. Some tests talk over raw sockets to the fixture's server, since a
 * proper HTTP client would not send such requests. Others start the stand-alone program through
 * Program and follow it by its output, its signals and its wait status.
 */
#include <csignal>
#include <cstdio>

#include <arpa/inet.h>
#include <sys/wait.h>

#include "server/Connection.h"
#include "server/Database.h"
#include "server/ServerFixture.h"

namespace pixtarn::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using Hosting = ServerFixture;

// The connection lasts as long as the returned Descriptor, so dropping the result hangs up.
// MSG_NOSIGNAL keeps a server that has already closed from ending the test with SIGPIPE.
Descriptor sendRaw(int port, const std::string& bytes, const std::string& from = "127.0.0.1") {
    Descriptor peer(socket(AF_INET, SOCK_STREAM, 0));
    bindTo(peer.get(), from);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(peer.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(peer.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return peer;
}

std::string answerOn(const Descriptor& peer) {
    std::string answer(200, '\0');
    // Waits for 200 bytes or for the server to close, whichever comes first. A failed recv gives
    // -1, which becomes an empty answer.
    answer.resize(std::max<ssize_t>(0, recv(peer.get(), answer.data(), answer.size(), MSG_WAITALL)));
    return answer;
}

/// The stand-alone program, with both of its outputs on one pipe.
class Program {
public:
    Program(const ScratchFolder& folder, const std::string& address) {
        std::filesystem::create_directories(folder / "files");
        // The shell prints its process number and then turns into the server by exec, which keeps
        // that number. Signals therefore reach the server itself and not a shell around it.
        const std::string command =
            fmt::format("echo $$; exec '{}' --listen {} --data '{}' --files '{}' 2>&1", PIXTARN_SERVER_PROGRAM, address,
                        (folder / "shared").string(), (folder / "files").string());
        output_ = popen(command.c_str(), "r");
        process_ = std::stoi(readLine());
    }

    ~Program() {
        // After stop() the pipe is null, so a program that a test has ended is not signalled or
        // closed twice.
        if (output_) stop(SIGKILL);
    }

    std::string readLine() {
        // The line keeps its newline, so an empty string can only mean the end of the output or a
        // read error.
        std::array<char, 1024> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    ServiceClient waitUntilListening() {
        const std::string line = readLine();
        EXPECT_THAT(line, StartsWith("Listening on http://127.0.0.1:"));
        // The tests ask for port 0, which lets the system choose, so the real port is known only
        // from this line.
        return {std::stoi(line.substr(line.rfind(':') + 1))};
    }

    /// Returns the wait status.
    int stop(int signal) {
        // Signal 0 sends nothing and suits a program that ends by itself. Reading up to the end of
        // the pipe comes before pclose(), which then waits for the process.
        kill(process_, signal);
        EXPECT_EQ(readLine(), "") << "nothing more is logged";
        return pclose(std::exchange(output_, nullptr));
    }

private:
    FILE* output_;
    pid_t process_;
};

TEST_F(Hosting, AFailedStartGivesItsReason) {
    writeFile(folder / "garbage/service.db", std::string(200, 'x'));
    writeFile(folder / "file", "");
    std::filesystem::create_directories(folder / "newer");
    Database(folder / "newer/service.db").runScript("PRAGMA user_version = 99");

    // The first case asks for the port that the fixture's server holds. The third has a plain file
    // where a folder is needed.
    const std::pair<Options, const char*> cases[] = {
        {{.port = port, .dataFolder = folder / "other"}, "cannot listen on 127.0.0.1:.*in use"},
        {{.dataFolder = folder / "garbage"}, "cannot use the database .*garbage/service.db: file is not a database"},
        {{.dataFolder = folder / "file/data"}, "cannot use the database .*"},
        {{.dataFolder = folder / "newer"}, "cannot use the database .*another version"},
    };
    for (const auto& [failing, expected] : cases) {
        std::string reason;
        EXPECT_FALSE(Server::start(failing, reason));
        EXPECT_THAT(reason, MatchesRegex(expected));
    }
}

TEST_F(Hosting, SilentPeersHoldUpNeitherOtherAddressesNorTheStop) {
    std::vector<Descriptor> silent;
    for (int i = 0; i < 40; ++i) {
        // Half of the peers send nothing; the others begin a request and leave out the blank line
        // that would end it.
        silent.push_back(sendRaw(port, i % 2 ? "" : "GET /myweb/clock.action HTTP/1.1\r\n", "127.0.0.2"));
    }
    EXPECT_THAT(get("clock.action"), HasSubstr("20240301"));
    char byte = 0;
    // -1 means open with nothing to read, whereas a closed connection would give 0.
    EXPECT_EQ(recv(silent.front().get(), &byte, 1, MSG_DONTWAIT), -1) << "it was answered while they still waited";
    const timeval patience{.tv_sec = 5};
    for (std::size_t i = 32; i < silent.size(); ++i) {
        setsockopt(silent[i].get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const ssize_t received = recv(silent[i].get(), &byte, 1, 0);
        // A reset is as good as an orderly close: it can follow when the server closes with the
        // peer's bytes unread. Running into the five seconds would give another errno and fail.
        EXPECT_TRUE(received == 0 || (received < 0 && errno == ECONNRESET))
            << "the address holds 32 connections already, so connection " << i << " is closed at once";
    }

    // Taking the same port again shows that the old server has let go of it, although the silent
    // connections are still open on this side.
    options.port = port;
    restart();
    EXPECT_THAT(get("clock.action"), HasSubstr("20240301"));
}

TEST_F(Hosting, OversizedAndBrokenRequestsGetAFailure) {
    const std::string token = join("Ann", 20);
    const std::string upload = R"({"token":")" + token + R"(","guanka":3,"score":30})";
    // Spaces after the JSON leave it valid, so size is the one reason to refuse it.
    const std::string padded = upload + std::string(200'000, ' ');
    EXPECT_EQ(post("fcuploadstatus.action", upload + std::string(5000, ' ')), "HTTP 413");
    EXPECT_EQ(post("fcuploadstatus.action", padded), "HTTP 413");

    const std::string start = "POST /myweb/fcuploadstatus.action HTTP/1.1\r\n";
    for (const std::string& request : {
             // A chunked body does not announce its total size, so the limit has to apply while it
             // is being read.
             fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", start, padded.size(), padded),
             start + "Endless: " + std::string(200'000, 'x'),
             start + "Range: bytes=" + std::string(8000, '9') + "-\r\n\r\n",
             "GET /" + std::string(8000, 'x') + " HTTP/1.1\r\n\r\n",
             std::string("\x16\x03\x01 not HTTP\r\n\r\n"),
         }) {
        EXPECT_THAT(answerOn(sendRaw(port, request)), StartsWith("HTTP/1.1 4")) << request.substr(0, 70);
    }
    EXPECT_EQ(scoreOf(logIn("Ann")), 20);
}

TEST_F(Hosting, APeerThatHangsUpDuringADownloadRaisesNoSignal) {
    writeFile(folder / "files/pack", std::string(8 << 20, 'x'));
    // The default action would end the whole test process, so a single unguarded write to a closed
    // connection cannot go unnoticed.
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    for (int i = 0; i < 3; ++i) sendRaw(port, "GET /myweb/upload/get.action?name=pack HTTP/1.1\r\n\r\n");
    EXPECT_THAT(get("clock.action"), HasSubstr("20240301"));
    // The server must be gone before the old handler returns, or a late write could escape the
    // check.
    server.reset();
    std::signal(SIGPIPE, previous);
}

TEST_F(Hosting, TheProgramKeepsWhatItAnsweredThroughAKillAndEndsCleanlyOnSigterm) {
    Program killed(folder, "127.0.0.1:0");
    ServiceClient client = killed.waitUntilListening();
    EXPECT_EQ(client.uploadStatus(tokenOf(client.signUp("Ann")), 30, 3), kOk);
    // SIGKILL leaves no time to tidy up, so the result must be on disk before kOk is sent. The
    // second program uses the same data folder and finds it there.
    killed.stop(SIGKILL);

    Program restarted(folder, "127.0.0.1:0");
    EXPECT_EQ(scoreOf(restarted.waitUntilListening().logIn("Ann")), 30);
    EXPECT_EQ(restarted.stop(SIGTERM), 0);
}

TEST_F(Hosting, TheProgramFailsInOneLine) {
    // One port is taken by the fixture's server, the other is one past the highest, 65535.
    for (const std::string& address : {fmt::format("127.0.0.1:{}", port), std::string("127.0.0.1:65536")}) {
        Program program(folder, address);
        EXPECT_THAT(program.readLine(), MatchesRegex("pixtarn-server: .*" + address + ".*"));
        // The program ends on its own; stop() checks that no second line follows and fetches the
        // exit code.
        const int status = program.stop(0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    }
}

}  // namespace
}  // namespace pixtarn::server
