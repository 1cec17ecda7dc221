#pragma once
// A typed event with zero to four arguments.
//
// A listener is identified by its object and operation: a member function on an object, a free
// function, or a callable registered under an (owner, key) pair. Adding an identical listener
// again adds nothing; removing one made afresh for the same object and operation removes the
// earlier one. Dispatch calls the ordinary listeners from the most recently added back to the
// first, then the one-time listeners in the same backward order, each one-time listener removed
// just before it is called. Listeners removed during a dispatch are not called by it.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace lt {

class ListenerKey {
public:
    ListenerKey() = default;

    template <typename T, typename Method>
    static ListenerKey ForMember(const T* object, Method method) {
        static_assert(sizeof(Method) <= 16, "unexpected member pointer size");
        ListenerKey k;
        k._object = object;
        std::memcpy(k._op.data(), &method, sizeof(Method));
        k._type = &typeid(Method);
        return k;
    }
    template <typename Fn>
    static ListenerKey ForFunction(Fn* fn) {
        ListenerKey k;
        auto address = reinterpret_cast<std::uintptr_t>(fn);
        std::memcpy(k._op.data(), &address, sizeof(address));
        k._type = &typeid(Fn*);
        return k;
    }
    // A callable stands for the operation named by `key` on `owner`.
    static ListenerKey ForOwner(const void* owner, std::uintptr_t key) {
        ListenerKey k;
        k._object = owner;
        std::memcpy(k._op.data(), &key, sizeof(key));
        k._type = &typeid(void);
        return k;
    }

    bool operator==(const ListenerKey& o) const {
        return _object == o._object && _op == o._op && *_type == *o._type;
    }

private:
    const void* _object = nullptr;
    std::array<unsigned char, 16> _op{};
    const std::type_info* _type = &typeid(void);
};

template <typename... Args>
class EventRelay {
public:
    using Callback = std::function<void(Args...)>;

    template <typename T>
    void AddListener(T* object, void (T::*method)(Args...)) {
        Add(ListenerKey::ForMember(object, method), Bind(object, method), false);
    }
    template <typename T>
    void AddListenerOnce(T* object, void (T::*method)(Args...)) {
        Add(ListenerKey::ForMember(object, method), Bind(object, method), true);
    }
    template <typename T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        Remove(ListenerKey::ForMember(object, method));
    }

    void AddListener(void (*fn)(Args...)) { Add(ListenerKey::ForFunction(fn), fn, false); }
    void AddListenerOnce(void (*fn)(Args...)) { Add(ListenerKey::ForFunction(fn), fn, true); }
    void RemoveListener(void (*fn)(Args...)) { Remove(ListenerKey::ForFunction(fn)); }

    // Callables (lambdas) are identified by (owner, key).
    void AddListener(const void* owner, std::uintptr_t key, Callback fn) {
        Add(ListenerKey::ForOwner(owner, key), std::move(fn), false);
    }
    void AddListenerOnce(const void* owner, std::uintptr_t key, Callback fn) {
        Add(ListenerKey::ForOwner(owner, key), std::move(fn), true);
    }
    void RemoveListener(const void* owner, std::uintptr_t key) {
        Remove(ListenerKey::ForOwner(owner, key));
    }
    void RemoveAllListeners() {
        for (auto& e : _listeners) *e.alive = false;
        _listeners.clear();
    }

    void Dispatch(Args... args) {
        // Snapshot: listeners may add or remove listeners while we call them.
        std::vector<Entry> snapshot = _listeners;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (it->once || !*it->alive) continue;
            it->fn(args...);
        }
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (!it->once || !*it->alive) continue;
            Remove(it->key, true);
            it->fn(args...);
        }
    }

    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    bool HasListener(const ListenerKey& key) const { return Find(key, false) || Find(key, true); }

private:
    struct Entry {
        ListenerKey key;
        Callback fn;
        bool once;
        std::shared_ptr<bool> alive;
    };

    template <typename T>
    static Callback Bind(T* object, void (T::*method)(Args...)) {
        return [object, method](Args... args) { (object->*method)(args...); };
    }
    const Entry* Find(const ListenerKey& key, bool once) const {
        for (auto& e : _listeners)
            if (e.once == once && e.key == key) return &e;
        return nullptr;
    }
    void Add(ListenerKey key, Callback fn, bool once) {
        if (Find(key, once)) return;
        _listeners.push_back({key, std::move(fn), once, std::make_shared<bool>(true)});
    }
    void Remove(const ListenerKey& key, bool onceOnly = false) {
        for (auto it = _listeners.begin(); it != _listeners.end();) {
            if (it->key == key && (!onceOnly || it->once)) {
                *it->alive = false;
                it = _listeners.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<Entry> _listeners;
};

}  // namespace lt
