/*
 * Fetches a ranking page by page into rows_, from which the list view draws through its callbacks.
 * A request carries its page number as user data, so the answer can be told apart as the first
 * page or an addition. loading_ holds off a second request until the answer has been shown,
 * lastPage_ moves on when a page is used up, and hasMore_ lets a pull at the end of the list ask
 * for the next. A login clears all of this and begins again at page 0.
 */
#include "online/PagedRankingScene.h"

#include <fmt/core.h>

#include "online/FetchStatusLayer.h"
#include "online/LoginScene.h"
#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/Notifications.h"
#include "ui/ListView.h"

namespace pixtarn {

template <typename Item>
PagedRankingScene<Item>::PagedRankingScene(const Setup& setup)
    : emptyTextKey_(setup.emptyTextKey),
      taskPrefix_(setup.taskPrefix),
      header_(addHeader(setup.title)),
      status_(addChild(FetchStatusLayer::create())) {
    observe(notification::kLoginSucceed, [this](const Value&) { loginSucceedObserver(); });

    list_ = addChild(ListView::create({
        .type = setup.cellType,
        .count = [this] { return static_cast<int>(rows_.size()); },
        .fill = [this](TableCell& row, int item) { fillRow(row, rows_[item]); },
        .scrolled = [this] { pullToLoad(); },
    }));
    list_->setVisible(false);
    loadingStrip_ = addChild(LoadingLayer::create());
    loadingStrip_->setVisible(false);

    // The delay also lets the subclass finish its construction, as startFetchData() calls the
    // virtual prepareRequest().
    requestAfter(transition::kSlide.seconds, [this] { startFetchData(); });
}

template <typename Item>
void PagedRankingScene<Item>::startFetchData() {
    if (loading_) return;
    loading_ = true;
    // Page 0 at first, as lastPage_ starts at -1. A page that failed or held no rows has not moved
    // lastPage_, so the same number is asked for again.
    const int page = lastPage_ + 1;
    tasks().get(taskPrefix_, prepareRequest(page), page);
}

template <typename Item>
void PagedRankingScene<Item>::pullToLoad() {
    if (loading_ || !hasMore_ || !list_->isAtEnd()) return;
    loadingStrip_->setVisible(true);
    // loading_ is not set until the timer fires, so further scroll events may come through here;
    // each replaces the waiting request, and one is sent.
    requestAfter(0, [this] { startFetchData(); });
}

template <typename Item>
void PagedRankingScene<Item>::didReceiveResponseData(const std::string&, int status, const std::string& data,
                                                     const Value& userData) {
    const int number = userData.asInt();
    status_->hide();
    loadingStrip_->setVisible(false);
    // A failed first page leaves nothing to look at, so the message goes on the page itself; a
    // later failure is a notice over the rows already there.
    if (auto page = takeAnswer(Json::ofAnswer(status, data))) {
        showPage(number, std::move(*page));
    } else if (number == 0) {
        status_->showMessage(kFailureText);
    } else {
        toastFailure();
    }
    // Last, so that moving the list to the new rows does not count as a pull.
    loading_ = false;
}

template <typename Item>
void PagedRankingScene<Item>::showPage(int number, RankingPage<Item> page) {
    if (page.hasMore) hasMore_ = *page.hasMore != 0;
    if (page.isUsedUp) lastPage_ = number;
    if (number == 0) rows_.clear();
    const auto earlierRows = static_cast<float>(rows_.size());
    // In the order of arrival, whichever page brings it.
    if (page.ownRow) {
        page.ownRow->name += fmt::format("({})", getLocalString("ME"));
        rows_.push_back(std::move(*page.ownRow));
    }
    rows_.insert(rows_.end(), page.rows.begin(), page.rows.end());

    list_->reloadData();
    list_->setVisible(!rows_.empty());
    // Half of the first new row shows that there is more to see.
    if (number > 0) list_->scrollToReveal(earlierRows + 0.5f);
    if (rows_.empty()) status_->showMessage(emptyTextKey_);
}

template <typename Item>
void PagedRankingScene<Item>::loginSucceedObserver() {
    // What is still on its way belongs to the old list: it lacks the own row, or would put a later page first.
    cancelRequests();
    // The cancelled request will bring no answer to reset loading_, and startFetchData() returns
    // at once while it is set.
    loading_ = hasMore_ = false;
    lastPage_ = -1;
    rows_.clear();
    list_->reloadData();
    loadingStrip_->setVisible(false);
    status_->showWaiting();
    startFetchData();
}

template <typename Item>
void PagedRankingScene<Item>::showMenu(std::vector<KbMenuItem> entries) {
    if (!isLoggedIn()) {
        entries.push_back(
            KbMenuItem::of(getLocalString("LOGIN_SCENE_BTN_REGISTER"), [this] { registerButtonClicked(); }));
    }
    if (!entries.empty())
        addChild(MenuLayer::create(std::move(entries), nullptr, MenuTypeUp2Down, header_->menuAnchor()));
}

template <typename Item>
void PagedRankingScene<Item>::registerButtonClicked() {
    push([] { return LoginScene::createScene(LoginSceneTypeRegister); });
}

// The method bodies are not in the header, so another Item type needs its own line here.
template class PagedRankingScene<RankingItem>;
template class PagedRankingScene<DailyRankingItem>;

}  // namespace pixtarn
