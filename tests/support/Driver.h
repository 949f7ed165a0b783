#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/HostBridge.h"
#include "platform/scene/Application.h"
#include "platform/scene/Label.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Sprite.h"
#include "support/TemporaryFolder.h"

namespace pixtarn {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

struct DriverOptions {
    Size window{720, 1280};  ///< In pixels; the visible area is 2560 high.
    std::string locale = "en";
    std::string dataFolder;  ///< Empty for a temporary one. Name one to come back to it with a second driver.
    std::string serviceUrl;  ///< Empty for a loopback port that refuses every connection.
};

/// Plays scenes in-process as a player would, on a manual clock. It stands in for the desktop host, the sound card and
/// the host's methods. Only one exists at a time. Points are design units from the screen's lower-left corner.
/// An action that cannot be carried out, such as tapping a text that is not shown, throws.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starting

    /// Creates the storage folders and the text table, which a screen expects when it is shown without the splash.
    void prepareServices();
    /// Pushes a scene and waits until it takes input.
    void show(Ref<Scene> scene);
    /// Shows one node in a new scene, and returns it.
    template <typename T>
    T* showNode(Ref<T> node) {
        show(Scene::create(node));
        return node.get();
    }
    /// Runs a whole application from its launch. The driver's end sends it to the background, as closing the window
    /// does.
    void launch(std::unique_ptr<Application> application);
    [[nodiscard]] Application& application() const { return *application_; }

    // Time

    void frame();
    void advance(Seconds duration);
    /// Runs frames until no scene change or transition is under way.
    void settle();
    /// For work on other threads: runs frames, without letting game time pass, until the condition holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Seconds realTimeLimit = 30s);
    /// Waits until every HTTP request, and those that their answers start, has been answered.
    void waitForNetwork();

    // Input. Every step takes one frame; the taps and `pressBack` then settle.

    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);
    void tap(Point point);
    void tap(const Node& node) { tap(node.screenBox().center()); }
    /// The front-most label with exactly this text, with this key's localised text, or sprite with this file name.
    void tapText(std::string_view text);
    void tapKey(std::string_view textKey);
    void tapImage(std::string_view fileName);
    /// Rests before it lifts, so that a list stays where it was dragged. `fling` lifts at full speed.
    void drag(Point from, Point to, int steps = 8);
    void fling(Point from, Point to, int steps = 4);
    void wheel(Point point, float notchesUp);
    void type(std::string_view text);
    void pressKey(EditKey key);
    void pressBack();

    // Looking. Only what is visible, not faded out, and has its centre on the screen and inside its clips counts.

    /// From back to front.
    [[nodiscard]] std::vector<Node*> shownNodes() const;
    template <typename T>
    [[nodiscard]] std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : shownNodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The front-most node of a class, or null.
    template <typename T>
    [[nodiscard]] T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    [[nodiscard]] Label* findText(std::string_view text) const;
    /// A sprite, button or nine-slice sprite whose path ends in "/" + fileName.
    [[nodiscard]] Node* findImage(std::string_view fileName) const;
    [[nodiscard]] bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    [[nodiscard]] bool shows(std::string_view textKey) const;
    [[nodiscard]] bool showsImage(std::string_view fileName) const { return findImage(fileName) != nullptr; }
    /// The non-blank texts, from the top of the screen down and from left to right.
    [[nodiscard]] std::vector<std::string> texts() const;

    [[nodiscard]] const DrawList& drawList();
    /// Draws the frame with OpenGL ES, off screen.
    void render();
    [[nodiscard]] Image screenshot();
    void saveScreenshot(const std::string& pngPath);

    // Records

    /// The names of the sounds played since the last call, such as "btn".
    [[nodiscard]] std::vector<std::string> takeSounds();
    /// The host methods called since the last call, as "showAds" or "showFullAds(1)".
    [[nodiscard]] std::vector<std::string> takeHostCalls();
    /// What a host method answers from now on. At first they answer as the desktop host does; to lack one, remove it
    /// from `HostBridge::methods()`.
    void setHostResult(HostMethodId method, Value result);
    /// The warnings and errors logged so far, and every missing picture and text.
    [[nodiscard]] std::vector<std::string> complaints() const;

    [[nodiscard]] const std::string& dataFolder() const { return options_.dataFolder; }
    [[nodiscard]] Runtime& runtime() { return *runtime_; }

private:
    struct Records;

    void installHost(const std::string& languageName);
    void sweep(Point from, Point to, int steps);

    TemporaryFolder temporaryFolder_;
    DriverOptions options_;
    Ref<Records> records_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
    DrawList drawList_;
};

}  // namespace pixtarn
