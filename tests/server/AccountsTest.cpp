/*
 * Runs a server per test and drives accounts through its HTTP actions: registering, logging in,
 * uploading results, deleting. Answers are compared as whole texts or by single fields, and
 * everyRanking() serves as a snapshot to show that a refused or undone request left no trace. Time
 * is the fixture's variable now, which the tests move by hand, and restart() shows what has
 * reached the database.
 */
#include "server/Database.h"
#include "server/ServerFixture.h"

namespace pixtarn::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Accounts = ServerFixture;

// The exact answer to a registration or login. QW5u is "Ann" in Base64; token and head are JSON
// strings while score and guanka are numbers, and the comparison covers that too.
std::string annsAccount(const std::string& token, int head, int score, int stage) {
    return fmt::format(R"({{"status":"0","token":"{}","name":"QW5u","head":"{}","score":{},"guanka":{}}})", token, head,
                       score, stage);
}

// Base64 can hold "+", "/" and "=", which mean something else in a query, so the encoded name is
// percent-encoded as well.
std::string checkName(const ServiceClient& client, const std::string& name) {
    return client.get("fcexist.action?username=" + httplib::detail::encode_query_param(encodeBase64(name)) + "&t=x");
}

// The recursion ends only at 0, so times must not be negative.
std::string repeat(const std::string& text, int times) {
    return times == 0 ? "" : text + repeat(text, times - 1);
}

