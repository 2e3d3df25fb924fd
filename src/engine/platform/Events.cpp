/*
 * Empties SDL's event queue once per call and sorts each event: quitting goes to Application,
 * focus to the caller's handler, and the rest to Input if it is a touch, the left mouse button, a
 * key or text. Positions are turned into screen pixels before they are fed. Input only queues
 * them, so they count from its next BeginFrame.
 */
#include "engine/platform/Events.h"

#include <SDL.h>

#include <map>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace Engine {
namespace {

constexpr std::int64_t MouseFinger = -1;

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // Some platforms repeat the mouse as a finger, and a touchpad reports fingers that are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions: (0.5, 0.25) on a 1280 by 720 screen becomes (640,
    // 180).
    Input::Feed({event.fingerId, Vec2(event.x, event.y) * Device::ScreenSize(), phase});
}

template <class MouseEvent>
void FeedMouse(const Window& window, const MouseEvent& event, TouchPhase phase) {
    // SDL also reports touches as a mouse. Those are dropped here, or one tap would be fed twice.
    if (event.which != SDL_TOUCH_MOUSEID) Input::Feed({MouseFinger, window.ToPixels({event.x, event.y}), phase});
}

void FeedKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},
        {SDLK_a, Key::A},           {SDLK_s, Key::S},
        {SDLK_F1, Key::F1},         {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
    };
    const auto key = keys.find(event.keysym.sym);
    // Repeats of a key held down are dropped, so one press is fed once.
    if (key != keys.end() && !event.repeat) Input::Feed(key->second);
}

void FeedInput(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
            return FeedFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return FeedFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return FeedFinger(event.tfinger, TouchPhase::Ended);
        case SDL_MOUSEMOTION:
            // Fed with no button down as well; Input drops a move whose finger has not begun.
            return FeedMouse(window, event.motion, TouchPhase::Moved);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return FeedMouse(window, event.button, event.button.state ? TouchPhase::Began : TouchPhase::Ended);
        case SDL_KEYDOWN:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
    }
}

bool IsWindowEvent(const SDL_Event& event, SDL_WindowEventID id) {
    return event.type == SDL_WINDOWEVENT && event.window.event == id;
}

}  // namespace

void PumpEvents(Window& window, const std::function<void(bool)>& onFocus) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            Application::Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_LOST)) {
            onFocus(false);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_GAINED)) {
            onFocus(true);
        } else {
            FeedInput(window, event);
        }
    }
    // After the loop, so that one call covers every resize in the queue.
    window.RefreshSize();
}

void WaitForEvent(double seconds) {
    // Passing null leaves the event in the queue for PumpEvents. The time is cut to whole
    // milliseconds: 0.0166 waits 16.
    SDL_WaitEventTimeout(nullptr, int(seconds * 1000));
}

}  // namespace Engine
