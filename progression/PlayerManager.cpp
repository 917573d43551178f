/*
 * Keeps lives and keys in the preference store and derives life regeneration from the wall-clock
 * time of the last change of lives. Each write of the lives count also stores that time, so it
 * restarts the interval. Start grants what is due since the stored time, then Update refreshes the
 * countdown and grants a life when it runs out. Two clocks are at work: UTC time measures the
 * interval across sessions, while game time only limits how often Update does its work.
 */
#include "progression/PlayerManager.h"

#include "platform/GameClock.h"
#include "platform/Log.h"
#include "platform/SaturatingMath.h"
#include "platform/Services.h"
#include "platform/store/PreferenceStore.h"
#include "progression/DateText.h"
#include "progression/NotificationManager.h"
#include "progression/PreferenceKeys.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr int INITIAL_LIVES = 5;
constexpr int INITIAL_BONUS_COPY = 30;

PreferenceStore& Store() {
    return Services::Get().Store();
}

UtcTime NowUtc() {
    return Services::Get().Wall().NowUtc();
}

double GameNow() {
    return Services::Get().Clock().Now();
}

// The stored integer; the default is written on the first read.
int ReadOrCreate(const char* key, int defaultValue) {
    // Writing the default makes the key exist, so other readers of the store find the same value.
    if (!Store().HasKey(key)) {
        Store().SetInt(key, defaultValue);
        return defaultValue;
    }
    return Store().GetInt(key);
}

// A stored count of lives or keys; one below zero (which play never writes) is read, and written
// back, as 0, so that it cannot lock the player out or regenerate past the limit.
int ReadCount(const char* key, int defaultValue) {
    const int count = ReadOrCreate(key, defaultValue);
    if (count >= 0) {
        return count;
    }
    Log::Warning(std::string("The stored ") + key + " holds " + std::to_string(count) +
                 ", a negative count; it is read as 0");
    Store().SetInt(key, 0);
    return 0;
}

// The time of the last change of lives, as stored; none when it is not stored or unreadable.
std::optional<UtcTime> StoredLastSaved() {
    // A missing date is normal on a first run and stays silent, while an unreadable one is logged.
    // In both cases LastSaved then stores the current time.
    if (!Store().HasKey(prefs::LAST_SAVED_DATE)) {
        return std::nullopt;
    }
    const auto text = Store().GetString(prefs::LAST_SAVED_DATE);
    const auto stored = datetext::ParseFullDateTime(text);
    if (!stored) {
        Log::Error("Unreadable LastSavedDate \"" + text +
                   "\": life regeneration starts again from now");
    }
    return stored;
}

} // namespace

PlayerManager::PlayerManager() {
    instance = this;
}

PlayerManager::~PlayerManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool PlayerManager::HasEndedTuto() {
    // Only a stored 1 counts as over.
    return ReadOrCreate(prefs::HAS_ENDED_TUTO, 0) == 1;
}

void PlayerManager::HasEndedTuto(bool ended) {
    Store().SetInt(prefs::HAS_ENDED_TUTO, ended ? 1 : 0);
}

int PlayerManager::RemainingLife() {
    return ReadCount(prefs::REMAINING_LIFE, INITIAL_LIVES);
}

void PlayerManager::RemainingLife(int lives) {
    // The time and the count are both stored before the event is raised, so listeners that read
    // them back see the new state.
    LastSaved(NowUtc());
    Store().SetInt(prefs::REMAINING_LIFE, lives);
    OnLivesChanged.Invoke();
}

int PlayerManager::RemainingKey() {
    return ReadCount(prefs::REMAINING_KEY, 0);
}

void PlayerManager::RemainingKey(int keys) {
    Store().SetInt(prefs::REMAINING_KEY, keys);
    OnKeysChanged.Invoke();
}

int PlayerManager::RemainingBonus() {
    if (!Store().HasKey(prefs::BONUS_REMAINING)) {
        Store().SetInt(prefs::BONUS_REMAINING, INITIAL_BONUS_COPY);
        return 0;
    }
    return Store().GetInt(prefs::BONUS_REMAINING);
}

void PlayerManager::AddLife(int nbLifeToAdd, const std::string& from) {
    lastLifeTimeUpdate = GameNow();
    // The addition saturates, so a very large gift stops at the integer limit instead of
    // overflowing. MAX_FREE_LIFE does not apply here.
    RemainingLife(SaturatingAdd(RemainingLife(), nbLifeToAdd));
    if (NotificationManager::instance != nullptr) {
        NotificationManager::instance->CancelNotification(FULL_LIVES_NOTIFICATION);
    }
    OnLifeKeyMoved.Invoke("life", from, nbLifeToAdd);
}

void PlayerManager::WinLife() {
    // This check keeps regeneration from going past 5 lives, whoever calls, including the loop in
    // Start.
    if (!HasEndedTuto() || RemainingLife() >= MAX_FREE_LIFE) {
        return;
    }
    // Set one second back so that the next Update is not held off by its once-a-second limit and
    // shows the restarted countdown.
    lastLifeTimeUpdate = GameNow() - 1;
    RemainingLife(RemainingLife() + 1);
    const int lives = RemainingLife();
    // Below the maximum, the notification is scheduled again for the new count; once 5 is reached
    // there is nothing left to announce.
    if (lives != MAX_FREE_LIFE) {
        ScheduleFullLivesNotification(lives);
    } else if (NotificationManager::instance != nullptr) {
        NotificationManager::instance->CancelNotification(FULL_LIVES_NOTIFICATION);
    }
    OnLifeKeyMoved.Invoke("life", "game", 1);
}

