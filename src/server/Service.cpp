/*
 * Answers a request by looking up its path, checking its fields and then asking the store, the
 * password hashing or the files. Checks come before side effects. Refused stands for a request
 * that cannot be carried out as sent or right now, Rejected for credentials that do not hold. Day
 * numbers double as board numbers, so daily results share the ranking calls with scores and
 * stages. Date decisions go through `now`, and exceptions from operations become status 500 in
 * `handle`.
 */
#include "server/Service.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>
#include <sodium.h>

#include "server/Calendar.h"
#include "server/Names.h"

namespace pixtarn::server {
namespace {

using answers::NameStatus;
using answers::Status;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kInternalError = 500;

constexpr Range kScores{0, 100'000'000};
constexpr Range kStages{0, 3599};
constexpr Range kHeads{-1, 11};
constexpr Range kSolveSeconds{1, 24 * 60 * 60};
// Keeps the offset in `readPageRequest` within an int: 10,000,000 pages of 100 rows make
// 1,000,000,000, below the 32-bit limit of 2,147,483,647.
constexpr Range kPages{0, 10'000'000};
constexpr Range kSampleCounts{1, 1000};
constexpr int kLargestPage = 100;
constexpr std::size_t kLongestPassword = 128;

constexpr std::string_view kDailyFolder = "raverirevuredaz/";

// Creates the folder and opens the store under one handler, so either failure reaches the caller
// as a single message that names the database.
Store openStore(const std::filesystem::path& folder, std::function<std::time_t()> clock) {
    const std::string path = folder / "service.db";
    try {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) throw std::runtime_error(error.message());
        return {path, std::move(clock)};
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("cannot use the database {}: {}", path, failure.what()));
    }
}

bool isValidPassword(const std::string& password) {
    return !password.empty() && password.size() <= kLongestPassword;
}

Status okIfTokenKnown(bool known) {
    return known ? Status::Ok : Status::Rejected;
}

std::optional<PageRequest> readPageRequest(const Fields& query) {
    const auto page = query.decimal("p", kPages);
    const auto size = query.decimal("n", {1, std::numeric_limits<int>::max()});
    if (!page || !size) return std::nullopt;
    // A larger page size is cut, not refused, and the offset uses the cut size: page 2 with 500
    // rows asked for skips 200 rows and brings at most 100.
    const int count = std::min(*size, kLargestPage);
    // The game lists the player's own row wherever it arrives, so only the first page brings it.
    return PageRequest{*page * count, count, *page == 0 ? query.text("token") : std::nullopt};
}

int randomIn(Range range) {
    // randombytes_uniform excludes its bound, so the added 1 keeps `most` reachable: for -1 to 11
    // it draws 0 to 12 and shifts that down by 1.
    return range.least + static_cast<int>(randombytes_uniform(range.most - range.least + 1));
}

/// Somebody with a plausible result on that board.
SamplePlayer makeSample(Board board) {
    SamplePlayer sample{{.name = "Sample " + makeToken().substr(0, 10), .head = randomIn(kHeads)}};
    if (board == kScoreBoard) {
        sample.player.score = 5 * randomIn({1, 4000});
    } else if (board == kStageBoard) {
        sample.player.stage = randomIn(kStages);
    } else {
        // Any other board is a day number, so the result goes to that day, with a time of 1 to 60
        // minutes.
        sample.daily = DailyResult{board, randomIn({60, 3600})};
    }
    return sample;
}

}  // namespace

// `options_` must be ready before the store, whose clock calls `now`, which reads it. That clock
// keeps `this`, so the service has to stay at one address; the mutex inside `registrations_` rules
// out copying and moving it.
Service::Service(const Options& options)
    : options_(options),
      passwords_(options.cheapPasswordHashes),
      store_(openStore(options.dataFolder, [this] { return now(); })),
      files_(options.filesFolder) {
    tzset();  // Now, rather than on whichever thread first asks for the date.
}

