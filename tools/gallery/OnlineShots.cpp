/*
 * Stages the pages that talk to the service: account, login and register forms, rankings, daily
 * puzzle and archive. Every shot runs through visit, which sets up a Visit with a stub service and
 * default answers and hands it to the stage. A stage changes those answers before the request they
 * are meant for, then opens a page or acts on it. Whether it calls load afterwards decides if the
 * picture shows the wait or the outcome. addFetchStates and addForm derive the usual variants of a
 * page from one description.
 */
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "Shots.h"
#include "online/DailyPuzzleScene.h"
#include "online/DailyRankingScene.h"
#include "online/LoginScene.h"
#include "online/MeScene.h"
#include "online/OldChallengeScene.h"
#include "online/RankingScene.h"
#include "platform/io/Base64.h"
#include "platform/io/HttpClient.h"
#include "support/StubService.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

// The one date that everything here agrees on: the stub clock reports it, the rankings are opened
// for it, and the won days of the archive lie before it in the same month.
constexpr const char* kToday = "20240927";
/// As long and as wide as the service allows.
const std::string kLongestName(32, 'W');
/// 32 full-width letters, too wide for a row even in the smallest font.
const std::string kWidestName = [] {
    std::string name;
    // Each of these letters takes three bytes in UTF-8, so the name has 32 letters but 96 bytes.
    for (int count = 0; count < 32; ++count) name += "\uFF37";
    return name;
}();
// Copies the two names above, so it has to stay below them: objects at namespace scope are
// initialized in the order of their definition.
const std::string kNames[] = {
    "Marguerite", "ちひろ", "Bo", kLongestName, "Søren Åkesson", "Наталья", "the quiet one in the corner", kWidestName};

/// The first of the built daily puzzles of a kind.
std::string dailyText(std::string_view kind) {
    // Read anew at each call, and called only while a stage runs, so a missing pool fails that
    // shot and not the start of the program. A file that cannot be opened yields no lines and ends
    // in the same exception as a kind that is not found.
    std::ifstream pool(PIXTARN_SERVICE_FILE_DIR "/dailies.txt");
    for (std::string line; std::getline(pool, line);) {
        if (line.starts_with(kind)) return line;
    }
    throw std::runtime_error("no daily puzzle of the kind " + std::string(kind));
}

/// A first page with the own row, of rows that `row` writes from a 0-based rank and a name in Base64.
std::string rankingPage(std::string (*row)(int, const std::string&)) {
    std::string rows;
    for (int rank = 0; rank < 20; ++rank) {
        // The eight names repeat over the 20 rows, so ranks 0, 8 and 16 are all Marguerite. The
        // comma goes before each row but the first, as JSON allows none at the end.
        rows += (rank == 0 ? "" : ",") + row(rank, base64Encode(kNames[rank % std::size(kNames)]));
    }
    // The own row has rank 1203, far outside the 20 rows listed, and hasmore announces a further
    // page, which the shots that pull the next page count on.
    return fmt::format(R"({{"status":"0","hasmore":"1","ranking":{},"data":[{}]}})", row(1203, base64Encode("Ada")),
                       rows);
}