void PlayerManager::LooseLife() {
    // No lives are lost during the tutorial, and the count does not go below 0.
    if (!HasEndedTuto() || RemainingLife() <= 0) {
        return;
    }
    Log::Info("Lost a life");
    lastLifeTimeUpdate = GameNow() - 1;
    RemainingLife(RemainingLife() - 1);
    const int lives = RemainingLife();
    if (lives == MAX_FREE_LIFE) {
        return;
    }
    ScheduleFullLivesNotification(lives);
    OnLifeKeyMoved.Invoke("life", "game", -1);
}

void PlayerManager::AddKey(int amount, const std::string& from) {
    RemainingKey(SaturatingAdd(RemainingKey(), amount));
    // Keys from this source still raise OnKeysChanged through the setter, but no movement event.
    if (from != "roue_chance") {
        OnLifeKeyMoved.Invoke("key", from, amount);
    }
}

bool PlayerManager::TryConsumeKey(int amount, const std::string& from) {
    if (RemainingKey() <= 0) {
        return false;
    }
    RemainingKey(SaturatingSubtract(RemainingKey(), amount));
    // The amount is negated, as a negative movement means keys taken.
    OnLifeKeyMoved.Invoke("key", from, -amount);
    return true;
}

void PlayerManager::Start() {
    instance = this;
    OnLogin.Invoke();
    Log::Info("Executing PlayerManager Start");
    RemainingTimeBeforeEarningLife = std::chrono::seconds{0};

    // Whole intervals only: after 3000 seconds, 3000 / 1440 is 2.08, which gives 2 lives. This
    // must be computed before the loop, because the first WinLife sets the stored time to now.
    const double intervals =
        std::floor(static_cast<double>(SinceLastSaved().count()) / NB_SECOND_TO_WIN_A_LIFE);
    // Clamping before the cast keeps a very long absence within the range of int; more than 5
    // grants could never be used.
    const int grants = static_cast<int>(std::clamp(intervals, 0.0, double{MAX_FREE_LIFE}));
    for (int i = 0; i < grants; ++i) {
        Log::Info("Win Life");
        WinLife();
    }

    // More than a second back, so that the Update call below refreshes the countdown at once.
    lastLifeTimeUpdate = GameNow() - 1.1;
    OnLivesChanged.Invoke();
    Update();
}

void PlayerManager::Update() {
    if (RemainingLife() > MAX_FREE_LIFE || GameNow() - lastLifeTimeUpdate < 1) {
        return;
    }
    // With 600 seconds gone since the stored time, 1440 - 600 leaves 840 seconds.
    RemainingTimeBeforeEarningLife =
        std::chrono::seconds{NB_SECOND_TO_WIN_A_LIFE} - SinceLastSaved();
    OnCountdownChanged.Invoke();
    // Stamped before WinLife, which moves it back by a second; stamping afterwards would undo that
    // and delay the refreshed countdown.
    lastLifeTimeUpdate = GameNow();
    // The wall clock counts whole seconds: a remaining time of 0 is already past the life's due
    // instant.
    if (RemainingTimeBeforeEarningLife <= std::chrono::seconds{0}) {
        WinLife();
    }
    OnLivesChanged.Invoke();
}

void PlayerManager::OnApplicationPause(bool paused) {
    // Only going into the pause raises the event; resuming does nothing here.
    if (paused) {
        OnLeavingApp.Invoke();
    }
}

void PlayerManager::OnApplicationQuit() {
    OnLeavingApp.Invoke();
}

UtcTime PlayerManager::LastSaved() {
    const auto now = NowUtc();
    // The stored text is parsed only while nothing is cached. After that the setter keeps the
    // cache and the store in step.
    if (!cachedTime) {
        cachedTime = StoredLastSaved();
    }
    if (!cachedTime) {
        // The setter fills cachedTime, so the dereference at the end has a value on every path.
        LastSaved(now);
    } else if (*cachedTime > now) {
        // The clock was moved back: waiting for the old time would stop regeneration.
        Log::Warning("LastSavedDate lies in the future: life regeneration starts again from now");
        LastSaved(now);
    }
    return *cachedTime;
}

void PlayerManager::LastSaved(UtcTime time) {
    cachedTime = time;
    Store().SetString(prefs::LAST_SAVED_DATE, datetext::FormatFullDateTime(time));
}

std::chrono::seconds PlayerManager::SinceLastSaved() {
    return NowUtc() - LastSaved();
}

void PlayerManager::ScheduleFullLivesNotification(int lives) {
    // Whole intervals for the lives after the next one, plus what remains of the current interval.
    // With 3 lives and 0 seconds gone: (5 - 1 - 3) * 1440 + 1440 = 2880 seconds, two full
    // intervals.
    const auto delay =
        static_cast<std::int64_t>(MAX_FREE_LIFE - 1 - lives) * NB_SECOND_TO_WIN_A_LIFE +
        (NB_SECOND_TO_WIN_A_LIFE - SinceLastSaved().count());
    Log::Info("Time Remaining before displaying notification:" + std::to_string(delay));
    if (NotificationManager::instance != nullptr) {
        NotificationManager::instance->ScheduleNotification(FULL_LIVES_NOTIFICATION, delay,
                                                            FULL_LIVES_TITLE, FULL_LIVES_BODY);
    }
}

} // namespace tavik
