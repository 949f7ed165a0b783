#pragma once

#include <string>

#include "online/OnlinePage.h"
#include "ui/ConfirmLayer.h"

namespace pixtarn {

class FetchStatusLayer;
struct PuzzleItem;

inline constexpr int ConfirmTagDailyNoLogin = 289;

/// The challenge of the day, by the web service's date: a preview, and the ways to play it, to its ranking and to the
/// archive. Whether it was won already is the play screen's business.
class DailyPuzzleScene : public OnlinePage, public ConfirmLayerDelegate {
public:
    DailyPuzzleScene();
    [[nodiscard]] static Ref<Scene> createScene();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;
    void didDialogOKClicked(const Value& context) override;
    void didDialogExitClicked(const Value& context) override;

private:
    void delayGetClockData();
    void startLayout();
    /// Both return the lower edge of what they add.
    [[nodiscard]] float addTitles();
    [[nodiscard]] float addPreview(float top, float maxHeight);
    void addButtonArea(float bottom);

    void playNow();
    void openPlayScreen();
    void topRightBtnClicked() { openRanking(); }
    void gotoPlayersRanking();
    void gotoOldChallenge();
    bool openRanking();

    HeaderLayer* header_;
    FetchStatusLayer* status_;
    std::string date_;
    Ref<PuzzleItem> puzzle_;  ///< Null when the day's text does not parse.
};

}  // namespace pixtarn
