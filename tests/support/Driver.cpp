/*
 * Runs the game for a test by hand: it points files, network, sound, log and host calls at
 * substitutes and then steps a Runtime frame by frame. The basic input methods feed in one event
 * and run a frame, and gestures such as tap and drag are built from them. The finders search the
 * nodes that are shown at that moment. Sounds, host calls and log complaints gather in one Records
 * object until a test reads them. The substitutes are global, so two drivers must not be alive at
 * once.
 */
#include "support/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/io/Audio.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Language.h"
#include "platform/io/Log.h"
#include "platform/scene/SceneWalk.h"
#include "services/AppParam.h"
#include "services/KbFileUtil.h"
#include "services/LocalizableUtil.h"
#include "services/ReleaseServices.h"

namespace pixtarn {
namespace {

constexpr Size kDesignResolution{1440, 2560};
// Used when a test names no service: requests then go to the local machine instead of a real
// server.
constexpr const char* kRefusingService = "http://127.0.0.1:1";

template <typename T>
T& required(T* found, std::string_view what) {
    if (!found) throw std::runtime_error("not on the screen: " + std::string(what));
    return *found;
}

std::string imagePathOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->imagePath();
    if (const auto* slices = dynamic_cast<const NineSliceSprite*>(&node)) return slices->imagePath();
    return {};
}

}  // namespace

// The mutex guards only the complaints, since log messages may come from other threads. The other
// lists have no lock and belong to the thread that runs the driver. Sounds are kept without folder
// and extension, so "sfx/click.mp3" becomes "click".
struct Driver::Records : AudioOutput {
    void playEffect(const std::string& path) override { sounds.push_back(std::filesystem::path(path).stem()); }

    std::vector<std::string> sounds;
    std::vector<std::string> hostCalls;
    std::mutex complaintsMutex;
    std::vector<std::string> complaints;
    LogSink earlierSink;
};

Driver::Driver(DriverOptions options) : options_(std::move(options)), records_(std::make_shared<Records>()) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.path();
    files::setWritablePath(options_.dataFolder);
    files::setAssetPath(PIXTARN_ASSET_DIR);
    HttpClient::setServiceOverride(options_.serviceUrl.empty() ? kRefusingService : options_.serviceUrl);
    Audio::setOutput(records_);
    // The sink holds a plain pointer to the records, so the destructor has to put the earlier sink
    // back before they go.
    records_->earlierSink = setLogSink([records = records_.get()](LogPriority priority, auto tag, auto text) {
        const std::scoped_lock lock(records->complaintsMutex);
        // Debug messages are no complaints, except those about missing texts.
        if (priority == LogPriority::Debug && tag != kMissingTextLogTag) return;
        records->complaints.push_back(std::string(tag) + ": " + std::string(text));
    });

    const LocaleLanguage locale = languageOfLocale(options_.locale);
    setCurrentLanguage(locale.language);
    setTextLanguage(locale.hostName);
    installHost(locale.hostName);

    // Built after the folders, the service address, the outputs, the language and the host
    // methods, so that it finds them in place.
    runtime_ = std::make_unique<Runtime>(options_.window);
    setDesignResolution(kDesignResolution);
}

// The order matters. The application is sent to the background while the runtime still exists, and
// the runtime goes before the application. The host methods capture this driver and are cleared
// before it is gone. The log sink is restored last, so that complaints made during the shutdown
// are still recorded.
Driver::~Driver() {
    if (application_ && runtime_->isFrameLoopRunning()) application_->enterBackground();
    runtime_.reset();
    application_.reset();
    releaseServices();
    HostBridge::methods() = {};
    Audio::setOutput(nullptr);
    setLogSink(std::move(records_->earlierSink));
}

void Driver::installHost(const std::string& languageName) {
    // Gives each host method a plain answer first; the calls below then replace three of them.
    for (const HostMethodId method : host_method::kAll) setHostResult(method, 0);
    setHostResult(host_method::kShowRewardAds, 1);
    setHostResult(host_method::kGetLanguageName, languageName);
    setHostResult(host_method::kGetAppVersionName, "1.0.0");
}

