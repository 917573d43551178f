/*
 * Answers lookups by id or name over one level design. The constructor walks the lists once and
 * records positions; each lookup then turns a position back into a pointer into the design's own
 * list. No records are copied, so the design must outlive the index and its lists must stay
 * unchanged. An unknown key gives null, or an empty list for clues.
 */
#include "tools/content/ContentIndex.h"

namespace tavik::contenttool {

namespace {

// The position must come from a map built over this same list, as it is not checked against the
// list's size.
template <class Record>
const Record* At(const std::vector<Record>& list, std::optional<std::size_t> position) {
    return position ? &list[*position] : nullptr;
}

auto ById = [](const auto& record) { return record.id; };

} // namespace

std::optional<std::size_t> IdMap::Find(int id) const {
    const auto found = positions.find(id);
    if (found == positions.end()) {
        return std::nullopt;
    }
    return found->second;
}

ContentIndex::ContentIndex(const LevelDesign& design) : design(design) {
    quizzPatterns.Build(design.quizzCategories, ById);
    cluePatterns.Build(design.clueCategories, ById);
    secretCategories.Build(design.secretCategories, ById);
    penalties.Build(design.penalties, ById);
    rewards.Build(design.rewards, ById);
    bonuses.Build(design.bonuses, ById);
    secretWords.Build(design.database.secretQuestions,
                      [](const SecretQuestion& secret) { return secret.secretWordId; });
    for (std::size_t i = 0; i < design.bonuses.size(); ++i) {
        // When two bonuses share a name the first keeps its place, as with ids.
        bonusesByName.try_emplace(design.bonuses[i].name, i);
    }
    const std::vector<ClueQuestion>& clues = design.database.clueQuestions;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        // The list is created at a word's first clue. Clues naming a secret word that does not
        // exist are recorded too.
        cluesByWord[clues[i].secretWordId].push_back(i);
    }
}

const QuizzCategory* ContentIndex::QuizzPattern(int id) const {
    return At(design.quizzCategories, quizzPatterns.Find(id));
}

const ClueCategory* ContentIndex::CluePattern(int id) const {
    return At(design.clueCategories, cluePatterns.Find(id));
}

const SecretCategory* ContentIndex::SecretCategoryOf(int id) const {
    return At(design.secretCategories, secretCategories.Find(id));
}

const Penalty* ContentIndex::PenaltyOf(int id) const {
    return At(design.penalties, penalties.Find(id));
}

const RewardPattern* ContentIndex::RewardOf(int id) const {
    return At(design.rewards, rewards.Find(id));
}

const Bonus* ContentIndex::BonusOf(int id) const {
    return At(design.bonuses, bonuses.Find(id));
}

const SecretQuestion* ContentIndex::SecretWord(int secretWordId) const {
    return At(design.database.secretQuestions, secretWords.Find(secretWordId));
}

const Bonus* ContentIndex::BonusNamed(const std::string& name) const {
    const auto found = bonusesByName.find(name);
    return found == bonusesByName.end() ? nullptr : &design.bonuses[found->second];
}

const std::vector<std::size_t>& ContentIndex::CluesOf(int secretWordId) const {
    // Being static, the empty list outlives the call, so a reference to it can be returned for a
    // word without clues.
    static const std::vector<std::size_t> none;
    const auto found = cluesByWord.find(secretWordId);
    return found == cluesByWord.end() ? none : found->second;
}

} // namespace tavik::contenttool
