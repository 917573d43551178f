/*
 * Searches a content set and draws questions and secret words from it. Results point into the
 * set's own vectors, so they hold only while that LevelDesign is neither reassigned nor altered.
 * Both draws filter by difficulty and by the history in the progression record, which they fetch
 * through LevelsLoader, and neither enters its own pick in that history.
 */
#include "content/LevelDesign.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "progression/GuardedCall.h"
#include "progression/IndexOutOfRangeError.h"
#include "progression/PlayerManager.h"
#include "progression/ProgressionDatas.h"

#include <algorithm>

namespace tavik {
namespace {

// Gives the address of the element inside the caller's list, not of a copy, so the list must
// outlive the result. With duplicates the earliest entry wins.
template <typename Record, typename Match>
const Record* FirstOf(const std::vector<Record>& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found == list.end() ? nullptr : &*found;
}

template <typename Record>
const Record* FirstWithId(const std::vector<Record>& list, int id) {
    return FirstOf(list, [id](const Record& record) { return record.id == id; });
}

// Text for the failure report: ids 4 and 9 give "[4, 9]", and no question gives "[]".
std::string IdList(const std::vector<const QuizzQuestion*>& questions) {
    std::string text = "[";
    for (std::size_t i = 0; i < questions.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(questions[i]->id);
    }
    return text + "]";
}

// The ordered JSON type keeps keys in the order they are written instead of sorting them by name.
std::string AsJson(const std::vector<const QuizzQuestion*>& questions) {
    auto json = nlohmann::ordered_json::array();
    for (const auto* question : questions) {
        json.push_back(*question);
    }
    return json.dump();
}

} // namespace

const Sequence* LevelDesign::FindSequence(int numSequence) const {
    return FirstOf(sequences,
                   [numSequence](const Sequence& s) { return s.numSequence == numSequence; });
}

const QuizzCategory* LevelDesign::FindQuizzPattern(int id) const {
    return FirstWithId(quizzCategories, id);
}

const ClueCategory* LevelDesign::FindCluePattern(int id) const {
    return FirstWithId(clueCategories, id);
}

const SecretCategory* LevelDesign::FindSecretCategory(int id) const {
    return FirstWithId(secretCategories, id);
}

const RewardPattern* LevelDesign::FindRewardPattern(int id) const {
    return FirstWithId(rewards, id);
}

const Penalty* LevelDesign::FindPenalty(int id) const {
    return FirstWithId(penalties, id);
}

const Bonus* LevelDesign::FindBonus(int id) const {
    return FirstWithId(bonuses, id);
}

const Bonus* LevelDesign::FindBonusWithName(const std::string& name) const {
    return FirstOf(bonuses, [&name](const Bonus& bonus) { return bonus.name == name; });
}

// Matches on secretWordId rather than id, the same number that clue questions carry and
// GetClueQuestions takes.
const SecretQuestion* LevelDesign::FindSecretWord(int id) const {
    return FirstOf(database.secretQuestions,
                   [id](const SecretQuestion& word) { return word.secretWordId == id; });
}

std::vector<const ClueQuestion*> LevelDesign::GetClueQuestions(int secretWordId) const {
    std::vector<const ClueQuestion*> clues;
    for (const auto& clue : database.clueQuestions) {
        if (clue.secretWordId == secretWordId) {
            clues.push_back(&clue);
        }
    }
    return clues;
}

// Works in three steps: collect the candidates, choose an index, then fetch the element inside a
// guarded call that already holds the report. The report is built on every draw, not just on a
// failing one, because it has to exist before the call.
const QuizzQuestion* LevelDesign::DrawQuizzQuestion(int difficulty) const {
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    std::vector<const QuizzQuestion*> candidates;
    for (const auto& question : database.quizzQuestions) {
        // With no progression record there is no history, so difficulty alone decides.
        if (question.difficulty == difficulty &&
            (record == nullptr || !record->CheckQuestionHistory(question.id))) {
            candidates.push_back(&question);
        }
    }

    // Read once, so that the choice of index and the layout of the report follow the same answer.
    const bool tutorialEnded = PlayerManager::HasEndedTuto();
    int pick = 0;
    if (tutorialEnded) {
        // The fetch below counts on an exclusive upper bound: three candidates allow 0, 1 or 2.
        pick = Services::Get().Rng().Range(0, static_cast<int>(candidates.size()));
    } else {
        // Index 0 then means the smallest id: candidates 7, 3, 5 become 3, 5, 7 and 3 is drawn.
        // The sort comes before the report, which therefore lists the ids in the order the index
        // refers to.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto* a, const auto* b) { return a->id < b->id; });
    }

    Suspects report = {{"rand", std::to_string(pick)}, {"availableQuizzes", IdList(candidates)}};
    if (record != nullptr) {
        report.emplace_back("PlayerFTUEProgressionSave", nlohmann::ordered_json(*record).dump());
    } else {
        // An empty optional sets a missing record apart from one that was written out as text.
        report.emplace_back("PlayerFTUEProgressionSave", std::nullopt);
    }
    std::pair<std::string, std::optional<std::string>> length{"availableQuizzes.Length",
                                                              std::to_string(candidates.size())};
    std::pair<std::string, std::optional<std::string>> datas{"availableQuizzesDatas",
                                                             AsJson(candidates)};
    if (tutorialEnded) {
        report.push_back(std::move(length));
        report.push_back(std::move(datas));
    } else {
        report.push_back(std::move(datas));
        report.push_back(std::move(length));
    }

    // Without candidates the fetch fails before the assignment, so this stays null and callers
    // must expect it.
    const QuizzQuestion* drawn = nullptr;
    GuardedCall::Run<IndexOutOfRangeError>("LevelDesign.DrawQuizzQuestion", report,
                                           [&] { drawn = ElementAt(candidates, pick); });
    return drawn;
}

// Keeps two lists in one pass so that running out of new words needs no second search. If words 5,
// 6 and 7 share the difficulty and 5 and 6 were given, only 7 can be drawn; once 7 is given too,
// all three are open again.
const SecretQuestion* LevelDesign::DrawSecretQuestion(int difficulty) const {
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    std::vector<const SecretQuestion*> ofDifficulty;
    std::vector<const SecretQuestion*> candidates;
    for (const auto& word : database.secretQuestions) {
        if (word.difficulty != difficulty) {
            continue;
        }
        ofDifficulty.push_back(&word);
        if (record == nullptr || !record->CheckSecretHistory(word.secretWordId)) {
            candidates.push_back(&word);
        }
    }
    if (candidates.empty()) {
        if (ofDifficulty.empty()) {
            Log::Error("No secret word of difficulty " + std::to_string(difficulty));
            return nullptr;
        }
        Log::Warning("Every secret word of difficulty " + std::to_string(difficulty) +
                     " has been given: one is given again");
        candidates = std::move(ofDifficulty);
    }
    // At least one candidate is left here, since the empty case has returned or taken the full
    // list, so the direct indexing has an element to reach.
    auto& random = Services::Get().Rng();
    return candidates[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(candidates.size())))];
}

} // namespace tavik
