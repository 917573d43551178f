#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tavik {

// A notification with any number of listeners, each registered under an owner so it can be
// removed again. Listeners that remove themselves before adding are registered once; raising
// works on a copy, so a listener may add or remove listeners while being called.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a listener; an owner may hold several (as when added twice without a removal).
    void Add(const void* owner, Handler handler) {
        handlers.push_back({owner, std::move(handler)});
    }

    // Removes every listener of that owner.
    void Remove(const void* owner) {
        std::erase_if(handlers, [owner](const Entry& entry) { return entry.owner == owner; });
    }

    // Calls every listener in the order added; listeners removed during the call are skipped.
    void Invoke(Args... args) const {
        const auto snapshot = handlers;
        for (const auto& entry : snapshot) {
            if (IsRegistered(entry.owner)) {
                entry.handler(args...);
            }
        }
    }

    bool HasHandlers() const { return !handlers.empty(); }
    std::size_t HandlerCount() const { return handlers.size(); }
    void Clear() { handlers.clear(); }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };

    bool IsRegistered(const void* owner) const {
        return std::any_of(handlers.begin(), handlers.end(),
                           [owner](const Entry& entry) { return entry.owner == owner; });
    }

    std::vector<Entry> handlers;
};

} // namespace tavik
