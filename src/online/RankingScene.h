#pragma once

#include "online/PagedRankingScene.h"

namespace pixtarn {

/// The number is also the type that the web service is asked for.
enum RankingPageType : int { RankingPageTypeLevel, RankingPageTypeScore };

/// Nothing for a failure. Rows that lack a name, a rank or a value are left out.
[[nodiscard]] std::optional<RankingPage<RankingItem>> parseGuankaRankingData(const Json& answer);

/// The players by stage or by score.
class RankingScene : public PagedRankingScene<RankingItem> {
public:
    explicit RankingScene(RankingPageType type);
    [[nodiscard]] static Ref<Scene> createScene(RankingPageType type);

    /// Goes back without asking the guard.
    void subclassGoback();

private:
    [[nodiscard]] std::string prepareRequest(int page) override;
    [[nodiscard]] std::optional<RankingPage<RankingItem>> takeAnswer(const Json& answer) override;
    void fillRow(TableCell& row, const RankingItem& item) const override;
    void loginSucceedObserver() override;
    void menuButtonClicked() { showMenu({}); }

    RankingPageType type_;
};

}  // namespace pixtarn
