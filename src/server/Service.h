#pragma once

#include <optional>
#include <string>

#include "server/Answers.h"
#include "server/Credentials.h"
#include "server/Fairness.h"
#include "server/Message.h"
#include "server/Options.h"
#include "server/ServiceFiles.h"
#include "server/Store.h"
#include "server/Wire.h"

namespace pixtarn::server {

/// The operations of the web service and their rules, without the sockets.
class Service {
public:
    /// Throws `std::runtime_error` with a one-line reason when the database cannot be used.
    explicit Service(const Options& options);

    /// May be called from any thread.
    [[nodiscard]] Response handle(const Request& request);

private:
    // Each operation is given the request's fields and its `Request::client`, which only some of them use.
    Response checkName(const Fields& query, const std::string& client);
    Response registerAccount(const Fields& body, const std::string& client);
    Response logIn(const Fields& body, const std::string& client);
    Response uploadStatus(const Fields& body, const std::string& client);
    Response uploadDaily(const Fields& body, const std::string& client);
    Response updateHead(const Fields& query, const std::string& client);
    Response deleteAccount(const Fields& body, const std::string& client);

    Response progressRanking(const Fields& query, const std::string& client);
    Response todaysRanking(const Fields& query, const std::string& client);
    Response pastRanking(const Fields& query, const std::string& client);

    Response clock(const Fields& query, const std::string& client);
    Response download(const Fields& query, const std::string& client);

    Response addSampleScores(const Fields& query, const std::string& client);
    Response addSampleStages(const Fields& query, const std::string& client);
    Response addSampleDailies(const Fields& query, const std::string& client);

    answers::Status recordDaily(const Fields& fields);
    std::optional<std::string> dailyPuzzle(const std::string& name);
    answers::Status addSamples(std::optional<int> count, std::optional<Board> board);

    [[nodiscard]] std::time_t now() const;
    [[nodiscard]] std::optional<int> today() const;
    /// The `challengeDay` of a date that is not in the future.
    [[nodiscard]] std::optional<int> dayUpToToday(const std::string& date) const;

    const Options options_;
    Passwords passwords_;
    RegistrationLimit registrations_;
    Store store_;
    ServiceFiles files_;
};

}  // namespace pixtarn::server
