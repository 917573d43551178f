#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace tavik {

// A map that keeps the most recently used values within a budget of total cost, dropping the
// least recently used first. A value costlier than the whole budget is still kept, alone, until
// the next insertion: the caller is about to draw it.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget(budget) {}

    // The value under key, now the most recent; nullptr when absent.
    Value* Find(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return nullptr;
        }
        entries.splice(entries.begin(), entries, found->second);
        return &found->second->value;
    }

    // The value under key without making it the most recent; nullptr when absent.
    const Value* Peek(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->value;
    }

    // Stores value under key as the most recent, then drops old values until the total cost is
    // within the budget again. Returns the stored value.
    Value& Insert(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        entries.push_front({key, std::move(value), cost});
        index[key] = entries.begin();
        total += cost;
        while (total > budget && entries.size() > 1) {
            total -= entries.back().cost;
            index.erase(entries.back().key);
            entries.pop_back();
        }
        return entries.front().value;
    }

    void Erase(const Key& key) {
        const auto found = index.find(key);
        if (found != index.end()) {
            total -= found->second->cost;
            entries.erase(found->second);
            index.erase(found);
        }
    }

    void Clear() {
        index.clear();
        entries.clear();
        total = 0;
    }

    std::size_t Size() const { return entries.size(); }
    std::size_t Cost() const { return total; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    std::size_t budget;
    std::size_t total = 0;
    std::list<Entry> entries;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

} // namespace tavik
