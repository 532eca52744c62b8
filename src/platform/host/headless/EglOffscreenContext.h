#pragma once
// An OpenGL ES 3 context with no window and no display: EGL's surfaceless platform on Mesa,
// drawing into render targets only (headless screenshots, pixel tests, the render benchmark).
#include <string>

namespace platform {

class EglOffscreenContext {
public:
    EglOffscreenContext() = default;
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    // Creates the context and makes it current. False with `error` saying which step failed.
    bool Create(std::string& error);
    bool Current() const { return context_ != nullptr; }

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