Response Service::handle(const Request& request) {
    struct Route {
        std::string_view method;
        std::string_view path;
        Response (Service::*operation)(const Fields&, const std::string& client);
    };
    static constexpr Route kRoutes[] = {
        {"GET", "/myweb/fcexist.action", &Service::checkName},
        {"POST", "/myweb/fcregister.action", &Service::registerAccount},
        {"POST", "/myweb/fclogin.action", &Service::logIn},
        {"POST", "/myweb/fcuploadstatus.action", &Service::uploadStatus},
        {"POST", "/myweb/fcuploaddaily.action", &Service::uploadDaily},
        {"GET", "/myweb/fcupdatehead.action", &Service::updateHead},
        {"POST", "/myweb/deleteaccount.action", &Service::deleteAccount},
        {"GET", "/myweb/fcgetstatus.action", &Service::progressRanking},
        {"GET", "/myweb/fcgetdailyranking.action", &Service::todaysRanking},
        {"GET", "/myweb/fcgetolddailyranking.action", &Service::pastRanking},
        {"GET", "/myweb/clock.action", &Service::clock},
        {"GET", "/myweb/upload/get.action", &Service::download},
        {"GET", "/myweb/fctestscore.action", &Service::addSampleScores},
        {"GET", "/myweb/fctestguanka.action", &Service::addSampleStages},
        {"GET", "/myweb/fcuploadtest.action", &Service::addSampleDailies},
    };

    // Paths and methods are compared exactly. A path has a single row, so a known path with
    // another method gives 405, HEAD on a GET path included.
    const Route* route = std::ranges::find(kRoutes, request.path, &Route::path);
    if (route == std::end(kRoutes)) return answers::httpError(kNotFound);
    if (route->method != request.method) return answers::httpError(kMethodNotAllowed);
    try {
        return (this->*route->operation)(
            route->method == "POST" ? Fields::fromJson(request.body) : Fields(request.query), request.client);
    } catch (const std::exception& failure) {
        // Nothing of the request is logged: queries and bodies carry tokens and passwords.
        std::fputs(fmt::format("{} failed: {}\n", route->path, failure.what()).c_str(), stderr);
        return answers::httpError(kInternalError);
    }
}

Response Service::checkName(const Fields& query, const std::string&) {
    const auto name = query.decoded("username");
    if (!name || !isValidNewName(*name)) return answers::status(NameStatus::Invalid);
    // The answer reserves nothing. Another client can take the name before this one registers, so
    // `registerAccount` looks again.
    return answers::status(store_.isTaken(*name) ? NameStatus::Taken : NameStatus::Free);
}

Response Service::registerAccount(const Fields& body, const std::string& client) {
    const auto name = body.decoded("name");
    const auto password = body.decoded("pwd");
    const auto head = body.decimal("head", kHeads);
    const auto score = body.number("score", kScores);
    const auto stage = body.number("guanka", kStages);
    if (!name || !isValidNewName(*name) || !password || !isValidPassword(*password) || !head || !score || !stage) {
        return answers::status(Status::Refused);
    }
    // A taken name costs the client none of its registrations, while `allows` counts one as soon
    // as it says yes, and a later refusal does not give it back. The slow hash runs only after
    // these checks.
    if (store_.isTaken(*name)) return answers::status(Status::NameTaken);
    if (!registrations_.allows(client, now())) return answers::status(Status::Refused);

    const auto passwordHash = passwords_.hash(client, *password);
    if (!passwordHash) return answers::status(Status::Refused);
    const Player player{*name, *head, *score, *stage};
    const std::string token = makeToken();
    // Another thread may have registered the same name while this one was hashing, so the
    // insertion has the last word, not the look above.
    if (!store_.addAccount(player, *passwordHash, token)) return answers::status(Status::NameTaken);
    return answers::account(player, token);
}

Response Service::logIn(const Fields& body, const std::string& client) {
    const auto name = body.decoded("name");
    const auto password = body.decoded("pwd");
    if (!name || !password) return answers::status(Status::Refused);
    // Names from before the rules on new names were made still log in.
    if (!isWellFormedName(*name) || !isValidPassword(*password)) return answers::status(Status::Rejected);

    // An unknown name does not return early: it goes through the same check as a known one, and
    // the verdict picks the answer.
    const std::string passwordHash = store_.passwordHashOf(*name).value_or("");
    const auto verdict = passwords_.check(*name, client, *password, passwordHash, now());
    if (verdict == Passwords::Verdict::TryLater) return answers::status(Status::Refused);
    if (verdict == Passwords::Verdict::Wrong) return answers::status(Status::Rejected);

    const std::string token = makeToken();
    // Another request may delete the account while the password is being hashed. Without a player
    // from the store the answer is Rejected, and the new token goes to nobody.
    const auto player = store_.logIn(*name, passwordHash, token);
    return player ? answers::account(*player, token) : answers::status(Status::Rejected);
}

Response Service::uploadStatus(const Fields& body, const std::string&) {
    const auto token = body.text("token");
    const auto score = body.number("score", kScores);
    const auto stage = body.number("guanka", kStages);
    if (!token || !score || !stage) return answers::status(Status::Refused);
    return answers::status(okIfTokenKnown(store_.raiseProgress(*token, *score, *stage)));
}

Response Service::uploadDaily(const Fields& body, const std::string&) {
    return answers::status(recordDaily(body));
}

Response Service::updateHead(const Fields& query, const std::string&) {
    const auto token = query.text("token");
    const auto head = query.decimal("head", kHeads);
    if (!token || !head) return answers::status(Status::Refused);
    return answers::status(okIfTokenKnown(store_.setHead(*token, *head)));
}

