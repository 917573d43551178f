// The progression record's operations that read the content, defined beside it so that the
// record itself knows no content: building a new record from the content, bringing a stored one
// in line with content that has grown since (content only ever grows by appending, so entries
// and content records are matched by position), and the lookups by content name.
#include "content/LevelDesign.h"
#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaturatingMath.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PreferenceKeys.h"
#include "progression/ProgressionDatas.h"

#include <algorithm>

namespace tavik {
namespace {

constexpr int INITIAL_BONUS_STOCK = 20;
constexpr int BONUS_FOR_NEW_TYPE = 5;

// A random order of the positions 0..count-1: each step takes a uniform element of what is left.
std::vector<int> DrawClueOrder(std::size_t count) {
    std::vector<int> left(count);
    for (std::size_t i = 0; i < count; ++i) {
        left[i] = static_cast<int>(i);
    }
    std::vector<int> order;
    order.reserve(count);
    auto& random = Services::Get().Rng();
    while (!left.empty()) {
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
        order.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
}

// The first quiz round to play, the others not yet; every clue round locked.
void FillNewRoundStates(SequenceDatas& entry, const Sequence& level) {
    for (std::size_t i = 0; i < level.quizzList.size(); ++i) {
        entry.quizzListUnlocked.push_back(i == 0 ? RoundState::PLAY : RoundState::NOT_AVAILABLE);
    }
    entry.clueListUnlocked.assign(level.clueList.size(), RoundState::LOCK);
}

void AppendMissingRoundStates(SequenceDatas& entry, const Sequence& level) {
    auto& quiz = entry.quizzListUnlocked;
    if (quiz.size() < level.quizzList.size()) {
        const bool lastPlayed =
            quiz.empty() || quiz.back() == RoundState::DONE || quiz.back() == RoundState::MISS;
        quiz.push_back(lastPlayed ? RoundState::PLAY : RoundState::NOT_AVAILABLE);
        quiz.resize(level.quizzList.size(), RoundState::NOT_AVAILABLE);
    }
    if (entry.clueListUnlocked.size() < level.clueList.size()) {
        entry.clueListUnlocked.resize(level.clueList.size(), RoundState::LOCK);
    }
}

// True when the order holds each position 0 to rounds - 1 once.
bool IsOrderOf(std::vector<int> order, std::size_t rounds) {
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != static_cast<int>(i)) {
            return false;
        }
    }
    return order.size() == rounds;
}

void MigrateLevels(std::vector<SequenceDatas>& entries, const LevelDesign& LD) {
    const std::size_t existing = entries.size();
    for (std::size_t i = 0; i < LD.sequences.size(); ++i) {
        const auto& level = LD.sequences[i];
        const bool appended = i >= existing;
        if (appended) {
            entries.emplace_back();
        }
        auto& entry = entries[i];
        entry.numSequence = level.numSequence;
        if (appended) {
            // A record without any level opens its first one, as a new record does.
            const bool previousOpen = i == 0 || !entries[i - 1].isLocked;
            entry.isLocked = !(i == existing && previousOpen);
            FillNewRoundStates(entry, level);
        } else {
            AppendMissingRoundStates(entry, level);
        }
        // A player's clue rounds keep the clues they play when levels are added after them: only
        // an order that no longer fits its level is drawn again.
        if (appended || !IsOrderOf(entry.clueListOrder, level.clueList.size())) {
            entry.clueListOrder = DrawClueOrder(level.clueList.size());
        }
    }
}

template <typename History, typename Content, typename Make>
void AppendHistory(std::vector<History>& history, const std::vector<Content>& content, Make make) {
    for (std::size_t i = history.size(); i < content.size(); ++i) {
        history.push_back(make(content[i]));
    }
}

void MigrateBonuses(ProgressionDatas& record, const LevelDesign& LD) {
    const bool oldRecord = record.saveVersion < ProgressionDatas::CurrentSaveVersion;
    if (record.bonusesOwned.size() == LD.bonuses.size() && !oldRecord) {
        return;
    }
    int ownedTotal = 0;
    int addedTotal = 0;
    for (const auto& type : LD.bonuses) {
        if (const auto* owned = record.FindBonusOwned(type.id)) {
            ownedTotal = SaturatingAdd(ownedTotal, owned->amount);
        } else {
            record.bonusesOwned.push_back({type.id, BONUS_FOR_NEW_TYPE});
            addedTotal = SaturatingAdd(addedTotal, BONUS_FOR_NEW_TYPE);
        }
    }
    // An old record had no stock of its own: it is what the player owns. A current one keeps its
    // stock, and the types added to it bring their share.
    record.bonusesTotalCount =
        SaturatingAdd(oldRecord ? ownedTotal : record.bonusesTotalCount, addedTotal);
    Services::Get().Store().SetInt(prefs::BONUS_REMAINING, record.bonusesTotalCount);
}

void MigrateQuizRoundCount(std::vector<SequenceDatas>& entries, const LevelDesign& LD) {
    for (auto& entry : entries) {
        const auto* level = LD.FindSequence(entry.numSequence);
        if (level == nullptr || entry.quizzListUnlocked.size() == level->quizzList.size()) {
            continue;
        }
        if (entry.quizzListUnlocked.size() > level->quizzList.size()) {
            entry.quizzListUnlocked.resize(level->quizzList.size());
        } else {
            entry.quizzListUnlocked.push_back(entry.CanPlayClueRounds(false) ? RoundState::DONE
                                                                             : RoundState::PLAY);
        }
    }
}

} // namespace

