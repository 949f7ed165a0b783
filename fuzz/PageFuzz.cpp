// Opens the pages that show the web service's answers, against a service that answers anything.
//
// An input is a byte that picks the page, a line that is the clock's answer, and then the answer to all else.

#include "Fuzzing.h"
#include "library/packs/MorePuzzleListScene.h"
#include "online/DailyPuzzleScene.h"
#include "online/DailyRankingScene.h"
#include "online/LoginScene.h"
#include "online/MeScene.h"
#include "online/OldChallengeScene.h"
#include "online/RankingScene.h"
#include "platform/io/HttpClient.h"
#include "services/KbFileUtil.h"
#include "services/LocalizableUtil.h"
#include "support/StubService.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {
namespace {

struct Page {
    Ref<Scene> (*create)();
    /// The button that is pressed if the page shows it.
    std::string_view buttonKey;
};

constexpr Page kPages[] = {
    {[] { return RankingScene::createScene(RankingPageTypeScore); }},
    {[] { return DailyRankingScene::createScene("20240315", true); }},
    {DailyPuzzleScene::createScene, "DAILY_KUBREL_DIALOG_BTN_PLAY"},
    {OldChallengeScene::createScene, "PLAY"},
    {[] { return LoginScene::createScene(LoginSceneTypeRegister); }, "LOGIN_SCENE_BTN_REGISTER"},
    {[] { return LoginScene::createScene(LoginSceneTypeLogin); }, "LOGIN_SCENE_TITLE"},
    {[] { return MorePuzzleListScene::createScene(PuzzleTypeBlack); }},
};

void load(Driver& driver) {
    driver.runtime().update(1);
    driver.waitForNetwork();
    driver.runtime().update(1);
    driver.settle();
    (void)driver.drawList();
}

void openPage(Driver& driver, const Page& page) {
    logOut();
    KbFileUtil::deleteFile(KbFileUtil::getRootDirectory() + "blackpuzzle.txt");

    driver.show(page.create());
    load(driver);
    for (const TextInputLayer* field : driver.findAll<TextInputLayer>()) {
        driver.tap(*field);
        driver.type("Ada");
    }
    if (!page.buttonKey.empty() && driver.shows(page.buttonKey)) driver.tapKey(page.buttonKey);
    load(driver);
    if (isLoggedIn()) driver.show(MeScene::createScene());
    (void)driver.drawList();
    sceneStack().popToLevel(1);
    driver.settle();
}

}  // namespace

void fuzz(Driver& game, std::string_view input) {
    static StubService service;
    if (input.empty()) return;
    const std::string text(input.substr(1));
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    service.answer("", {text.substr(std::min(lineEnd + 1, text.size()))});
    service.answer("clock.action", {text.substr(0, lineEnd)});
    HttpClient::setServiceOverride(service.url());
    openPage(game, kPages[static_cast<unsigned char>(input[0]) % std::size(kPages)]);
}

}  // namespace pixtarn
