#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "online/Account.h"
#include "services/KbUserDefault.h"
#include "services/LocalizableUtil.h"
#include "support/Driver.h"
#include "support/StubService.h"
#include "ui/TableCell.h"
#include "ui/TextInputLayer.h"

namespace pixtarn {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr std::string_view kFailure = "REGISTER_SCENE_FAILURE";
inline constexpr std::string_view kRegister = "LOGIN_SCENE_BTN_REGISTER";
inline constexpr std::string_view kLogIn = "LOGIN_SCENE_TITLE";

/// Five cells on the diagonal.
inline constexpr const char* kDailyText = "black;5;5;1,1,1,1,1;1,1,1,1,1;gggggA==";

/// A device on which the pages are opened over an empty first screen.
class OnlineTest : public testing::Test {
protected:
    /// Without a data folder it is a new device.
    void startGame(std::string serviceUrl, std::string dataFolder = {}) {
        game.emplace(DriverOptions{.dataFolder = std::move(dataFolder), .serviceUrl = std::move(serviceUrl)});
        game->prepareServices();
        game->show(Scene::create());
    }

    /// Lets a page that has just come in ask, get its answers and lay itself out.
    void load() {
        game->advance(500ms);
        game->waitForNetwork();
        game->advance(200ms);
    }

    void open(Ref<Scene> page) {
        game->show(std::move(page));
        load();
    }

    [[nodiscard]] std::size_t depth() { return game->runtime().scenes().scenes().size(); }

    void fillIn(std::string_view name, std::string_view password) {
        const auto fields = game->findAll<TextInputLayer>();
        game->tap(*fields.at(0));
        game->type(name);
        game->tap(*fields.at(1));
        game->type(password);
    }

    /// Fills in the form that is shown, presses its button, and gives it the time to leave.
    void submit(std::string_view buttonKey, std::string_view name, std::string_view password = "open sesame") {
        fillIn(name, password);
        game->tapKey(buttonKey);
        game->waitForNetwork();
        game->advance(300ms);
        game->settle();
    }

    /// The ranking rows in view from the top, each as "rank name value".
    [[nodiscard]] std::vector<std::string> rows() {
        auto cells = game->findAll<TableCell>();
        std::ranges::sort(cells, {}, &TableCell::itemIndex);
        std::vector<std::string> texts;
        for (const TableCell* cell : cells) {
            texts.push_back(cell->numberLabel->text() + " " + cell->titleLabel->text() + " " +
                            cell->trailingLabel->text());
        }
        return texts;
    }

    /// Scrolls to the end of the list, which asks for the next page if there is one.
    void pull() {
        game->wheel(visibleSize().center(), -100);
        game->frame();
    }

    [[nodiscard]] static std::string own(const std::string& name) { return name + "(" + getLocalString("ME") + ")"; }
    [[nodiscard]] static std::string storedResult() {
        return KbUserDefault::readString(setting::kNewestDailyFightResult);
    }

    std::optional<Driver> game;
};

/// The same against a service whose answers the test writes.
class StubbedTest : public OnlineTest {
protected:
    StubbedTest() { startGame(service.url()); }
    ~StubbedTest() override { game.reset(); }

    /// Runs the page until that many matching requests have reached the service.
    void awaitRequests(std::size_t count, std::string_view pattern = {}) {
        game->advance(500ms);
        ASSERT_TRUE(service.waitForRequests(count, pattern));
    }

    StubService service;
};

}  // namespace pixtarn