void ProgressionDatas::Init(const LevelDesign& LD, const std::string& userID) {
    Log::Warning("User ID:" + userID);
    userId = userID;

    sequencesDatas.clear();
    for (std::size_t i = 0; i < LD.sequences.size(); ++i) {
        const auto& level = LD.sequences[i];
        SequenceDatas entry;
        entry.numSequence = level.numSequence;
        entry.isLocked = i != 0;
        FillNewRoundStates(entry, level);
        entry.clueListOrder = DrawClueOrder(level.clueList.size());
        sequencesDatas.push_back(std::move(entry));
    }

    auto& store = Services::Get().Store();
    bonusesTotalCount = INITIAL_BONUS_STOCK;
    store.SetInt(prefs::BONUS_REMAINING, INITIAL_BONUS_STOCK);
    bonusesOwned.clear();
    for (const auto& type : LD.bonuses) {
        bonusesOwned.push_back({type.id, 0});
    }

    questionsHistory.clear();
    for (const auto& question : LD.database.quizzQuestions) {
        questionsHistory.push_back({question.id, false});
    }
    cluesHistory.clear();
    for (const auto& question : LD.database.clueQuestions) {
        cluesHistory.push_back({question.id, 0, false, 0});
    }
    secretsHistory.clear();
    for (const auto& word : LD.database.secretQuestions) {
        secretsHistory.push_back({word.secretWordId, false});
    }

    store.SetInt(prefs::SAVE_VERSION, ProgressionDatas::CurrentSaveVersion);
    saveVersion = ProgressionDatas::CurrentSaveVersion;
}

void ProgressionDatas::UpdateSaveWithNewLD(const LevelDesign& LD) {
    auto& store = Services::Get().Store();
    if (store.HasKey(prefs::SAVE_VERSION)) {
        saveVersion = store.GetInt(prefs::SAVE_VERSION);
    }
    Log::Warning("Restaured UserID:" + userId);

    if (sequencesDatas.size() != LD.sequences.size()) {
        MigrateLevels(sequencesDatas, LD);
    }

    AppendHistory(questionsHistory, LD.database.quizzQuestions, [](const QuizzQuestion& q) {
        return QuestionHistory{q.id, false};
    });
    AppendHistory(cluesHistory, LD.database.clueQuestions, [](const ClueQuestion& q) {
        return ClueHistory{q.id, 0, false, 0};
    });
    for (auto& clue : cluesHistory) {
        if (clue.nbSyllabBonusUsed == -1) {
            clue.nbSyllabBonusUsed = 0;
        }
    }

    MigrateBonuses(*this, LD);

    AppendHistory(secretsHistory, LD.database.secretQuestions, [](const SecretQuestion& s) {
        return SecretHistory{s.secretWordId, false};
    });
    for (const auto& entry : sequencesDatas) {
        if (entry.secretWordId == -1) {
            continue;
        }
        for (auto& secret : secretsHistory) {
            if (secret.secretWordId == entry.secretWordId) {
                secret.AlreadyDone = true;
            }
        }
    }

    MigrateQuizRoundCount(sequencesDatas, LD);
    saveVersion = ProgressionDatas::CurrentSaveVersion;
}

BonusOwned* ProgressionDatas::FindBonusOwnedWithName(const std::string& name) {
    if (LevelsLoader::LD == nullptr) {
        return nullptr;
    }
    const auto* type = LevelsLoader::LD->FindBonusWithName(name);
    return type == nullptr ? nullptr : FindBonusOwned(type->id);
}

bool SequenceDatas::CanPlayClueRounds(bool displayLog) const {
    if (std::all_of(quizzListUnlocked.begin(), quizzListUnlocked.end(), [](RoundState state) {
            return state == RoundState::DONE || state == RoundState::MISS;
        })) {
        return true;
    }
    if (displayLog && Services::Installed() && Services::Get().analytics != nullptr) {
        const nlohmann::ordered_json level = LevelsLoader::CurrentSequence;
        const nlohmann::ordered_json saved = *this;
        Services::Get().analytics->ErrorEvent(ErrorSeverity::Debug,
                                              "currentSequence" + level.dump() +
                                                  "\ncurrentSequenceDatas : " + saved.dump());
    }
    return false;
}

} // namespace tavik
