#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/OnlinePage.h"
#include "online/RankingItems.h"
#include "ui/MenuLayer.h"
#include "ui/TableCell.h"

namespace pixtarn {

class FetchStatusLayer;
class Json;
class ListView;

/// A ranking that loads its next page when the player scrolls to its end, and starts again after a login. The player's
/// own row comes first. A subclass says how a page is asked for and read, and how a row is shown.
template <typename Item>
class PagedRankingScene : public OnlinePage {
public:
    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

protected:
    struct Setup {
        std::string title;
        TableCellType cellType;
        std::string_view emptyTextKey;
        std::string_view taskPrefix;
    };

    explicit PagedRankingScene(const Setup& setup);

    /// The URL of a page that is about to be asked for.
    [[nodiscard]] virtual std::string prepareRequest(int page) = 0;
    /// Nothing for a failure.
    [[nodiscard]] virtual std::optional<RankingPage<Item>> takeAnswer(const Json& answer) = 0;
    virtual void fillRow(TableCell& row, const Item& item) const = 0;
    virtual void loginSucceedObserver();

    [[nodiscard]] HeaderLayer& header() const { return *header_; }
    /// Drops a menu from the header's right button. A logged-out player also gets the entry for registering.
    void showMenu(std::vector<KbMenuItem> entries);

private:
    void startFetchData();
    void pullToLoad();
    void showPage(int number, RankingPage<Item> page);
    void registerButtonClicked();

    std::string_view emptyTextKey_;
    std::string_view taskPrefix_;
    HeaderLayer* header_;
    FetchStatusLayer* status_;
    ListView* list_ = nullptr;
    Node* loadingStrip_ = nullptr;
    std::vector<Item> rows_;
    int lastPage_ = -1;
    bool hasMore_ = false;
    bool loading_ = false;
};

extern template class PagedRankingScene<RankingItem>;
extern template class PagedRankingScene<DailyRankingItem>;

}  // namespace pixtarn