std::string scoreRow(int rank, const std::string& name) {
    // The rank is shown from 1, and head runs from -1 to 11 and starts over. Dividing by the rank
    // keeps the scores falling: 248000, 124000, 82666 and so on.
    return fmt::format(R"({{"name":"{}","rank":"{}","head":{},"level":"{}"}})", name, rank + 1, rank % 13 - 1,
                       248'000 / (rank + 1));
}

std::string dailyRow(int rank, const std::string& name) {
    // The inner quotes belong to the text, so a row is one JSON string and not an object. Base64
    // has no colon, so the name cannot be mistaken for a separator. The last number grows with the
    // rank: 312, 359, 406.
    return fmt::format(R"("{}:{}:{}")", rank, name, 312 + rank * 47);
}

/// The driver with a service that has an answer to everything, until a shot says otherwise.
struct Visit {
    explicit Visit(Driver& shotDriver) : driver(shotDriver) {
        // The service is a member and therefore exists before this body runs, so its address is
        // known here. The override has to be in place before a page sends its first request.
        HttpClient::setServiceOverride(service.url());
        service.answer("clock", {fmt::format(R"({{"data":"{}"}})", kToday)});
        service.answer("upload/get", {dailyText("black")});
        service.answer("fcgetstatus", {rankingPage(scoreRow)});
        service.answer("dailyranking", {rankingPage(dailyRow)});
    }

    // Lets a request start, waits for its answer, then gives the page time to take the answer in
    // and finish its fades. Not for use while the service is stalled, as the answer would not
    // come.
    void load() {
        driver.advance(500ms);
        driver.waitForNetwork();
        driver.advance(500ms);
    }

    void open(Ref<Scene> page) {
        driver.show(std::move(page));
        load();
    }

    void fillIn(std::string_view name) {
        // Puts the same text into every field on the screen, tapping each one first so that the
        // typing goes to it.
        for (const TextInputLayer* field : driver.findAll<TextInputLayer>()) {
            driver.tap(*field);
            driver.type(name);
        }
    }

    void openAccount(const std::string& name = "Ada") {
        // Saved before the page is created. Without a saved account the same page shows a guest,
        // as in the account-guest shot.
        Account{{"token", base64Encode(name)}, "4", 12'480}.save();
        open(MeScene::createScene());
    }

    Driver& driver;
    StubService service;
};

Shot visit(std::string name, std::function<void(Visit&)> stage) {
    return {std::move(name), [stage = std::move(stage)](Driver& driver) {
                // The visit, and with it the stub service, lasts only as long as the stage.
                Visit visit(driver);
                stage(visit);
            }};
}

using Page = Ref<Scene> (*)();

Ref<Scene> scoreRanking() {
    return RankingScene::createScene(RankingPageTypeScore);
}

Ref<Scene> todaysRanking() {
    return DailyRankingScene::createScene(kToday, true);
}

/// A page whose requests all get this answer.
Shot answered(std::string name, Page page, StubAnswer answer) {
    return visit(std::move(name), [page, answer = std::move(answer)](Visit& v) {
        // Set after the constructor of Visit has run, so it takes over from the answers prepared
        // there.
        v.service.answer("", answer);
        v.open(page());
    });
}

/// A page as it loads, when it has loaded, and when it has failed to.
void addFetchStates(std::vector<Shot>& shots, const std::string& name, Page page) {
    // Adds three shots, for instance daily, daily-error and daily-wait.
    shots.push_back(visit(name, [page](Visit& v) { v.open(page()); }));
    shots.push_back(answered(name + "-error", page, {.status = 500}));
    shots.push_back(visit(name + "-wait", [page](Visit& v) {
        v.service.stall("");
        // Shows the page without open, which would go on to wait for an answer that is being held
        // back.
        v.driver.show(page());
    }));
}

void addForm(std::vector<Shot>& shots, const std::string& name, LoginSceneType type, const char* buttonKey,
             const char* refusal) {
    shots.push_back(visit(name, [=](Visit& v) { v.open(LoginScene::createScene(type)); }));
    // Ends with the tap on the button and does not load, so each caller can choose between the
    // waiting form and the answered one.
    const auto send = [=](Visit& v) {
        v.open(LoginScene::createScene(type));
        v.fillIn("Marguerite");
        v.driver.tapKey(buttonKey);
    };
    shots.push_back(visit(name + "-wait", [=](Visit& v) {
        // Stalls before the form is opened, which relies on the form sending nothing until its
        // button is tapped.
        v.service.stall("");
        send(v);
    }));
    shots.push_back(visit(name + "-refused", [=](Visit& v) {
        v.service.answer("", {refusal});
        send(v);
        v.load();
    }));
    shots.push_back(visit(name + "-error", [=](Visit& v) {
        // Sets no answer of its own, so the request of the form meets a service that knows only
        // the four answers prepared by Visit.
        send(v);
        v.load();
    }));
}

// Stops right after the confirmation: the wait shot takes the page as it is, and the error shot
// lets the request finish.
void confirmDeletion(Visit& v) {
    v.openAccount();
    v.driver.tapKey("delete_account");
    v.driver.tapKey("OK");
}

void pullNextPage(Visit& v) {
    // Scrolls to trigger the request for more rows and runs a single frame, so the answer is not
    // awaited. The answer to that request has to be set before this call.
    v.driver.wheel(visibleSize().center(), -100);
    v.driver.frame();
}

void openArchive(Visit& v) {
    // The won days are recorded before the page is created, so that it can mark them from the
    // start.
    for (const char* date : {"20240902", "20240903", "20240914", "20240926"}) MonthPassFile::markWon(date);
    v.open(OldChallengeScene::createScene());
    // The 18th is not among the won days.
    v.driver.tapText("18");
}

std::vector<Shot> accountShots() {
    std::vector<Shot> shots{
        visit("account-guest", [](Visit& v) { v.open(MeScene::createScene()); }),
        visit("account", [](Visit& v) { v.openAccount(); }),
        visit("account-long-name", [](Visit& v) { v.openAccount(kLongestName); }),
        visit("account-delete-question",
              [](Visit& v) {
                  v.openAccount();
                  v.driver.tapKey("delete_account");
              }),
        visit("account-delete-wait", confirmDeletion),
        visit("account-delete-error",
              [](Visit& v) {
                  confirmDeletion(v);
                  v.driver.advance(1s);
                  v.load();
              }),
        visit("account-heads",
              [](Visit& v) {
                  v.openAccount();
                  v.driver.tapImage("p4.png");
              }),
    };
    addForm(shots, "form-login", LoginSceneTypeLogin, "LOGIN_SCENE_TITLE", R"({"status":"1"})");
    addForm(shots, "form-register", LoginSceneTypeRegister, "LOGIN_SCENE_BTN_REGISTER", R"({"status":"2"})");
    return shots;
}

std::vector<Shot> rankingShots() {
    // A success without rows, without an own row and without hasmore.
    const StubAnswer nobody{R"({"status":"0","data":[]})"};
    std::vector<Shot> shots{
        answered("ranking-score-empty", scoreRanking, nobody),
        answered("ranking-today-empty", todaysRanking, nobody),
        visit("ranking-stage-more-wait",
              [](Visit& v) {
                  v.open(RankingScene::createScene(RankingPageTypeLevel));
                  // Stalls only after open has loaded the first page, so just the request for more
                  // rows hangs and the rows above stay visible.
                  v.service.stall("");
                  pullNextPage(v);
              }),
        visit("ranking-past-more-error",
              [](Visit& v) {
                  v.open(DailyRankingScene::createScene(kToday, false));
                  v.service.answer("", {.status = 500});
                  pullNextPage(v);
                  v.load();
              }),
        visit("ranking-today-menu",
              [](Visit& v) {
                  v.open(todaysRanking());
                  v.driver.tapImage("menu-btn.png");
              }),
    };
    addFetchStates(shots, "ranking-score", scoreRanking);
    addFetchStates(shots, "ranking-today", todaysRanking);
    return shots;
}

std::vector<Shot> dailyShots() {
    const auto withText = [](std::string name, std::string (*text)()) {
        return visit(std::move(name), [text](Visit& v) {
            // Replaces the black puzzle that Visit prepared, before the page asks for it.
            v.service.answer("upload/get", {text()});
            v.open(DailyPuzzleScene::createScene());
        });
    };
    std::vector<Shot> shots{
        withText("daily-colour", [] { return dailyText("color"); }),
        withText("daily-unreadable", [] { return std::string("?"); }),
        visit("daily-guest-question",
              [](Visit& v) {
                  v.open(DailyPuzzleScene::createScene());
                  v.driver.tapKey("DAILY_KUBREL_DIALOG_BTN_PLAY");
              }),
        visit("archive-won-days", openArchive),
        visit("archive-day-wait",
              [](Visit& v) {
                  openArchive(v);
                  v.service.stall("");
                  v.driver.tapKey("PLAY");
              }),
    };
    addFetchStates(shots, "daily", DailyPuzzleScene::createScene);
    addFetchStates(shots, "archive", OldChallengeScene::createScene);
    return shots;
}

// The three lists share one prefix, so a name must be unique across all of them and not just
// within its own list. They stand last because building them uses constants defined above.
const ShotArea kAccountShots("online", accountShots());
const ShotArea kRankingShots("online", rankingShots());
const ShotArea kDailyShots("online", dailyShots());

}  // namespace
}  // namespace pixtarn