Response Service::deleteAccount(const Fields& body, const std::string&) {
    const auto token = body.text("token");
    return answers::status(token ? okIfTokenKnown(store_.deleteAccount(*token)) : Status::Refused);
}

Response Service::progressRanking(const Fields& query, const std::string&) {
    const auto type = query.decimal("type", {0, 1});
    const auto page = readPageRequest(query);
    if (!type || !page) return answers::status(Status::Refused);
    return answers::progressRanking(store_.ranking(*type == 0 ? kStageBoard : kScoreBoard, *page));
}

// The game takes any daily ranking with HTTP status 200 for a success, so these two fail with 400.
Response Service::todaysRanking(const Fields& query, const std::string&) {
    const auto day = today();
    const auto page = readPageRequest(query);
    if (!day || !page) return answers::httpError(kBadRequest);
    // One of the two fields is enough to count as an upload, so a date without its time is
    // reported as Refused instead of being passed over. The ranking is sent either way.
    const bool carriesResult = query.text("dailydate") || query.text("dailytime");
    const Status upload = carriesResult ? recordDaily(query) : Status::Ok;
    // Read after the upload, so a result just recorded for today can already appear. An upload for
    // an earlier day still gets today's list.
    return answers::dailyRanking(store_.ranking(*day, *page), upload);
}

Response Service::pastRanking(const Fields& query, const std::string&) {
    const auto day = dayUpToToday(query.text("dailydate").value_or(""));
    const auto page = readPageRequest(query);
    if (!day || !page) return answers::httpError(kBadRequest);
    return answers::dailyRanking(store_.ranking(*day, *page), Status::Ok);
}

Response Service::clock(const Fields&, const std::string&) {
    return answers::date(localDate(now()));
}

Response Service::download(const Fields& query, const std::string&) {
    const std::string name = query.text("name").value_or("");
    // A name in the daily folder never reaches `files_.download`, even when `dailyPuzzle` finds
    // nothing, so its date check cannot be skipped by falling through.
    auto bytes = name.starts_with(kDailyFolder) ? dailyPuzzle(name) : files_.download(name);
    if (!bytes) return answers::httpError(kNotFound);
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

Response Service::addSampleScores(const Fields& query, const std::string&) {
    return answers::code(addSamples(query.decimal("num", kSampleCounts), kScoreBoard));
}

Response Service::addSampleStages(const Fields& query, const std::string&) {
    return answers::code(addSamples(query.decimal("num", kSampleCounts), kStageBoard));
}

Response Service::addSampleDailies(const Fields& query, const std::string&) {
    return answers::status(addSamples(query.decimal("n", kSampleCounts), today()));
}

Status Service::recordDaily(const Fields& fields) {
    const auto token = fields.text("token");
    const auto day = dayUpToToday(fields.text("dailydate").value_or(""));
    const auto seconds = fields.decimal("dailytime", kSolveSeconds);
    if (!token || !day || !seconds) return Status::Refused;
    return okIfTokenKnown(store_.addDailyResult(*token, {*day, *seconds}));
}

std::optional<std::string> Service::dailyPuzzle(const std::string& name) {
    const std::string date = std::filesystem::path(name).stem();
    const auto day = dayUpToToday(date);
    // The name has to equal the one rebuilt from its own date. Another extension, an extra folder
    // or a subfolder that differs from the date's first four characters finds nothing, and the
    // file lookup gets only the day number.
    if (!day || name != fmt::format("{}{}/{}.txt", kDailyFolder, date.substr(0, 4), date)) return std::nullopt;
    return files_.dailyPuzzle(*day);
}

Status Service::addSamples(std::optional<int> count, std::optional<Board> board) {
    // With test calls off nothing is generated or stored. The callers' range keeps the count
    // between 1 and 1000, which bounds the vector below.
    if (!options_.allowTestCalls || !count || !board) return Status::Refused;
    std::vector<SamplePlayer> samples(*count);
    std::ranges::generate(samples, [&] { return makeSample(*board); });
    store_.addSamples(samples);
    return Status::Ok;
}

std::time_t Service::now() const {
    // Requests run on several threads, so a clock given in the options must bear calls at the same
    // time.
    return options_.clock ? options_.clock() : std::time(nullptr);
}

std::optional<int> Service::today() const {
    return challengeDay(localDate(now()));
}

std::optional<int> Service::dayUpToToday(const std::string& date) const {
    const auto day = challengeDay(date);
    // An empty optional compares below any value. A date without a day number thus passes the
    // comparison but is returned empty, and if today has no number, a real day fails it. With
    // today as 41, day 41 is returned and day 42 is not.
    return day <= today() ? day : std::nullopt;
}

}  // namespace pixtarn::server
