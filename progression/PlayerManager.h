#pragma once

#include "platform/WallClock.h"
#include "platform/engine/Event.h"

#include <chrono>
#include <optional>
#include <string>

namespace tavik {

// The player's lives and keys, kept in the preference store. Lives come back one every 24
// minutes of real time up to 5, also while the app is closed; a notification tells when all
// are back. Every change of lives, keys and of the countdown is raised as an event, for the game
// server and the labels to follow.
class PlayerManager {
public:
    static constexpr int NB_SECOND_TO_WIN_A_LIFE = 1440;
    static constexpr int MAX_FREE_LIFE = 5;
    static constexpr int FULL_LIVES_NOTIFICATION = 100;
    static constexpr const char* FULL_LIVES_TITLE = "Toutes les vies rechargées";
    static constexpr const char* FULL_LIVES_BODY = "Vous pouvez à nouveau profiter de Tavik";

    static inline PlayerManager* instance = nullptr;

    // The number of lives, of keys, the countdown to the next life changed.
    static inline Event<> OnLivesChanged;
    static inline Event<> OnKeysChanged;
    static inline Event<> OnCountdownChanged;
    // Lives or keys ("life", "key") given or taken, with where they came from or went to.
    static inline Event<const std::string&, const std::string&, int> OnLifeKeyMoved;
    // The game started with this player (once per Start).
    static inline Event<> OnLogin;
    // The app is paused or quits: the progression must be written at once.
    static inline Event<> OnLeavingApp;

    // The time left before the next life.
    std::chrono::seconds RemainingTimeBeforeEarningLife{0};
    // Game time of the last countdown refresh.
    double lastLifeTimeUpdate = 0;

    PlayerManager();
    ~PlayerManager();
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    // True once the tutorial is over; creates the flag (not over) on the first read.
    static bool HasEndedTuto();
    static void HasEndedTuto(bool ended);

    int RemainingLife();
    // Also restarts the regeneration interval.
    void RemainingLife(int lives);
    int RemainingKey();
    void RemainingKey(int keys);
    // The bonus stock as mirrored in the preference store. A first read creates it and gives 0.
    int RemainingBonus();
    static int GetMaxFreeLife() { return MAX_FREE_LIFE; }

    // Adds lives beyond any limit.
    void AddLife(int nbLifeToAdd, const std::string& from);
    // One regenerated life, while the tutorial is over and the player has fewer than 5.
    void WinLife();
    void LooseLife();
    void AddKey(int amount, const std::string& from);
    // Spends keys; refuses (false) when the player has none.
    bool TryConsumeKey(int amount, const std::string& from);

    // Grants the lives regenerated while the app was closed and reports the login.
    void Start();
    // The life countdown, refreshed at most once a second of game time.
    void Update();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    UtcTime LastSaved();
    void LastSaved(UtcTime time);
    std::chrono::seconds SinceLastSaved();
    void ScheduleFullLivesNotification(int lives);

    std::optional<UtcTime> cachedTime;
};

} // namespace tavik
