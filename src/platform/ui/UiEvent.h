#pragma once
// A list of listeners that a widget calls in the order they were added (a listener added twice
// is called twice). Listeners added or removed while the event runs take effect from its next
// run.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back(Entry{++last_id_, std::move(listener)});
        return last_id_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.Id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.Call) e.Call(args...);
        }
    }

private:
    struct Entry {
        int Id = 0;
        Listener Call;
    };
    std::vector<Entry> listeners_;
    int last_id_ = 0;
};

}  // namespace platform
