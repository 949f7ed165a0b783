#pragma once

#include "online/PagedRankingScene.h"
#include "services/DailyResultText.h"

namespace pixtarn {

/// Nothing unless the answer is JSON. Rows that are not texts of the form "rank:name:seconds" are left out.
[[nodiscard]] std::optional<RankingPage<DailyRankingItem>> parseDailyRankingData(const Json& answer);

/// The solve times of one day's challenge. Today's requests also carry the player's time while the service lacks it.
class DailyRankingScene : public PagedRankingScene<DailyRankingItem> {
public:
    /// `date` is eight digits. Today's page can do without it, but then has no way to the day before.
    DailyRankingScene(std::string date, bool today);
    [[nodiscard]] static Ref<Scene> createScene(std::string date, bool today);

private:
    [[nodiscard]] std::string prepareRequest(int page) override;
    [[nodiscard]] std::optional<RankingPage<DailyRankingItem>> takeAnswer(const Json& answer) override;
    void fillRow(TableCell& row, const DailyRankingItem& item) const override;
    void menuButtonClicked();
    void yesterdayMenuClicked();

    std::string date_;
    bool today_;
    /// The result that the latest request carries.
    std::optional<DailyResultText> piggyBack_;
};

}  // namespace pixtarn
