/*
 * Builds the game state that outcome tests start from and gives them short ways to read it. The
 * constructor writes the preferences, completes a content and hands it to LevelsLoader, then
 * derives the progression record, the current sequence and the round pattern from what
 * LevelsLoader holds, so these steps must keep their order. Much of the state is reached through
 * static members, so tests and managers work on the same data.
 */
#pragma once

#include "content/LevelsLoader.h"
#include "outcomes/RewardGaugeManager.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/APIManager.h"
#include "services/ModelReporting.h"
#include "services/RewardManager.h"
#include "tests/content/ContentFixtures.h"
#include "tests/support/TestServices.h"

#include <ostream>
#include <string>
#include <vector>

namespace tavik {

inline void PrintTo(const RewardGaugeManager::RewardGaugeData& data, std::ostream* out) {
    *out << nlohmann::ordered_json(data).dump();
}

} // namespace tavik

namespace tavik::testing {

// The game around the end of a round: content whose first quiz pattern (id 1) uses reward
// pattern 1 and whose secret category uses reward pattern 2, the tutorial over, a progression
// record, the player's resources, event reporting and the reward managers.
class OutcomesWorld {
public:
    static constexpr int QUIZZ_PATTERN = 1;
    static constexpr int QUIZZ_REWARDS = 1;
    static constexpr int SECRET_REWARDS = 2;

    explicit OutcomesWorld(int keys = 2, int lives = 5) {
        services.store.SetInt(prefs::HAS_ENDED_TUTO, 1);
        services.store.SetInt(prefs::REMAINING_KEY, keys);
        services.store.SetInt(prefs::REMAINING_LIFE, lives);
        auto content = MakeContent(2);
        QuizzCategory quizz;
        quizz.id = QUIZZ_PATTERN;
        quizz.rewardId = QUIZZ_REWARDS;
        content.quizzCategories.push_back(quizz);
        content.secretCategories.push_back({5, false, 0, 1, SECRET_REWARDS});
        // Ties the levels to category 5 added above, which in turn names SECRET_REWARDS.
        for (auto& level : content.sequences) {
            level.secretWordCategory = 5;
        }
        content.rewards.push_back({QUIZZ_REWARDS,
                                   {{0, "2key", 0, 0, 80, 0},
                                    {1, "1key", 0, 0, 50, 0},
                                    {2, "1life", 0, 0, 20, 0},
                                    {3, "bonus", 0, 0, 0, 0}}});
        content.rewards.push_back(
            {SECRET_REWARDS,
             {{0, "1key", 0, 0, 2, 9}, {1, "2key", 0, 0, 4, 0}, {2, "bonus", 0, 0, 6, 0}}});
        // The content is moved away here, so the lines below read it back through
        // LevelsLoader::LD.
        LevelsLoader::SetStandardLD(std::move(content));
        ProgressionDatas record;
        record.Init(*LevelsLoader::LD, "1734451503AbCdEf");
        LevelsLoader::ProgressionSave(record);
        LevelsLoader::CurrentSequence = LevelsLoader::LD->sequences[0];
        UsePattern(QUIZZ_PATTERN);
    }

    // The current round pattern becomes that quiz pattern of the content.
    void UsePattern(int quizzPatternId) {
        LevelsLoader::CurrentRoundPattern =
            CurrentRoundPattern(*LevelsLoader::LD->FindQuizzPattern(quizzPatternId));
    }
    // Found by position: this relies on the quiz rewards coming first in the list, and a change
    // made through the reference changes the loaded content.
    RewardPattern& QuizzRewards() { return LevelsLoader::LD->rewards[0]; }

    // Server events sent since the last call, each as "event value origin".
    std::vector<std::string> TakeReports() {
        // Reads from reportsRead on, then moves that mark to the end, so a second call with
        // nothing sent in between returns an empty list. The loop over names fixes the order
        // whatever the form's own: origin=quiz, event=win, value=3 becomes "win 3 quiz". An absent
        // field is skipped, and a request with none of the three still adds an empty line.
        std::vector<std::string> lines;
        for (std::size_t i = reportsRead; i < services.http.sent.size(); ++i) {
            std::string line;
            for (const char* name : {"event", "value", "origin"}) {
                for (const auto& [key, value] : services.http.sent[i].request.form) {
                    if (key == name) {
                        line += (line.empty() ? "" : " ") + value;
                    }
                }
            }
            lines.push_back(line);
        }
        reportsRead = services.http.sent.size();
        return lines;
    }

    int Keys() { return player.RemainingKey(); }
    int Lives() { return player.RemainingLife(); }
    int BonusStock() const { return LevelsLoader::ProgressionSave()->bonusesTotalCount; }

    // Declared first, so it is built before the managers below and destroyed after them.
    TestServices services;
    LevelsLoader loader;
    PlayerManager player;
    APIManager api{"https://jeu.example/api.php", ""};
    ModelReporting reporting;
    RewardManager rewards;
    RewardGaugeManager gauge{AnimationCurve::Linear()};

private:
    std::size_t reportsRead = 0;
};

} // namespace tavik::testing
