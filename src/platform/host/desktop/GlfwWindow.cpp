/*
 * Opens the window and its context, then forwards events to the engine's input. GLFW's callbacks
 * are plain functions, so each finds its GlfwWindow through the window's user pointer, and they
 * run while PollEvents is on the stack. Open must succeed before SwapBuffers or Scale is called,
 * since both pass window_ straight to GLFW.
 */
#include "platform/host/desktop/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/core/Input.h"
#include "platform/host/desktop/GlfwKeys.h"

namespace platform {

namespace {

// GLFW reports errors through a callback without user data; the last one is kept for the
// message of the call that failed.
std::string& LastGlfwError() {
    static std::string text;
    return text;
}

void RememberGlfwError(int /*code*/, const char* description) {
    LastGlfwError() = description ? description : "unknown GLFW error";
}

// Clears the text after copying it, so that a later failure cannot show the reason of an earlier
// one.
std::string TakeGlfwError() {
    std::string text = LastGlfwError().empty() ? "no reason given" : LastGlfwError();
    LastGlfwError().clear();
    return text;
}

}  // namespace

// The window goes before GLFW is terminated. Both checks let a window that never opened, or opened
// only half-way, be destroyed too.
GlfwWindow::~GlfwWindow() {
    if (window_) glfwDestroyWindow(window_);
    if (glfw_started_) glfwTerminate();
}

GlfwWindow::OpenResult GlfwWindow::Open(const Settings& settings, std::string& error) {
    // Set before glfwInit, which GLFW allows, so that the reason for a failed start is caught as
    // well.
    glfwSetErrorCallback(RememberGlfwError);
    if (!glfwInit()) {
        error = "no display: the window system did not start (" + TakeGlfwError() + ")";
        return OpenResult::NoDisplay;
    }
    // From here on the destructor must terminate GLFW, even if creating the window fails below.
    glfw_started_ = true;

    // Hints persist between windows, so they start from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    window_ =
        glfwCreateWindow(settings.Width, settings.Height, settings.Title.c_str(), nullptr, nullptr);
    if (!window_) {
        error = "cannot open a window with an OpenGL ES 3.0 context through EGL (" +
                TakeGlfwError() + ")";
        return OpenResult::NoContext;
    }
    glfwMakeContextCurrent(window_);
    // Applies to the current context, so it has to follow glfwMakeContextCurrent; with 1, a swap
    // waits for the display's refresh.
    glfwSwapInterval(1);

    // GLFW keeps this raw address, so the object must stay where it is; the deleted copy
    // operations see to that.
    glfwSetWindowUserPointer(window_, this);
    glfwSetCursorPosCallback(window_, OnCursorPos);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetKeyCallback(window_, OnKey);
    return OpenResult::Ok;
}

void GlfwWindow::PollEvents() { glfwPollEvents(); }

bool GlfwWindow::ShouldClose() const { return window_ && glfwWindowShouldClose(window_); }

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window_); }

PixelScale GlfwWindow::Scale() const {
    PixelScale scale;
    glfwGetWindowSize(window_, &scale.WindowWidth, &scale.WindowHeight);
    glfwGetFramebufferSize(window_, &scale.FramebufferWidth, &scale.FramebufferHeight);
    return scale;
}

// Asks for the scale at each event, so a resize or a move to a screen of another density counts at
// once.
Vec2 GlfwWindow::CursorPixels(double x, double y) const {
    return WindowToPixels({static_cast<float>(x), static_cast<float>(y)}, Scale());
}

void GlfwWindow::OnCursorPos(GLFWwindow* window, double x, double y) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    if (!self->input_ || !self->pointer_input_) return;
    self->input_->FeedPointerPosition(self->CursorPixels(x, y));
}

void GlfwWindow::OnMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    if (!self->input_ || !self->pointer_input_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0.0;
    double y = 0.0;
    // The button event carries no position, so the cursor is asked for here; press and release
    // both reach the input with the place they happened.
    glfwGetCursorPos(window, &x, &y);
    self->input_->FeedPointer(action == GLFW_PRESS, self->CursorPixels(x, y));
}

void GlfwWindow::OnKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    // A held key's repeats add nothing: it is already down.
    if (!self->input_ || action == GLFW_REPEAT) return;
    const KeyCode code = KeyFromGlfw(key);
    if (code != KeyCode::None) self->input_->FeedKey(code, action == GLFW_PRESS);
}

}  // namespace platform
