/*
 * Shows one day's solve times, on top of the paging in PagedRankingScene. prepareRequest picks the
 * address and, for today, may attach the player's own stored result; takeAnswer settles whether
 * that result was accepted before it parses the rows. The two share piggyBack_, so an answer is
 * judged by the latest request.
 */
#include "online/DailyRankingScene.h"

#include <fmt/core.h>

#include "online/ServiceDate.h"
#include "services/Json.h"
#include "services/LocalizableUtil.h"
#include "services/ScoreUtility.h"
#include "services/Utility.h"
#include "services/WebService.h"
#include "ui/HeaderLayer.h"

namespace pixtarn {

namespace {

std::optional<DailyRankingItem> readRow(const Json& row) {
    const auto pieces = Utility::split(row.string().value_or(""), ":");
    // Base64 has no colon, so an encoded name cannot add a piece.
    if (pieces.size() != 3) return std::nullopt;
    // Ranks arrive counted from zero: "0" is shown as "1". The sum is done in 64 bits so that the
    // largest int does not overflow.
    return DailyRankingItem{std::to_string(std::int64_t{leadingInt(pieces[0])} + 1), decodeUserName(pieces[1]),
                            Utility::getTimeByInerval(leadingInt(pieces[2]))};
}

/// A page has no status unless the service has refused the result that came with the request.
bool acceptsResult(const Json& answer) {
    return answer.isObject() && answer["status"].integerInString().value_or(0) == 0;
}

std::string titleFor(std::string_view date, bool today) {
    if (today) return getLocalString("RESULT_DIALOG_BTN_DAILY_RANKING");
    return fmt::format("{}({})", getLocalString("MAIN_PAGE_BOTTOM_BTN_Rank"), slashedDate(date));
}

}  // namespace

std::optional<RankingPage<DailyRankingItem>> parseDailyRankingData(const Json& answer) {
    // Nothing stands for a failed request, as opposed to a page without rows.
    if (!answer.isPresent()) return std::nullopt;

    RankingPage<DailyRankingItem> page;
    page.hasMore = answer["hasmore"].integerInString();
    if (answer["data"].isPresent()) page.ownRow = readRow(answer["ranking"]);
    for (const Json& element : answer["data"].elements()) {
        // Set by any element, readable or not, so a page whose rows are all left out still differs
        // from one that came without elements.
        page.isUsedUp = true;
        if (auto row = readRow(element)) page.rows.push_back(std::move(*row));
    }
    return page;
}

DailyRankingScene::DailyRankingScene(std::string date, bool today)
    : PagedRankingScene({
          .title = titleFor(date, today),
          .cellType = TableCellTypeDailyRanking,
          .emptyTextKey = "RANKING_SCENE_EMPTY_DATA",
          .taskPrefix = "HttpRefreshDailyTask",
      }),
      date_(std::move(date)),
      today_(today) {
    if (today) header().enableRightButtonWith("menu-btn.png", [this] { menuButtonClicked(); });
}

Ref<Scene> DailyRankingScene::createScene(std::string date, bool today) {
    return Scene::create(std::make_shared<DailyRankingScene>(std::move(date), today));
}

std::string DailyRankingScene::prepareRequest(int page) {
    const std::string token = Login::load().token;
    if (!today_) return endpoint::oldDailyRanking(page, token, date_);

    piggyBack_ = ScoreUtility::isNeedUploadDailyData() ? DailyResultText::load() : std::nullopt;
    // A result from another day must not count for today's ranking. With an unknown, empty date_ a
    // dated result is held back too.
    if (piggyBack_ && piggyBack_->date != date_) piggyBack_.reset();
    return piggyBack_ ? endpoint::dailyRanking(page, token, piggyBack_->date, piggyBack_->seconds)
                      : endpoint::dailyRanking(page, token);
}

std::optional<RankingPage<DailyRankingItem>> DailyRankingScene::takeAnswer(const Json& answer) {
    // Done even if no row can be read. A refused result, or an answer that is not an object,
    // leaves it unmarked.
    if (piggyBack_ && acceptsResult(answer)) piggyBack_->markUploaded();
    return parseDailyRankingData(answer);
}

void DailyRankingScene::fillRow(TableCell& row, const DailyRankingItem& item) const {
    row.numberLabel->setText(item.rank);
    row.showName(item.name);
    row.trailingLabel->setText(item.time);
}

void DailyRankingScene::menuButtonClicked() {
    showMenu({KbMenuItem::of(getLocalString("RANKING_MENU_YESTERDAY"), [this] { yesterdayMenuClicked(); })});
}

void DailyRankingScene::yesterdayMenuClicked() {
    // The older page is created with today = false, so it has no menu of its own.
    if (!date_.empty()) push([this] { return createScene(dayBefore(date_), false); });
}

}  // namespace pixtarn
