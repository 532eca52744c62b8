#pragma once
// A list of listeners that a widget calls in the order they were added (a listener added twice
// is called twice). Listeners added or removed while the event runs take effect from its next
// run; a listener may remove itself, or invoke the event again, from inside its call.
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back(
            Entry{++last_id_, std::make_shared<const Listener>(std::move(listener))});
        return last_id_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // Each run walks its own copy of the list, which keeps a listener that removes itself
        // alive until it returns. The copies are kept from run to run (one per nesting depth),
        // so a slider dragged every frame allocates nothing.
        if (depth_ == runs_.size()) runs_.emplace_back();
        std::vector<std::shared_ptr<const Listener>>& run = runs_[depth_];
        for (const Entry& e : listeners_) run.push_back(e.Call);
        const RunScope scope(*this, run);
        for (const auto& call : run) {
            if (*call) (*call)(args...);
        }
    }

private:
    struct Entry {
        int Id = 0;
        std::shared_ptr<const Listener> Call;
    };
    // Leaves the run's depth and lets go of its copy, also when a listener throws.
    class RunScope {
    public:
        RunScope(const UiEvent& event, std::vector<std::shared_ptr<const Listener>>& run)
            : event_(event), run_(run) {
            ++event_.depth_;
        }
        ~RunScope() {
            run_.clear();
            --event_.depth_;
        }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        const UiEvent& event_;
        std::vector<std::shared_ptr<const Listener>>& run_;
    };

    std::vector<Entry> listeners_;
    int last_id_ = 0;
    // A deque, so that a nested run adding its copy leaves the outer runs' copies in place.
    mutable std::deque<std::vector<std::shared_ptr<const Listener>>> runs_;
    mutable std::size_t depth_ = 0;
};

}  // namespace platform
