#pragma once

#include "content/LevelDesign.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavik::contenttool {

// Positions of records by key, the first record of a key winning as in the game's lookups.
class IdMap {
public:
    template <class List, class Key>
    void Build(const List& list, Key key) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            positions.try_emplace(key(list[i]), i);
        }
    }
    std::optional<std::size_t> Find(int id) const;

private:
    std::unordered_map<int, std::size_t> positions{};
};

// Lookups over one content set, built once so that large content checks in linear time.
class ContentIndex {
public:
    explicit ContentIndex(const LevelDesign& design);

    const QuizzCategory* QuizzPattern(int id) const;
    const ClueCategory* CluePattern(int id) const;
    const SecretCategory* SecretCategoryOf(int id) const;
    const Penalty* PenaltyOf(int id) const;
    const RewardPattern* RewardOf(int id) const;
    const Bonus* BonusOf(int id) const;
    const SecretQuestion* SecretWord(int secretWordId) const;
    // The bonus type with that name, or none.
    const Bonus* BonusNamed(const std::string& name) const;
    // Positions in clueQuestions of the clues leading to that secret word, in list order.
    const std::vector<std::size_t>& CluesOf(int secretWordId) const;

    const IdMap& QuizzPatterns() const { return quizzPatterns; }
    const IdMap& CluePatterns() const { return cluePatterns; }
    const IdMap& SecretCategories() const { return secretCategories; }
    const IdMap& Penalties() const { return penalties; }
    const IdMap& Rewards() const { return rewards; }
    const IdMap& Bonuses() const { return bonuses; }
    const IdMap& SecretWords() const { return secretWords; }

private:
    const LevelDesign& design;
    IdMap quizzPatterns{};
    IdMap cluePatterns{};
    IdMap secretCategories{};
    IdMap penalties{};
    IdMap rewards{};
    IdMap bonuses{};
    IdMap secretWords{};
    std::unordered_map<std::string, std::size_t> bonusesByName{};
    std::unordered_map<int, std::vector<std::size_t>> cluesByWord{};
};

} // namespace tavik::contenttool
