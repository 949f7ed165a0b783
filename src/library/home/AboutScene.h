#pragma once

#include <string>

#include "library/home/QuickTapCounter.h"
#include "services/HttpTasks.h"
#include "ui/SceneBase2.h"

namespace pixtarn {

class InforNotifyLayer;

/// The about page. Five quick taps on its icon switch a developer's test panel on or off, which calls the web service's
/// test endpoints and sets the frontier stage and the win count.
class AboutScene final : public SceneBase2, public ExtendHttpProtocolDelegate {
public:
    AboutScene();
    [[nodiscard]] static Ref<Scene> createScene();

    void showTestLayer();
    void hideTestLayer();

    void didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                const Value& userData) override;

private:
    void viewDidLoad();
    void addTexts(float top);
    void iconClicked();
    void showToast(const std::string& text);

    // The test buttons, each with the number in its field.
    void addScoreBtn(int count);
    void addLevelBtn(int count);
    void addDailyBtn(int count);
    void setGuanka(int index);
    void setWinNumber(int count);

    QuickTapCounter iconTaps_;
    InforNotifyLayer* toast_ = nullptr;
    Node* testLayer_ = nullptr;
    HttpTasks tasks_{*this};
};

}  // namespace pixtarn
