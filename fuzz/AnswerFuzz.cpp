// Gives the input to every reader of the web service's answers, and sets the texts that they would show.

#include "Fuzzing.h"
#include "online/DailyRankingScene.h"
#include "online/LoginScene.h"
#include "online/RankingScene.h"
#include "online/ServiceDate.h"
#include "services/Json.h"

namespace pixtarn {
namespace {

template <typename Item>
void setRows(const std::optional<RankingPage<Item>>& page) {
    if (!page) return;
    for (const Item& row : page->rows) (void)rasterizeText(row.rank + row.name, {.fontSize = 60}, 0.25f);
}

}  // namespace

void fuzz(Driver&, std::string_view input) {
    const Json answer = Json::parse(input);
    setRows(parseGuankaRankingData(answer));
    setRows(parseDailyRankingData(answer));
    for (const auto form : {LoginSceneTypeLogin, LoginSceneTypeRegister}) {
        const LoginAnswer login = readLoginAnswer(answer, form);
        require(login.account.has_value() == login.complaint.empty());
    }
    if (const auto date = readServiceDate(answer)) require(dayBefore(*date) < *date);
}

}  // namespace pixtarn
