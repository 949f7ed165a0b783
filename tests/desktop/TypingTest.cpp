// Keys and text as the window's events bring them.

#include <cstring>

#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/EventPump.h"
#include "online/LoginScene.h"
#include "platform/widgets/EditBox.h"
#include "support/Driver.h"
#include "ui/DialogBase.h"

namespace pixtarn {
namespace {

// Each key or text goes through deliverTyping as an SDL event and is followed by one frame, so a
// test reads the fields as they stand after that frame.
class Typing : public testing::Test {
protected:
    Typing() { game.prepareServices(); }

    void press(SDL_Keycode code, std::uint16_t modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        deliver(event);
    }
    void type(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The event starts zeroed and at most the buffer's size minus one byte is copied, so the
        // text stays terminated; longer text would be cut.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        deliver(event);
    }
    void deliver(const SDL_Event& event) {
        deliverTyping(event, game.runtime().input());
        game.frame();
    }

    /// The page's fields, from the top down.
    [[nodiscard]] std::vector<EditBox*> fields() const {
        std::vector<EditBox*> found = game.findAll<EditBox>();
        // Screen y grows upwards, so the largest y sorts first and fields()[0] is the top field.
        std::ranges::sort(found, [](EditBox* a, EditBox* b) { return a->screenBox().y > b->screenBox().y; });
        return found;
    }
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        // A trailing bar marks the field being edited, so one comparison checks text and focus
        // together.
        for (const EditBox* field : fields()) shown.push_back(field->text() + (field->isEditing() ? "|" : ""));
        return shown;
    }

    Driver game;
};

TEST_F(Typing, TabAndShiftTabMoveBetweenThePagesFieldsInTheirOrder) {
    for (const LoginSceneType form : {LoginSceneTypeLogin, LoginSceneTypeRegister}) {
        SCOPED_TRACE(form);
        game.show(LoginScene::createScene(form));
        ASSERT_EQ(fields().size(), 2u);
        press(SDLK_TAB);
        EXPECT_THAT(texts(), testing::ElementsAre("", "")) << "no field has the keyboard";

        game.tap(*fields()[0]);
        type("ann");
        press(SDLK_TAB);
        type("pw");
        EXPECT_THAT(texts(), testing::ElementsAre("ann", "pw|"));
        press(SDLK_TAB, KMOD_LSHIFT);
        type("e");
        // The typed e has made "anne"; Left puts the cursor before that e, and Backspace takes the
        // n in front of it, which leaves "ane".
        press(SDLK_LEFT);
        press(SDLK_BACKSPACE);
        EXPECT_THAT(texts(), testing::ElementsAre("ane|", "pw"));
        // With two fields, Shift+Tab from the top one goes round to the lower, Tab goes round to
        // the top, and Tab again reaches the lower, where the "!" lands.
        press(SDLK_TAB, KMOD_RSHIFT);
        press(SDLK_TAB);
        press(SDLK_TAB);
        type("!");
        EXPECT_THAT(texts(), testing::ElementsAre("ane", "pw!|")) << "round the page";
        press(SDLK_RETURN);
        EXPECT_THAT(texts(), testing::ElementsAre("ane", "pw!"));
    }
}

TEST_F(Typing, TabLeavesTheFieldsBehindADialogAlone) {
    game.show(LoginScene::createScene(LoginSceneTypeLogin));
    game.tap(*fields()[0]);
    // The top field is still being edited when the dialog comes to lie over it, so Tab must
    // neither move the focus nor end the editing.
    game.find<LoginScene>()->addChild(DialogBase::createBase());
    game.frame();
    press(SDLK_TAB);
    EXPECT_TRUE(fields()[0]->isEditing());
    EXPECT_FALSE(fields()[1]->isEditing());
}

}  // namespace
}  // namespace pixtarn
