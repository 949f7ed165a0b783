/*
 * Covers the scene stack, node geometry, timers, actions and input, driven by a Driver that
 * advances time under the test's control. Nodes and callbacks write short entries into one shared
 * log, and the tests compare its content and order. Stack changes are requests that are carried
 * out in the next frame, so the tests run a frame, advance the time or settle before they look.
 * Emptying the log between steps ties each expectation to the step before it.
 */
#include <gmock/gmock.h>

#include "support/Driver.h"

namespace pixtarn {
namespace {

using testing::ElementsAre;
using Kind = Transition::Kind;

/// Writes its life cycle into a shared log.
class Witness : public Layer {
public:
    // Keeps a reference to the log, which must outlive the node because even the destructor writes
    // to it.
    Witness(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~Witness() override { note("destroyed"); }

protected:
    void onEnter() override { note("enters"); }
    void onEnterTransitionDidFinish() override { note("is there"); }
    void onExitTransitionDidStart() override { note("starts to leave"); }
    void onExit() override { note("has left"); }

private:
    void note(const char* event) { log_.push_back(name_ + " " + event); }

    std::string name_;
    std::vector<std::string>& log_;
};

class SceneTest : public testing::Test {
protected:
    Ref<Scene> witnessed(std::string name) { return Scene::create(std::make_shared<Witness>(std::move(name), log)); }
    // Hands over the entries and leaves the log empty, so the next expectation sees only what
    // happened since.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    // The returned callable accepts any arguments, so the same helper serves timers, touches, keys
    // and actions.
    auto logs(std::string entry) {
        return [this, entry](auto&&...) { log.push_back(entry); };
    }
    /// A layer that claims every touch and logs what it hears.
    Ref<Layer> listener(const std::string& name, bool swallows = true) {
        auto layer = Layer::create();
        layer->setTouchListener(
            {.ended = logs(name + " ended"), .cancelled = logs(name + " cancelled"), .swallows = swallows});
        return layer;
    }

