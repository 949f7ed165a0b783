/*
 * Gives each test a running server on a scratch folder, and makes the fixture itself the client
 * that calls it. SetUp fixes the clock and then goes through restart, which tests also call to
 * bring up a new server on the same data with the current options.
 */
#pragma once

#include <atomic>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "server/Server.h"
#include "server/ServiceClient.h"

namespace pixtarn::server {

inline const std::string kRejected = R"({"status":"1"})";
inline const std::string kRefused = R"({"status":"3"})";

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A server of its own for each test, at noon on 2024-03-01.
class ServerFixture : public testing::Test, protected ServiceClient {
protected:
    static constexpr std::time_t kDay = 24 * 60 * 60;

    void SetUp() override {
        // Months count from 0, so 2 is March; -1 leaves the question of daylight saving time to
        // mktime.
        std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_mon = 2, .tm_year = 2024 - 1900, .tm_isdst = -1};
        now = std::mktime(&noon);
        restart();
    }

    void restart() {
        // The old server has to be gone before its successor starts; a plain assignment would
        // start the new one while the old still ran.
        server.reset();
        std::string reason;
        server = Server::start(options, reason);
        ASSERT_TRUE(server) << reason;
        port = server->port();
    }

    std::string join(const std::string& name, int score = 0, int stage = 0) const {
        return tokenOf(signUp(name, score, stage));
    }

    std::string scores(const std::string& query = "p=0&n=20") const {
        return get("fcgetstatus.action?t=x&type=1&" + query);
    }

    std::string stages(const std::string& query = "p=0&n=20") const {
        return get("fcgetstatus.action?t=x&type=0&" + query);
    }

    std::string dailies(const std::string& query = "p=0&n=20") const {
        return get("fcgetdailyranking.action?prefix=pixtarn&" + query);
    }

    std::string everyRanking() const { return scores() + stages() + dailies(); }

    ScratchFolder folder;
    // Atomic because a test may change it while the server reads the clock. It is declared before
    // the server, as the folder is, so both outlive it.
    std::atomic<std::time_t> now = 0;
    Options options{.dataFolder = folder / "data",
                    .filesFolder = folder / "files",
                    .clock = [this] { return now.load(); },
                    .cheapPasswordHashes = true};
    std::unique_ptr<Server> server;
};

}  // namespace pixtarn::server