void Driver::setHostResult(HostMethodId method, Value result) {
    // Records the call as "name", or as "name(argument)" when there is an argument, before it
    // answers.
    HostBridge::methods().add(method, [this, method, result = std::move(result)](const Value& argument) {
        records_->hostCalls.push_back(std::string(method.name) +
                                      (argument.isNone() ? "" : "(" + argument.asString() + ")"));
        return result;
    });
}

// Starting

void Driver::prepareServices() {
    KbFileUtil::createLaunchDirectories();
    AppParam::getInstance();
    // Forgets the host calls made while the services started, so that a test sees only what it
    // causes itself.
    records_->hostCalls.clear();
}

void Driver::show(Ref<Scene> scene) {
    runtime_->scenes().pushScene(std::move(scene));
    settle();
}

void Driver::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    if (!application_->launch()) throw std::runtime_error("the application did not launch");
    settle();
}

// Time

void Driver::frame() {
    runtime_->update(runtime_->frameInterval());
}

void Driver::advance(Seconds duration) {
    // Like the real loop, it sleeps through the time in which nothing happens.
    for (float left = duration.count(); left > 0;) {
        // Taking at least one frame interval keeps the loop moving when the idle time is 0. With
        // 0.7 s left and 0.5 s idle, one step covers 0.5 s and the remaining 0.2 s is split anew
        // by what the runtime then reports.
        const float step = std::min(left, std::max(runtime_->idleTime(), runtime_->frameInterval()));
        runtime_->update(step);
        left -= step;
    }
}

// Runs frames until no scene change is under way. It also ends when the frame loop has stopped, as
// the change might then never finish.
void Driver::settle() {
    while (runtime_->scenes().isChanging() && runtime_->isFrameLoopRunning()) frame();
}

// The limit is in real time, while the game's own clock stands still: updates of length 0 let the
// runtime work without time passing in the game. A condition that already holds returns at once,
// without an update.
bool Driver::waitUntil(const std::function<bool()>& condition, Seconds realTimeLimit) {
    const auto deadline = std::chrono::steady_clock::now() + realTimeLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        runtime_->update(0);
    }
    return true;
}

void Driver::waitForNetwork() {
    runtime_->update(0);
    if (!waitUntil([] { return HttpClient::getInstance()->pendingCount() == 0; })) {
        throw std::runtime_error("a request got no answer");
    }
    settle();
}

// Input

void Driver::touchDown(Point point) {
    // The frame after each event keeps press, moves and release in separate updates.
    runtime_->input().touchBegan(point);
    frame();
}

void Driver::touchMove(Point point) {
    runtime_->input().touchMoved(point);
    frame();
}

void Driver::touchUp(Point point) {
    runtime_->input().touchEnded(point);
    frame();
}

void Driver::tap(Point point) {
    touchDown(point);
    touchUp(point);
    settle();
}

void Driver::tapText(std::string_view text) {
    tap(required(findText(text), text));
}

void Driver::tapKey(std::string_view textKey) {
    tap(required(findText(getLocalString(textKey)), textKey));
}

void Driver::tapImage(std::string_view fileName) {
    tap(required(findImage(fileName), fileName));
}