    // Declared before the driver and therefore destroyed after it, since scenes that die with the
    // driver still write their entries here.
    std::vector<std::string> log;
    Driver game;
};

TEST_F(SceneTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    auto layer = Layer::create({200, 100});
    layer->setPosition({10, 20});
    layer->setScale(0.5f);
    // The centre stays at {110, 70} while the size halves to 100 by 50, which puts the corner at
    // {60, 45}.
    EXPECT_EQ(layer->boundingBox(), (Rect{60, 45, 100, 50}));

    auto* child = layer->addChild(Layer::createCentered({40, 40}), Point{100, 50});
    // The child sits on the centre of its parent, {110, 70} on the screen, and inherits the scale:
    // 40 units become 20.
    EXPECT_EQ(child->screenBox(), (Rect{100, 60, 20, 20}));
    EXPECT_EQ(child->fromScreen({120, 80}), (Point{40, 40}));

    layer->place(anchor::kTopRight, {500, 500});
    // Placing counts the scaled size: 500 - 100 = 400 and 500 - 50 = 450.
    EXPECT_EQ(layer->boundingBox(), (Rect{400, 450, 100, 50}));
    EXPECT_EQ(Layer::create()->contentSize(), (Size{1440, 2560}));
}

TEST_F(SceneTest, LifeCycleComesOnceAndInOrderAroundATransition) {
    game.show(witnessed("a"));
    EXPECT_THAT(takeLog(), ElementsAre("a enters", "a is there"));

    sceneStack().pushScene(witnessed("b"), {Kind::SlideInFromRight, 0.4f});
    // The push alone changes nothing, as the stack acts on it during a frame.
    EXPECT_THAT(takeLog(), ElementsAre());
    game.advance(300ms);
    // After 300 of the 400 milliseconds both scenes are alive. The old one leaves, and the new one
    // is reported as there, only when the transition ends.
    EXPECT_THAT(takeLog(), ElementsAre("a starts to leave", "b enters"));
    game.settle();
    EXPECT_THAT(takeLog(), ElementsAre("a has left", "b is there"));

    sceneStack().popScene();
    game.frame();
    // Without a transition the whole exchange happens in one frame, and the popped scene is
    // destroyed after the one below is back.
    EXPECT_THAT(takeLog(), ElementsAre("b starts to leave", "b has left", "a enters", "a is there", "b destroyed"));
}

TEST_F(SceneTest, AChangeInMidTransitionFinishesItFirst) {
    game.show(witnessed("a"));
    sceneStack().pushScene(witnessed("b"), {Kind::Fade, 1});
    game.frame();
    takeLog();
    sceneStack().popScene();
    game.frame();
    // The pop does not turn the fade around: "b" first arrives completely, then leaves again, so
    // enter and exit calls stay paired.
    EXPECT_THAT(takeLog(), ElementsAre("a has left", "b is there", "b starts to leave", "b has left", "a enters",
                                       "a is there", "b destroyed"));
}

TEST_F(SceneTest, OfSeveralPushesOnlyTheLastRunsAndAnEmptyStackEnds) {
    for (const char* name : {"a", "b", "c"}) sceneStack().pushScene(witnessed(name));
    game.frame();
    // The scenes "a" and "b" are on the stack but never became the running scene, so they log
    // nothing.
    EXPECT_THAT(takeLog(), ElementsAre("c enters", "c is there"));

    const SceneStack& stack = sceneStack();
    // Levels count from 1 at the bottom: "a" is 1, "b" is 2 and "c" is 3. An unknown scene gives
    // -1.
    EXPECT_EQ(stack.getSceneLevel(stack.previousScene()), 2);
    EXPECT_EQ(stack.getSceneLevel(stack.previousScene(2)), 1);
    EXPECT_EQ(stack.previousScene(3), nullptr);
    EXPECT_EQ(stack.getSceneLevel(Scene::create().get()), -1);

    // Going back two scenes leads from "c" straight to "a". "b" is destroyed without ever having
    // entered.
    sceneStack().popScene({Kind::Fade, 0.7f}, 2);
    game.settle();
    EXPECT_THAT(takeLog(),
                ElementsAre("c starts to leave", "a enters", "c has left", "a is there", "c destroyed", "b destroyed"));
    EXPECT_FALSE(stack.hasEnded());
    sceneStack().popToLevel(0);
    game.frame();
    EXPECT_TRUE(stack.hasEnded());
}

TEST_F(SceneTest, TimersWaitForTheirSceneAndPauseUnderAnother) {
    auto layer = Layer::create();
    layer->scheduleOnce(1, logs("due"));
    // The layer is not on the screen yet, so these five seconds do not count towards its timer.
    game.advance(5s);
    game.showNode(layer);
    game.advance(600ms);

    game.show(Scene::create());
    game.advance(5s);
    sceneStack().popScene();
    game.settle();
    game.runtime().stopFrameLoop();
    game.advance(5s);
    game.runtime().startFrameLoop();
    game.advance(300ms);
    // Only 0.6 and 0.3 seconds have counted so far. The time under another scene and the time with
    // the frame loop stopped are left out, so the one-second timer is due in the next 100
    // milliseconds.
    EXPECT_THAT(log, ElementsAre());
    game.advance(100ms);
    EXPECT_THAT(log, ElementsAre("due"));
}

TEST_F(SceneTest, RepeatingTimerKeepsItsBeatAndReportsAllTheTime) {
    auto* layer = game.showNode(Layer::create());
    std::vector<float> ticks;
    layer->schedule(
        "tick", 0.2f, [&](float seconds) { ticks.push_back(seconds); }, 0.5f);
    game.advance(1s);
    layer->unschedule("tick");
    game.advance(1s);
    // The first delay is 0.5 and the interval 0.2, so the timer fires at 0.5, 0.7 and 0.9 seconds.
    // The next beat, at 1.1, falls after the unschedule.
    EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, 0.2f, 0.2f}));
    // With the timer gone nothing asks for another frame, so the runtime may idle for a long time.
    EXPECT_GT(game.runtime().idleTime(), 3600);
}

