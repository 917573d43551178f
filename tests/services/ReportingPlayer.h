#pragma once

#include "content/LevelsLoader.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/ModelReporting.h"

#include <optional>
#include <string>

namespace tavik::testing {

// The player as event reporting reads it: 2 keys, 5 lives and 20 bonuses in the preference store
// behind a PlayerManager, and a progression record with a user id held by a LevelsLoader (none
// when userId is empty).
struct ReportingPlayer {
    explicit ReportingPlayer(PreferenceStore& store, bool hasEndedTuto = true,
                             std::optional<std::string> userId = "1734451503AbCdEf") {
        store.SetInt(prefs::REMAINING_KEY, 2);
        store.SetInt(prefs::REMAINING_LIFE, 5);
        store.SetInt(prefs::BONUS_REMAINING, 20);
        store.SetInt(prefs::HAS_ENDED_TUTO, hasEndedTuto ? 1 : 0);
        if (userId) {
            ProgressionDatas record;
            record.userId = *userId;
            LevelsLoader::ProgressionSave(record);
        }
    }

    LevelsLoader loader;
    PlayerManager player;
    ModelReporting reporting;
};

} // namespace tavik::testing