// Leaves the finger down at `to`, so the caller must end the touch. With 4 steps it moves to a
// quarter, half, three quarters and the whole of the way.
void Driver::sweep(Point from, Point to, int steps) {
    touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        touchMove(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void Driver::drag(Point from, Point to, int steps) {
    sweep(from, to, steps);
    // The rest before the release sets this apart from a fling, which lets go while the finger is
    // still moving.
    advance(150ms);
    touchUp(to);
}

void Driver::fling(Point from, Point to, int steps) {
    sweep(from, to, steps);
    touchUp(to);
}

void Driver::wheel(Point point, float notchesUp) {
    runtime_->input().wheelTurned(point, notchesUp);
    frame();
}

void Driver::type(std::string_view text) {
    // Throws when no field has the focus, so that typed text cannot get lost unnoticed.
    required(runtime_->input().textFocus(), "a field that is being edited").insertText(text);
    frame();
}

void Driver::pressKey(EditKey key) {
    required(runtime_->input().textFocus(), "a field that is being edited").pressEditKey(key);
    frame();
}

void Driver::pressBack() {
    runtime_->input().keyReleased(KeyCode::Back);
    frame();
    settle();
}

// Looking

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes;
    if (const Ref<Node> root = runtime_->scenes().root()) {
        SceneWalk::visitShown(root, [&](const Ref<Node>& node, const Rect& clip, float opacity) {
            // A layer that is see-through itself still shows its children.
            const bool fadedOut = opacity == 0 && !dynamic_cast<Layer*>(node.get());
            // A node counts as shown when its centre lies inside the clip, so one that is scrolled
            // mostly out of view is left out.
            if (!fadedOut && clip.contains(node->screenBox().center())) nodes.push_back(node.get());
        });
    }
    return nodes;
}

Label* Driver::findText(std::string_view text) const {
    const auto labels = findAll<Label>();
    // Searches from the end, so of several labels with the same text the one visited last is
    // found.
    const auto found = std::find_if(labels.rbegin(), labels.rend(), [&](Label* l) { return l->text() == text; });
    return text.empty() || found == labels.rend() ? nullptr : *found;
}

Node* Driver::findImage(std::string_view fileName) const {
    const auto nodes = shownNodes();
    // The slash makes the whole file name count: "block.png" does not find "tb-block.png".
    const std::string ending = "/" + std::string(fileName);
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) { return imagePathOf(*node).ends_with(ending); });
    return found == nodes.rend() ? nullptr : *found;
}

bool Driver::shows(std::string_view textKey) const {
    return showsText(getLocalString(textKey));
}

std::vector<std::string> Driver::texts() const {
    auto labels = findAll<Label>();
    const auto readingOrder = [](const Label* label) {
        const Point center = label->screenBox().center();
        return std::pair(-static_cast<int>(center.y + 0.5f), center.x);
    };
    std::stable_sort(labels.begin(), labels.end(),
                     [&](Label* a, Label* b) { return readingOrder(a) < readingOrder(b); });

    std::vector<std::string> texts;
    for (const Label* label : labels) {
        if (label->text().find_first_not_of(' ') != std::string::npos) texts.push_back(label->text());
    }
    return texts;
}

const DrawList& Driver::drawList() {
    runtime_->draw(drawList_);
    return drawList_;
}

void Driver::render() {
    // The window is opened by the first drawing only, so tests that just look at nodes need none.
    // The SDL settings must be in the environment before that; the offscreen driver needs no
    // display.
    if (!window_) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        std::string error;
        window_ = Window::open(options_.window, {}, error);
        if (!window_) throw std::runtime_error("cannot draw: " + error);
    }
    window_->draw(drawList(), Rect::of({}, options_.window));
    window_->finish();
}

Image Driver::screenshot() {
    render();
    return window_->readPixels();
}

void Driver::saveScreenshot(const std::string& pngPath) {
    if (!screenshot().savePng(pngPath)) throw std::runtime_error("cannot write " + pngPath);
}

// Records

std::vector<std::string> Driver::takeSounds() {
    // Hands over the list and leaves an empty one, so each call returns only what came since the
    // last.
    return std::exchange(records_->sounds, {});
}

std::vector<std::string> Driver::takeHostCalls() {
    return std::exchange(records_->hostCalls, {});
}

std::vector<std::string> Driver::complaints() const {
    // The copy is made under the lock, as another thread may be logging meanwhile.
    const std::scoped_lock lock(records_->complaintsMutex);
    return records_->complaints;
}

}  // namespace pixtarn
