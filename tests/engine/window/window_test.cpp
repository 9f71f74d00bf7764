/*
 * Pushes made-up SDL events through a Window and looks at what arrives in the world's input, in a
 * focused field and in the window's own state. The fixture opens the window on SDL's offscreen
 * driver beside a test stage. Its helpers build one event at a time and run a frame after it, so a
 * check can follow directly.
 */
#include "engine/ui/input_field.hpp"
#include "engine/window/window.hpp"
#include "support/stage.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

using namespace engine;

/// A window of 960 by 740 round a canvas of 1920 by 1080: half scale, with bars of 100 above and below.
class InWindow : public testing::Test {
protected:
    static Window open() {
        // Override priority beats an SDL_VIDEODRIVER environment variable, and the hint has to be
        // set before the video subsystem starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        return Window("Test", {960, 740});
    }

    void send(SDL_Event event) {
        // Empties the queue first, so that events left from opening the window are not handled
        // together with the one under test.
        window.read_events();
        SDL_PushEvent(&event);
        window.read_events();
        stage.frames(1);
    }

    void button(Uint32 type, Uint8 which, int x, int y) {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
    }

    test::Stage stage;
    Window window = open();
};

TEST_F(InWindow, ThePointerComesInCanvasUnitsAndOneButtonHoldsIt) {
    const Input& input = world().input();
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100);
    // Pixel centres are mapped: (10.5, 100.5) less the bar of 100 is (10.5, 0.5), doubled it is
    // (21, 1), and as canvas y runs upwards that is 1080 - 1 = 1079.
    EXPECT_LT(glm::distance(input.pointer(), Vec2(21, 1079)), 0.01f);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 100);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 100);
    EXPECT_TRUE(input.pointer_held());
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 959, 639);
    EXPECT_FALSE(input.pointer_held());
    EXPECT_LT(glm::distance(input.pointer(), Vec2(1919, 1)), 0.01f);
}

TEST_F(InWindow, AFocusedFieldTakesTypingCompositionAndPaste) {
    auto& field = *stage.make(R"(<input size="600 80"><text field="input_text"/></input>)").get<ui::InputField>();
    field.focus();
    send({.edit = {.type = SDL_TEXTEDITING, .text = "qiu"}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    key(SDLK_RETURN);
    EXPECT_NE(world().input().focus(), nullptr) << "the key was the input method's";
    send({.text = {.type = SDL_TEXTINPUT, .text = "球"}});
    SDL_SetClipboardText("8!");
    // The paste puts "8!" after the ball, and Backspace then takes off the "!".
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field.text(), "球8");

    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_TRUE(world().input().pressed(Key::Escape));
}

TEST_F(InWindow, ItKnowsWhenItIsMinimised) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(window.minimised());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(window.minimised());
}

} // namespace
