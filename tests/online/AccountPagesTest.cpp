/*
 * Covers the login and registration forms and the player's own page, first through the functions
 * that clean input and judge answers, then through whole pages run against a stub service. Page
 * tests prepare a stored account or an answer, press keys and pictures, and compare the requests
 * and the state left behind. Names are sent and stored as Base64, so "Ada" appears as QWRh.
 */
#include "online/LoginScene.h"
#include "online/MeScene.h"
#include "online/OnlineTest.h"
#include "services/Json.h"
#include "services/ScoreUtility.h"
#include "ui/Elements.h"

namespace pixtarn {
namespace {

constexpr const char* kWelcome = R"({"status":"0","token":"t","name":"QWRh","head":"-1"})";

using AccountPages = StubbedTest;

TEST(LoginForm, InputLosesOuterSpacesAndLineBreaks) {
    // The tab is no space, so it stays and so does the space before it. The line break inside
    // goes, but the space after it remains.
    EXPECT_EQ(cleanInput("  Ada\r\n L. \t "), "Ada L. \t");
    EXPECT_EQ(cleanInput("   "), "");
}

TEST(LoginForm, AnswersThatGiveNoAccount) {
    // A status depends on the form: 1 means a wrong password only for login and 2 a taken name
    // only for registration; swapped, they are plain failures. An unknown status, a missing token,
    // a numeric head or a score sent as text each spoil an otherwise complete answer.
    const struct {
        const char* body;
        LoginSceneType form;
        std::string_view complaint;
    } cases[] = {
        {R"({"status":"1"})", LoginSceneTypeLogin, "REGISTER_SCENE_USERNAME_PWD_WRONG"},
        {R"({"status":"1"})", LoginSceneTypeRegister, kFailure},
        {R"({"status":"2"})", LoginSceneTypeRegister, "REGISTER_SCENE_USERNAME_EXIST"},
        {R"({"status":"2"})", LoginSceneTypeLogin, kFailure},
        {R"({"status":"3","token":"t","name":"QWRh","head":"1"})", LoginSceneTypeLogin, kFailure},
        {R"({"status":"0","name":"QWRh","head":"1"})", LoginSceneTypeLogin, kFailure},
        {R"({"status":"0","token":"t","name":"QWRh","head":1})", LoginSceneTypeLogin, kFailure},
        {R"({"status":"0","token":"t","name":"QWRh","head":"1","score":"9"})", LoginSceneTypeLogin, kFailure},
    };
    for (const auto& [body, form, complaint] : cases) {
        const LoginAnswer answer = readLoginAnswer(Json::parse(body), form);
        EXPECT_FALSE(answer.account) << body;
        EXPECT_EQ(answer.complaint, complaint) << body;
    }
}

TEST(LoginForm, EveryComplaintStaysOnTheOneStatusLineOfANarrowWindow) {
    const std::string_view complaints[] = {kFailure, "REGISTER_SCENE_USERNAME_PWD_WRONG",
                                           "REGISTER_SCENE_USERNAME_EXIST", "REGISTER_SCENE_INVALID_TEXT"};
    for (const char* locale : {"en", "de", "fr", "fi", "ru", "pl"}) {
        Driver game({.window = {540, 1280}, .locale = locale});
        game.prepareServices();
        game.show(LoginScene::createScene(LoginSceneTypeRegister));
        LoginScene& form = *game.find<LoginScene>();
        for (const std::string_view key : complaints) {
            const std::string text = getLocalString(key);
            form.showToast(text);
            game.frame();
            const Label& line = *game.findText(text);
            // A wrapped text would be taller than its natural single line; the width check catches
            // one that runs over the edge instead.
            EXPECT_EQ(line.textSize().height, naturalTextSize(text, line.fontSize()).height) << locale << " " << key;
            EXPECT_LE(naturalTextSize(text, line.fontSize()).width, line.width()) << locale << " " << key;
        }
    }
}

TEST_F(AccountPages, AFormIsSentOnceAndOnlyWhenComplete) {
    ScoreUtility::getInstance()->setScore(35);
    service.stall("fcregister");
    open(LoginScene::createScene(LoginSceneTypeRegister));
    // Typing adds to what the fields hold: "  " and "Ada" are cleaned to "Ada", "pw" and " " to
    // "pw". The three presses thus meet a blank name, a complete form and a busy one.
    fillIn("  ", "pw");
    game->tapKey(kRegister);
    fillIn("Ada", " ");
    game->tapKey(kRegister);
    game->tapKey(kRegister);
    EXPECT_THAT(game->takeSounds(), ElementsAre("invalid", "btn", "invalid"));

    // Makes the name Adam, whose Base64 begins with the QWRhbQ that is searched for below.
    fillIn("m", "");
    awaitRequests(1, "fcregister");
    service.release("fcregister");
    load();
    ASSERT_THAT(service.requests("fcregister"), SizeIs(1));
    EXPECT_EQ(service.requests("fcregister")[0].body,
              R"({"name":"QWRh","pwd":"cHc=","head":"-1","guanka":0,"score":35})");
    EXPECT_THAT(service.requests("username=QWRhbQ"), IsEmpty()) << "No name check while busy";
}

TEST_F(AccountPages, OnlyTheRegistrationFormChecksTheName) {
    service.answer("fcexist", {R"({"status":"2"})"});
    open(LoginScene::createScene(LoginSceneTypeRegister));
    fillIn("Ada", "pw");
    load();
    EXPECT_TRUE(game->shows("REGISTER_SCENE_INVALID_TEXT"));

    game->tapKey(kLogIn);
    submit(kLogIn, "Bo", "pw");
    EXPECT_THAT(service.requests("fcexist"), SizeIs(1));
    // Bodies are compared as text, so the space after the comma counts.
    EXPECT_EQ(service.requests("fclogin").at(0).body, R"({"name":"Qm8=", "pwd":"cHc="})");
}

TEST_F(AccountPages, ARegistrationLeavesOnceWhateverIsPressedInItsLastMoment) {
    service.answer("fcregister", {kWelcome});
    // These presses fall between the arrival of the answer and the form's own departure. Leaving
    // twice would close the player's page too and give a depth of 1.
    const std::function<void()> presses[] = {[&] { game->pressBack(); }, [&] { game->tapKey(kLogIn); }};
    open(MeScene::createScene());
    for (const auto& press : presses) {
        open(LoginScene::createScene(LoginSceneTypeRegister));
        fillIn("Ada", "pw");
        game->tapKey(kRegister);
        game->waitForNetwork();
        press();
        game->advance(2s);
        EXPECT_EQ(depth(), 2);
        EXPECT_TRUE(game->showsText("Ada"));
    }
}

TEST_F(AccountPages, OnlyAnotherHeadIsSent) {
    Account{{"a&b=\"c", "QWRh"}, "4"}.save();
    open(MeScene::createScene());
    // The first tap opens the choice and Back closes it. The next two open it and pick the head in
    // use, and the last two open it and pick another, so one request is due.
    game->tapImage("p4.png");
    game->pressBack();
    game->tapImage("p4.png");
    game->tapImage("p4.png");
    game->tapImage("p4.png");
    game->tapImage("p0.png");
    load();

    EXPECT_EQ(KbUserDefault::readString(setting::kHeadIndex), "0") << "whatever the service answers";
    ASSERT_THAT(service.requests(), SizeIs(1));
    EXPECT_THAT(service.requests()[0].target, HasSubstr("fcupdatehead.action?head=0&token=a%26b%3D%22c&t="));
}

TEST_F(AccountPages, DeletingWaitsASecondInWhichThePlayerCanStillLeave) {
    Account{{"a\"b\\", "QWRh"}, "4"}.save();
    // In the first round the player leaves 0.8 seconds after confirming and nothing is sent. In
    // the second the request goes out, but with no answer set the deletion fails and the login
    // stays.
    for (const bool leaves : {true, false}) {
        open(MeScene::createScene());
        game->tapKey("delete_account");
        game->tapKey("OK");
        game->advance(800ms);
        if (leaves) game->pressBack();
        game->advance(1s);
        load();
        EXPECT_TRUE(isLoggedIn());
    }
    ASSERT_THAT(service.requests(), SizeIs(1));
    EXPECT_EQ(service.requests()[0].body, R"({"token":"a\"b\\"})");
}

TEST_F(AccountPages, OddStoredValuesAreShownSafely) {
    // Text that isn't Base64 is shown as it stands. The second name decodes to a byte that is
    // invalid in UTF-8 between A and B, hence U+FFFD. Head 12 falls back to the default picture.
    for (const auto& [stored, shown] : {std::pair("not Base64!", "not Base64!"), std::pair("Qf9C", "A\uFFFDB")}) {
        Account{{"token", stored}, "12"}.save();
        open(MeScene::createScene());
        EXPECT_TRUE(game->showsText(shown));
        EXPECT_TRUE(game->showsImage("default-head.png"));
    }
    EXPECT_THAT(game->complaints(), IsEmpty());
}

}  // namespace
}  // namespace pixtarn
