#pragma once
// A widget's event (a button's onClick, a toggle's onValueChanged): listeners run in the order
// they were added. A listener added or removed while the event runs takes effect next time.
#include <functional>
#include <utility>
#include <vector>

namespace lt::platform {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = _nextId++;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
};

}  // namespace lt::platform
