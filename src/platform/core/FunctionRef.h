#pragma once
// A call-only reference to a callable that outlives the call it is passed to: one pointer and
// one trampoline, where a template parameter would copy the callee's whole body into every
// caller (which the page's size budget feels) and std::function would allocate.
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    // NOLINTBEGIN(google-explicit-constructor): passed like the callable itself
    FunctionRef(R (*function)(Args...)) noexcept
        : callee_{.function = function}, call_([](Callee callee, Args... args) -> R {
              return callee.function(std::forward<Args>(args)...);
          }) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             !std::is_function_v<std::remove_reference_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>) FunctionRef(F&& f)
    noexcept
        : callee_{.object = const_cast<void*>(static_cast<const void*>(std::addressof(f)))},
          call_([](Callee callee, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(callee.object))(
                  std::forward<Args>(args)...);
          }) {}
    // NOLINTEND(google-explicit-constructor)

    R operator()(Args... args) const { return call_(callee_, std::forward<Args>(args)...); }

private:
    union Callee {
        void* object;
        R (*function)(Args...);
    };
    Callee callee_;
    R (*call_)(Callee, Args...);
};

}  // namespace platform
