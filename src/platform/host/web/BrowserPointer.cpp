/*
 * Merges the canvas's touch and mouse events into one pointer fed to Input. The callbacks receive
 * the BrowserPointer through their user argument and pass positions on in CSS pixels; the handlers
 * filter them by finger_ and mouse_down_ and scale what is left. While a finger holds the pointer,
 * other fingers and the mouse are shut out. The constructor registers the object's own address
 * with the page and the destructor withdraws it.
 */
#include "platform/host/web/BrowserPointer.h"

#include <emscripten/html5.h>

#include "platform/core/Input.h"

namespace platform {

namespace {

constexpr int LeftButton = 0;

Vec2 CssOf(const EmscriptenTouchPoint& touch) {
    return {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
}

Vec2 CssOf(const EmscriptenMouseEvent& mouse) {
    return {static_cast<float>(mouse.targetX), static_cast<float>(mouse.targetY)};
}

// Touches handled here are not turned into mouse events by the browser, and the page neither
// scrolls nor zooms under the finger.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto* pointer = static_cast<BrowserPointer*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds touches that did not change: with two fingers down and one moving,
        // the still one is skipped here.
        if (!touch.isChanged) continue;
        const int finger = static_cast<int>(touch.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) pointer->FingerDown(finger, CssOf(touch));
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) pointer->FingerMoved(finger, CssOf(touch));
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            pointer->FingerUp(finger, CssOf(touch));
        }
    }
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto* pointer = static_cast<BrowserPointer*>(user);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        pointer->MouseMoved(CssOf(*event));
        // EM_FALSE leaves the browser's default handling of the move in place; left button events
        // are consumed instead.
        return EM_FALSE;
    }
    if (event->button != LeftButton) return EM_FALSE;
    pointer->MouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, CssOf(*event));
    return EM_TRUE;
}

}  // namespace

// Points every touch and mouse event of the canvas at `target`'s handlers, or (null) at none.
void BrowserPointer::Subscribe(BrowserPointer* target) {
    // A null callback removes the handler, so the same calls attach and detach.
    const em_touch_callback_func touch = target ? OnTouch : nullptr;
    const em_mouse_callback_func mouse = target ? OnMouse : nullptr;
    emscripten_set_touchstart_callback(selector_, target, EM_TRUE, touch);
    emscripten_set_touchmove_callback(selector_, target, EM_TRUE, touch);
    emscripten_set_touchend_callback(selector_, target, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(selector_, target, EM_TRUE, touch);
    emscripten_set_mousedown_callback(selector_, target, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(selector_, target, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(selector_, target, EM_TRUE, mouse);
}

BrowserPointer::BrowserPointer(const char* selector) : selector_(selector) { Subscribe(this); }

BrowserPointer::~BrowserPointer() { Subscribe(nullptr); }

void BrowserPointer::FingerDown(int finger, Vec2 css) {
    // Without an Input the finger is not claimed, so its later moves and lift are ignored too,
    // even if an Input arrives meanwhile.
    if (finger_ != NoFinger || !input_) return;
    finger_ = finger;
    input_->FeedPointer(true, Pixels(css));
}

void BrowserPointer::FingerMoved(int finger, Vec2 css) {
    if (finger != finger_ || !input_) return;
    input_->FeedPointerPosition(Pixels(css));
}

void BrowserPointer::FingerUp(int finger, Vec2 css) {
    if (finger != finger_) return;
    // Released even without an Input; otherwise FingerDown would refuse every later touch.
    finger_ = NoFinger;
    if (input_) input_->FeedPointer(false, Pixels(css));
}

void BrowserPointer::MouseButton(bool down, Vec2 css) {
    // An unchanged state is dropped: a release whose press was ignored during a touch finds
    // mouse_down_ already false and feeds nothing.
    if (finger_ != NoFinger || !input_ || down == mouse_down_) return;
    mouse_down_ = down;
    input_->FeedPointer(down, Pixels(css));
}

void BrowserPointer::MouseMoved(Vec2 css) {
    if (finger_ != NoFinger || !input_) return;
    input_->FeedPointerPosition(Pixels(css));
}

}  // namespace platform
