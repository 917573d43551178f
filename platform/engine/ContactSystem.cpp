/*
 * Compares the pairs touching now with those remembered from the last step and raises events for
 * the difference. Step works in phases: test all live pairs, sort out begun and ended ones, store
 * the new set, then call handlers. Colliders are held as plain pointers, so they must unregister
 * before they die.
 */
#include "platform/engine/ContactSystem.h"

#include "platform/engine/Collider.h"

#include <algorithm>

namespace tavik {

void ContactSystem::Register(Collider& collider) {
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) {
        colliders.push_back(&collider);
    }
}

void ContactSystem::Unregister(Collider& collider) {
    std::erase(colliders, &collider);
}

void ContactSystem::Step() {
    struct Pair {
        Collider* a;
        Collider* b;
    };
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    std::vector<Pair> begun;
    // Every test first, then the events: a handler that moves or hides something cannot change
    // what this frame found.
    const std::vector<Collider*> live = [this] {
        std::vector<Collider*> result;
        std::copy_if(colliders.begin(), colliders.end(), std::back_inserter(result),
                     [](const Collider* c) { return c->IsLive(); });
        return result;
    }();
    // Holds live colliders only, so one that was merely disabled is not found below either, and
    // its pairs end without an event.
    std::vector<std::pair<std::uint64_t, Collider*>> byId;
    for (Collider* collider : live) {
        byId.emplace_back(collider->Id(), collider);
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider* a = live[i];
            Collider* b = live[j];
            // Colliders on the same node are never paired.
            if (&a->Owner() == &b->Owner() || !a->Touches(*b)) {
                continue;
            }
            // Smaller id first, so a pair keeps its key when the list order changes: ids 7 and 3
            // give {3, 7} either way round.
            const std::pair<std::uint64_t, std::uint64_t> key{std::min(a->Id(), b->Id()),
                                                              std::max(a->Id(), b->Id())};
            now.insert(key);
            if (!touching.contains(key)) {
                begun.push_back({a, b});
            }
        }
    }
    const auto find = [&byId](std::uint64_t id) -> Collider* {
        const auto found = std::find_if(byId.begin(), byId.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        return found == byId.end() ? nullptr : found->second;
    };
    std::vector<Pair> ended;
    for (const auto& key : touching) {
        if (!now.contains(key)) {
            Collider* a = find(key.first);
            Collider* b = find(key.second);
            // A pair whose collider went away ends silently.
            if (a != nullptr && b != nullptr) {
                ended.push_back({a, b});
            }
        }
    }
    // Stored before the handlers run, so the next step compares with what this one found, whatever
    // they change.
    touching = std::move(now);

    const auto raise = [](Pair pair, bool begin) {
        // Colliders are freed only at the end of the frame, but a handler may switch one off.
        if (pair.a->ContactEvents() && pair.a->IsLive()) {
            (begin ? pair.a->OnBeginContact() : pair.a->OnEndContact()).Invoke(*pair.b);
        }
        // Liveness is asked again here because the first handler may have disabled b.
        if (pair.b->ContactEvents() && pair.b->IsLive()) {
            (begin ? pair.b->OnBeginContact() : pair.b->OnEndContact()).Invoke(*pair.a);
        }
    };
    // Ends come before begins: a collider that left one shape and entered another in the same
    // frame hears of the parting first.
    for (const Pair& pair : ended) {
        raise(pair, false);
    }
    for (const Pair& pair : begun) {
        raise(pair, true);
    }
}

} // namespace tavik