TEST_F(Accounts, TwoDevicesShareAnAccountAndTheStaleOneErasesNothing) {
    const std::string registered = signUp("Ann", 120, 7);
    const std::string phone = tokenOf(registered);
    EXPECT_THAT(phone, MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(registered, annsAccount(phone, -1, 120, 7));
    const std::string tablet = tokenOf(logIn("Ann"));
    EXPECT_NE(tablet, phone);

    EXPECT_EQ(uploadStatus(phone, 500, 8), kOk);
    // The tablet has not heard of the 500 and sends 130. Score and stage each keep their own
    // maximum, which leaves 500 from the phone and 9 from the tablet.
    EXPECT_EQ(uploadStatus(tablet, 130, 9), kOk);
    restart();
    EXPECT_EQ(get("fcupdatehead.action?head=11&token=" + phone + "&t=x"), kOk);

    const std::string answer = logIn("Ann");
    EXPECT_EQ(answer, annsAccount(tokenOf(answer), 11, 500, 9));
}

TEST_F(Accounts, NameCheckAndRegistrationAgreeOnNames) {
    join("Ann");
    join("alice");
    // Order matters: a row that registers a name makes later look-alikes taken, as "Zoë" does for
    // its decomposed capitals. Five rows register, on top of the two names above, and
    // OneAddressRegistersTenAccountsAndThenOneEverySixMinutes sets ten as the most for one address
    // at one moment. Names are measured in characters: 32 times a three-byte character passes, 33
    // letters do not.
    const struct {
        std::string name;
        // 0 for free, 1 for taken, 2 for a name that is not allowed.
        std::string check;
        // 0 for registered, 2 for taken, 3 for not allowed, so the numbers differ from those of
        // the check.
        std::string registration;
    } cases[] = {
        {"Ann", "1", "2"},
        {"'); DROP TABLE accounts; --", "0", "0"},
        {"~~~???", "0", "0"},  // Its Base64 holds "+" and "/".
        {repeat("谜", 32), "0", "0"},
        {"Ann Lee", "0", "0"},
        {"Zoë", "0", "0"},
        {repeat("a", 33), "2", "3"},
        {"", "2", "3"},
        {"tab\there", "2", "3"},
        {std::string("Ann\0x", 5), "2", "3"},
        {"next\xC2\x85line", "2", "3"},
        {"cut\xE8\xB0", "2", "3"},
        {"overlong\xC0\xAF", "2", "3"},
        {"surrogate\xED\xA0\x80", "2", "3"},
        // Names that could pass for another player's.
        {"Alice", "1", "2"},
        {"ＡＬＩＣＥ", "1", "2"},         // Full-width.
        {"ZOE\u0308", "1", "2"},          // Zoë with the diaeresis apart.
        {"ali\u200Bce", "2", "3"},        // A zero-width space.
        {"alice\u200D", "2", "3"},        // A zero-width joiner.
        {"\u202Eecila", "2", "3"},        // A right-to-left override: it shows as "alice".
        {"\u2067alice\u2069", "2", "3"},  // A direction isolate.
        {"\uFEFFalice", "2", "3"},        // A byte-order mark.
        {" alice", "2", "3"},
        {"alice ", "2", "3"},
        {"\u3000alice", "2", "3"},   // An ideographic space.
        {"al\u2028ice", "2", "3"},   // A line separator.
        {"al\u2029ice", "2", "3"},   // A paragraph separator.
        {"\u200B\u2060", "2", "3"},  // Nothing but invisible characters.
        {"\u3164\u3164", "2", "3"},  // Fillers: letters that draw nothing.
        {" ", "2", "3"},
        {"\uE000alice", "2", "3"},      // Private use.
        {"alice\U000F0001", "2", "3"},  // Private use beyond the first plane.
        {"\u0378alice", "2", "3"},      // Not assigned.
        {"alice\uFFFF", "2", "3"},      // A noncharacter.
    };
    for (const auto& [name, check, registration] : cases) {
        SCOPED_TRACE(name);
        // The check must come first, since a registration that succeeds would turn its 0 into a 1.
        EXPECT_EQ(Fields::fromJson(checkName(*this, name)).text("status"), check);
        EXPECT_EQ(Fields::fromJson(signUp(name)).text("status"), registration);
    }
    EXPECT_EQ(get("fcexist.action?username=*"), R"({"status":"2"})");
    EXPECT_EQ(logIn("ALICE"), kRejected) << "a login takes the name as it was registered";
    EXPECT_THAT(scores(), HasSubstr(encodeBase64("Zoë"))) << "the name shows as it was typed";
}

TEST_F(Accounts, PasswordsAreOneTo128BytesOfAnyValue) {
    EXPECT_EQ(signUp("Ann", 0, 0, ""), kRefused);
    EXPECT_EQ(signUp("Ann", 0, 0, std::string(129, 'x')), kRefused);
    // 128 bytes, the longest allowed. The wrong password below differs in the last byte alone, so
    // the login would succeed if the password were cut short or ended at its first zero byte.
    const std::string password = std::string(127, '\0') + "x";
    EXPECT_EQ(scoreOf(signUp("Ann", 5, 0, password)), 5);
    EXPECT_EQ(logIn("Ann", std::string(127, '\0') + "y"), kRejected);
    EXPECT_EQ(scoreOf(logIn("Ann", password)), 5);
}

// Wrong credentials are answered with kRejected, while a resting name gets kRefused even for the
// right password. A name that nobody has must go through the same answers, or the difference would
// tell which names exist.
TEST_F(Accounts, GuessingIsSlowedAlikeForKnownAndUnknownNames) {
    join("Ann", 5);
    join("Bob", 6);
    for (const char* name : {"Ann", "Nobody"}) {
        for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(logIn(name, "guess"), kRejected);
        EXPECT_EQ(logIn(name), kRefused);
    }
    EXPECT_EQ(scoreOf(logIn("Bob")), 6);

    now += 2;
    EXPECT_EQ(logIn("Ann", "guess"), kRejected);
    // The sixth failure, two seconds earlier, began a rest that outlasts these two seconds but is
    // over after four. The refused try in between does not prolong it.
    now += 2;
    EXPECT_EQ(logIn("Ann"), kRefused) << "the second rest is longer";
    now += 2;
    EXPECT_EQ(scoreOf(logIn("Ann")), 5);
    EXPECT_EQ(logIn("Ann", "typo"), kRejected);
    EXPECT_EQ(scoreOf(logIn("Ann")), 5) << "a success starts the count afresh";
}

TEST_F(Accounts, ATokenLastsUntilUnusedFor90DaysAndOnlyTheTenNewestDo) {
    const std::string phone = join("Ann");
    // Exactly 90 days are still within the limit, and this upload starts the phone's count again.
    now += 90 * kDay;
    EXPECT_EQ(uploadStatus(phone, 10, 0), kOk);
    const std::string tablet = tokenOf(logIn("Ann"));
    now += 60 * kDay;
    EXPECT_THAT(scores("p=0&n=20&token=" + tablet), HasSubstr(R"("ranking")")) << "an own row is a use too";
    restart();
    // The phone was last used 90 days and one second ago, the tablet 30 days and one second ago,
    // through the ranking. That use must have been stored, since the server has restarted since.
    now += 30 * kDay + 1;
    EXPECT_EQ(uploadStatus(phone, 20, 0), kRejected);
    EXPECT_EQ(uploadStatus(tablet, 20, 0), kOk);

    std::vector<std::string> devices;
    // Newest goes by login and not by use: the tablet uploaded a moment ago and still drops out
    // once ten later tokens exist.
    for (int login = 0; login < 10; ++login) devices.push_back(tokenOf(logIn("Ann")));
    EXPECT_EQ(uploadStatus(tablet, 30, 0), kRejected) << "the eleventh newest";
    for (const std::string& device : devices) EXPECT_EQ(uploadStatus(device, 30, 0), kOk);
    EXPECT_EQ(scoreOf(logIn("Ann")), 30);
}

TEST_F(Accounts, ADatabaseOfTheFirstVersionIsUpgradedInPlace) {
    // The server has to let go of its database before the file is replaced; restart() then opens
    // the old one and upgrades it.
    server.reset();
    std::filesystem::copy_file(PIXTARN_FIRST_VERSION_DATABASE, folder / "data/service.db",
                               std::filesystem::copy_options::overwrite_existing);
    restart();

    // These names clash with each other or break today's rules, yet their owners must still get in
    // with the exact spelling they registered.
    const struct {
        std::string name;
        std::string password;
        int score;
    } accounts[] = {
        {"alice", "pw alice", 100},     {"Alice", "pw Alice", 200}, {" carol", "pw carol", 300},
        {"dave\u200B", "pw dave", 400}, {"Ｅｖｅ", "pw eve", 500},
    };
    for (const auto& [name, password, score] : accounts) EXPECT_EQ(scoreOf(logIn(name, password)), score) << name;
    const std::string alicesOldToken = "63008df15cbd16107a083df4dc177286f956d584480abc9291b2ae08926543cb";
    EXPECT_EQ(uploadStatus(alicesOldToken, 150, 10), kOk);

    // The upgrade must also give old accounts the form used to compare names, or look-alikes of
    // them could be registered now.
    for (const char* name : {"ALICE", "dave", "eve"}) {
        EXPECT_EQ(checkName(*this, name), R"({"status":"1"})") << name;
        EXPECT_EQ(signUp(name), R"({"status":"2"})") << name;
    }
    EXPECT_EQ(checkName(*this, " carol"), R"({"status":"2"})");
    EXPECT_EQ(scoreOf(signUp("Bob", 7)), 7);
    // A second start must accept the upgraded database as it is and keep what was written since.
    restart();
    EXPECT_EQ(scoreOf(logIn("alice", "pw alice")), 150);
    EXPECT_EQ(signUp("BOB"), R"({"status":"2"})");
}

TEST_F(Accounts, TheDatabaseHoldsNoSecretInTheClear) {
    // The fixture hashes cheaply to save time; the real parameters take effect with the restart.
    options.cheapPasswordHashes = false;
    restart();
    const std::string token = join("Ann");
    // Stopping the server first closes the database, so that the file is read at rest.
    server.reset();

    const std::string stored = readFile(folder / "data/service.db");
    EXPECT_THAT(stored, HasSubstr("$argon2id$v=19$m=65536,"));
    // Clients send the password in Base64, so that form would give it away just as well.
    for (const std::string& secret : {token, std::string("open sesame"), encodeBase64("open sesame")}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
    using std::filesystem::perms;
    EXPECT_EQ(status(folder / "data/service.db").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Accounts, DeletionRemovesResultsAndEveryToken) {
    join("Bob", 10, 1);
    // Taken before Ann exists: after her deletion the rankings must match this text exactly.
    const std::string withoutAnn = everyRanking();
    const std::string phone = join("Ann", 20, 2);
    const std::string tablet = tokenOf(logIn("Ann"));
    uploadDaily(phone, "20240301", 75);

    EXPECT_EQ(post("deleteaccount.action?t=x", R"({"token":")" + phone + R"("})"), kOk);
    EXPECT_EQ(everyRanking(), withoutAnn);
    EXPECT_EQ(logIn("Ann"), kRejected);
    restart();
    EXPECT_EQ(everyRanking(), withoutAnn);

    // With a new Ann in place, the old tablet's token must not lead to her account, which the
    // requests below try one by one.
    EXPECT_EQ(scoreOf(signUp("Ann")), 0) << "the name is free again";
    const std::string before = everyRanking();
    EXPECT_EQ(uploadStatus(tablet, 99, 9), kRejected);
    EXPECT_EQ(uploadDaily(tablet, "20240301", 9), kRejected);
    EXPECT_EQ(get("fcupdatehead.action?head=3&token=" + tablet), kRejected);
    EXPECT_EQ(post("deleteaccount.action", R"({"token":")" + tablet + R"("})"), kRejected);
    EXPECT_EQ(dailies("p=0&n=20&dailydate=20240301&dailytime=9&token=" + tablet),
              R"({"status":"1","hasmore":"0","data":[]})");
    EXPECT_EQ(everyRanking(), before);
}

TEST_F(Accounts, BadRequestsAreRefusedAndChangeNothing) {
    const std::string token = join("Ann", 20, 2);
    const std::string before = everyRanking();
    const std::string start = R"({"token":")" + token + R"(",)";

    // Each body has one thing wrong, next to a valid token where it can. 4294967326 is 2^32 + 30
    // and would pass as 30 if it were cut to 32 bits; the row of brackets would nest 4000 levels
    // deep.
    for (const std::string& body : {
             std::string(),
             std::string(4000, '['),
             std::string(R"("text")"),
             start + R"("guanka":3,"score":30)",
             start + R"("guanka":3,"score":30} and more)",
             start + R"("guanka":3,"score":30})" + '\0',
             start + R"("guanka":3})",
             start + R"("guanka":3,"score":"30"})",
             start + R"("guanka":3,"score":30.5})",
             start + R"("guanka":3,"score":{"score":30}})",
             start + R"("guanka":3,"score":-1})",
             start + R"("guanka":3,"score":100000001})",
             start + R"("guanka":3,"score":4294967326})",
             start + R"("guanka":3600,"score":30})",
             std::string(R"({"token":7,"guanka":3,"score":30})"),
         }) {
        EXPECT_EQ(post("fcuploadstatus.action", body), kRefused) << body;
    }
    for (const char* body : {
             R"({"name":"Qm9i!","pwd":"eA==","head":"1","guanka":0,"score":0})",
             R"({"name":"Qm9i","pwd":"eA=","head":"1","guanka":0,"score":0})",
             R"({"name":"Qm9i","pwd":"eA==","head":"12","guanka":0,"score":0})",
             R"({"name":"Qm9i","pwd":"eA==","head":"1","guanka":-1,"score":0})",
         }) {
        EXPECT_EQ(post("fcregister.action", body), kRefused) << body;
    }
    // Today is 2024-03-01 and the first daily puzzle is that of 2020-06-01, so the first two dates
    // lie one day outside. 2023 had no 29 February, and the others do not have eight digits.
    for (const char* date : {"20240302", "20200531", "20230229", "020240301", "2024-3-1"}) {
        EXPECT_EQ(uploadDaily(token, date, 60), kRefused) << date;
    }
    // A time must lie between 1 second and the 86400 of a whole day.
    for (int seconds : {-5, 0, 86401}) EXPECT_EQ(uploadDaily(token, "20240301", seconds), kRefused) << seconds;
    EXPECT_EQ(get("fcupdatehead.action?head=-2&token=" + token), kRefused);
    EXPECT_EQ(post("fclogin.action", R"({"name":"QW5u"})"), kRefused);
    EXPECT_EQ(get("deleteaccount.action?token=" + token), "HTTP 405");
    EXPECT_EQ(get("other.action"), "HTTP 404");
    EXPECT_EQ(everyRanking(), before);
}

TEST_F(Accounts, AWriteThatFailsHalfWayIsReportedAndUndone) {
    const std::string token = join("Ann", 20, 2);
    const std::string before = everyRanking();
    // The trigger lets the score of 30 through and stops the stage of 3, so one upload is partly
    // acceptable. The temporary Database closes at the end of the statement and leaves the file to
    // the server.
    Database(folder / "data/service.db")
        .runScript(
            "CREATE TRIGGER full BEFORE INSERT ON results WHEN NEW.value = 3 BEGIN SELECT RAISE(ABORT, 'full'); END");
    ASSERT_EQ(everyRanking(), before);

    testing::internal::CaptureStderr();
    EXPECT_EQ(uploadStatus(token, 30, 3), "HTTP 500");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "/myweb/fcuploadstatus.action failed: full\n");
    EXPECT_EQ(everyRanking(), before);
    // A stage of 4 passes the trigger, which shows that the failed transaction was closed and the
    // database still takes writes.
    EXPECT_EQ(uploadStatus(token, 30, 4), kOk);
}

}  // namespace
}  // namespace pixtarn::server
