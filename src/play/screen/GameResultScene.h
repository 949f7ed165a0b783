#pragma once

#include <string>

#include "platform/scene/Label.h"
#include "play/screen/PlayDelegates.h"
#include "ui/Elements.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

/// Celebrates a win: it shows the solved picture, awards the points that are due, and offers to close or to go on.
/// Page and points come at its first frame.
class GameResultScene final : public SceneBase2 {
public:
    enum class Variant { Collection, Daily, Stage };

    struct Outcome {
        Variant variant;
        /// How many screens closing leaves.
        int levelsBack;
        /// May be null.
        Ref<PuzzleItem> puzzle;
        bool pointsDue;
        /// A GameLevelType. A stage is worth what its size says instead.
        int level = 0;
        bool nextOffered = false;
        Callback playNext{};
        int seconds = 0;
        bool pastDay = false;
        int stageIndex = 0;
    };

    [[nodiscard]] static Ref<Scene> createResult(int levelsBack, int level, Ref<PuzzleItem> puzzle, bool nextOffered,
                                                 ResultNextPlayDelegate* nextTarget, bool pointsDue);
    [[nodiscard]] static Ref<Scene> createDailyResult(int levelsBack, int level, Ref<PuzzleItem> puzzle, int seconds,
                                                      const std::string& date, bool pointsDue, bool pastDay);
    [[nodiscard]] static Ref<Scene> createGuankaFightResult(int levelsBack, Ref<PuzzleItem> puzzle, int stageIndex,
                                                            bool pointsDue, bool nextOffered,
                                                            ResultNextFightDelegate* nextTarget);

    explicit GameResultScene(Outcome outcome);

    void closeButtonClicked();
    void nextPlayButtonClicked();

    static void showAdsDelay();
    Label* createLabel(std::string text);
    void setViewForFight() {}
    void playerRankingBtnClicked() {}
    void nextButtonClicked() {}

private:
    /// A line under the title. A hidden one still takes its room.
    struct Line {
        std::string text;
        bool shown;
    };

    void backKeyReleased() override;

    void viewDidLoad();
    [[nodiscard]] int points() const;
    void awardPoints() const;
    /// From the bottom up.
    [[nodiscard]] std::vector<Line> lines() const;
    Node* addPanel();
    void addTexts(Node& panel, float scale) const;
    void addButtons();
    void addPicture(const Rect& area);

    Outcome outcome_;
};

}  // namespace pixtarn
