/*
 * Fills the paged ranking for two kinds of list, stages and scores, that share one answer format.
 * The base class asks for a page through prepareRequest(), has the answer read by takeAnswer() and
 * draws each row through fillRow(). The header's menu button is there for a logged-out player and
 * goes once a login succeeds.
 */
#include "online/RankingScene.h"

#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"

namespace pixtarn {

namespace {

// A row lacking a name, rank or numeric level is dropped, and so is an own row with an empty name.
// A missing head alone becomes 0.
std::optional<RankingItem> readRow(const Json& row, bool own) {
    const auto name = row["name"].string();
    const auto rank = row["rank"].string();
    const auto value = row["level"].integerInString();
    if (!name || !rank || !value || (own && name->empty())) return std::nullopt;
    return RankingItem{row["head"].integer().value_or(0), *rank, decodeUserName(*name), own, *value};
}

}  // namespace

std::optional<RankingPage<RankingItem>> parseGuankaRankingData(const Json& answer) {
    if (answer["status"].integerInString() != 0) return std::nullopt;

    RankingPage<RankingItem> page;
    page.hasMore = answer["hasmore"].integerInString();
    page.ownRow = readRow(answer["ranking"], true);
    for (const Json& element : answer["data"].elements()) {
        // Set before the row is read, so a page of unreadable rows still counts as used up and the
        // next request moves on.
        page.isUsedUp = true;
        if (auto row = readRow(element, false)) page.rows.push_back(std::move(*row));
    }
    return page;
}

RankingScene::RankingScene(RankingPageType type)
    : PagedRankingScene({
          .title =
              getLocalString(type == RankingPageTypeLevel ? "LEVEL_RANKING_SCENE_TITLE" : "SCORE_RANKING_SCENE_TITLE"),
          .cellType = TableCellTypeTotalRanking,
          .emptyTextKey = "RANKING_PAGE_EMPTY_TEXT",
          .taskPrefix = "HttpRefreshScoreRankingTask",
      }),
      type_(type) {
    if (!isLoggedIn()) header().enableRightButtonWith("menu-btn.png", [this] { menuButtonClicked(); });
}

Ref<Scene> RankingScene::createScene(RankingPageType type) {
    return Scene::create(std::make_shared<RankingScene>(type));
}

void RankingScene::subclassGoback() {
    cancelRequests();
    SceneBase2::goback();  // NOLINT(bugprone-parent-virtual-call): past the guard on purpose
}

std::string RankingScene::prepareRequest(int page) {
    // The login is loaded for each page, so the first request after a login carries the new token.
    return endpoint::ranking(type_, page, Login::load().token);
}

std::optional<RankingPage<RankingItem>> RankingScene::takeAnswer(const Json& answer) {
    // A type of neither kind gives an empty page, not a failure, so the player sees the text for
    // an empty ranking.
    const bool isKnownType = type_ == RankingPageTypeLevel || type_ == RankingPageTypeScore;
    return isKnownType ? parseGuankaRankingData(answer) : RankingPage<RankingItem>{};
}

void RankingScene::fillRow(TableCell& row, const RankingItem& item) const {
    row.numberLabel->setText(item.rank);
    showImage(*row.icon, headImage(item.head));
    row.showName(item.name);
    row.trailingLabel->setText(std::to_string(item.value));
}

void RankingScene::loginSucceedObserver() {
    PagedRankingScene::loginSucceedObserver();
    if (isLoggedIn()) header().disableRightButton();
}

}  // namespace pixtarn
