#pragma once
// One GLFW window with an OpenGL ES 3.0 context created through EGL. It turns the window's
// mouse and keys into engine input: the left button is the primary pointer.
#include <string>

#include "platform/host/PointerPixels.h"

struct GLFWwindow;

namespace platform {

class Input;

class GlfwWindow {
public:
    struct Settings {
        int Width = 540;
        int Height = 960;
        std::string Title = "Carry-On";
    };

    enum class OpenResult { Ok, NoDisplay, NoContext };

    GlfwWindow() = default;
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // Starts GLFW and opens the window with its context current. On failure `error` says what
    // failed and why; NoDisplay means the window system itself did not start.
    OpenResult Open(const Settings& settings, std::string& error);

    // Where mouse and key events go; null drops them.
    void SetInput(Input* input) { input_ = input; }
    // False drops the mouse (the keys still go to the input).
    void SetPointerInput(bool enabled) { pointer_input_ = enabled; }
    void PollEvents();
    bool ShouldClose() const;
    void SwapBuffers();
    // Window units and framebuffer pixels; zero while minimised.
    PixelScale Scale() const;

private:
    static void OnCursorPos(GLFWwindow* window, double x, double y);
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    Vec2 CursorPixels(double x, double y) const;

    GLFWwindow* window_ = nullptr;
    bool glfw_started_ = false;
    Input* input_ = nullptr;
    bool pointer_input_ = true;
};

}  // namespace platform