TEST_F(SceneTest, ACallbackMayRemoveItsOwnNodeAndItsNeighbours) {
    auto* layer = game.showNode(Layer::create());
    auto* first = layer->addChild(std::make_shared<Witness>("first", log));
    auto* second = layer->addChild(Layer::create());
    second->scheduleOnce(0, logs("second's timer"));
    first->runAction(action::sequence({action::call([&] {
                                           layer->removeAllChildren();
                                           // The node has just been removed from its parent but
                                           // must stay alive until its callback returns, which is
                                           // why "first destroyed" is logged after "removed".
                                           first->setTag(1);
                                           log.emplace_back("removed");
                                       }),
                                       action::call(logs("rest of the sequence"))}));
    takeLog();
    game.frame();
    // Neither the remaining action of the sequence nor the due timer of the removed neighbour may
    // run any more.
    EXPECT_THAT(log, ElementsAre("first starts to leave", "first has left", "removed", "first destroyed"));
}

TEST_F(SceneTest, ActionsCarryLeftoverTimeAndRepeat) {
    auto* layer = game.showNode(Layer::create());
    layer->runAction(action::repeatForever(action::sequence({action::fadeOut(0.25f), action::fadeIn(0.25f)})));
    layer->runAction(action::moveTo(2, {100, 0}, action::easeIn(2)));
    game.runtime().update(1);
    // Half of the time has passed, and the easing squares it: 0.5 * 0.5 = 0.25 of the way to 100.
    EXPECT_EQ(layer->position(), (Point{25, 0}));
    game.runtime().update(0.3f);
    // After 1.3 seconds two full cycles of 0.5 are over and 0.3 remain: 0.25 for the fade-out and
    // 0.05 of the fade-in, which is 0.2 * 255 = 51. Time dropped at a step boundary would change
    // this number.
    EXPECT_EQ(layer->opacity(), 51);
    layer->stopAllActions();
    game.advance(1s);
    EXPECT_EQ(layer->opacity(), 51);
}

TEST_F(SceneTest, TouchesGoFrontToBackUntilSwallowedAndSkipHiddenNodes) {
    auto* layer = game.showNode(Layer::create());
    layer->addChild(listener("passing", false), 5);
    layer->addChild(listener("covered"));
    layer->addChild(listener("swallowing"));
    auto* hidden = layer->addChild(Layer::create(), 9);
    hidden->addChild(listener("hidden"));
    hidden->setVisible(false);

    game.tap({5, 5});
    // Order 5 comes first and passes the touch on. Of two equal orders the later child is in
    // front, so "covered" gets nothing. Hiding a parent also hides its child from touches, in
    // spite of order 9.
    EXPECT_THAT(log, ElementsAre("passing ended", "swallowing ended"));
}

TEST_F(SceneTest, AClaimIsCancelledWhenItsNodeLeavesAndTransitionsTakeNoInput) {
    auto* layer = game.showNode(listener("screen"));
    auto* dialog = layer->addChild(listener("dialog"));
    layer->setKeyListener(logs("key"));
    game.touchDown({5, 5});
    dialog->removeFromParent();
    game.frame();
    // The claim ended with the dialog, so lifting the finger reaches neither the dialog nor the
    // screen beneath it.
    game.touchUp({5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("dialog cancelled"));

    game.touchDown({5, 5});
    sceneStack().pushScene(Scene::create(listener("next")), {Kind::Fade, 0.4f});
    // The key comes while the push is still waiting and the tap during the fade. Both are dropped,
    // so the cancelled claim is the only entry.
    game.runtime().input().keyReleased(KeyCode::Back);
    game.frame();
    game.tap({5, 5});
    EXPECT_THAT(takeLog(), ElementsAre("screen cancelled"));
}

}  // namespace
}  // namespace pixtarn
