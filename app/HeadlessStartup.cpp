/*
 * Runs the start-up sequence from a console and reports each stage on the given stream. Run claims
 * the data directory, installs the desktop services, builds a small set of managers, loads the
 * content, then turns a frame loop by hand in place of a scene. Afterwards it drains background
 * saves and network reports, makes the quit call and compares the stored progression with the one
 * in memory. Everything is a local of Run, so declaration order decides what outlives what.
 */
#include "app/HeadlessStartup.h"

#include "content/LevelsLoader.h"
#include "content/MultiThreadHandler.h"
#include "platform/DataDirectory.h"
#include "platform/DataDirectoryLock.h"
#include "platform/GameClock.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/SystemWallClock.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/store/OpenPreferenceStore.h"
#include "platform/store/PreferenceStore.h"
#include "progression/NotificationManager.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/APIManager.h"
#include "services/AudienceMeasurement.h"
#include "services/GameInfo.h"

#include <chrono>

namespace tavik {
namespace {

// Game time added per loop turn: the default 60 frames make 60 × 1/60 = 1 second of game time,
// however fast the loop really runs.
constexpr double FRAME_SECONDS = 1.0 / 60;

const char* RecordText(LevelsLoader::StartResult result) {
    switch (result) {
    case LevelsLoader::StartResult::RecordCreated:
        return "created";
    case LevelsLoader::StartResult::RecordRestored:
        return "restored";
    case LevelsLoader::StartResult::TutorialStarted:
        return "none yet (the tutorial keeps its own)";
    case LevelsLoader::StartResult::Failed:
        // Run returns before printing the record when the load failed, so this case only completes
        // the switch and shares the fallback text below.
        break;
    }
    return "none";
}

} // namespace

int HeadlessStartup::Run(const Options& options, std::ostream& out) {
    std::string error;
    const auto dataDir =
        PrepareDataDirectory(options.dataDir, DataDirectoryEnvironment::FromProcess(), &error);
    if (!dataDir) {
        out << error << "\n";
        return 1;
    }
    // Taken before the store is opened and declared ahead of it, so the lock object is still there
    // while the store and the managers are destroyed.
    const DataDirectoryLock lock(*dataDir);
    if (!lock.Held()) {
        out << "cannot use the data directory " << dataDir->string() << ": " << lock.Reason()
            << "\n";
        return 1;
    }
    SystemWallClock wallClock;
    GameClock gameClock;
    SeededRandom random;
    const auto store = OpenPreferenceStore(*dataDir, wallClock);
    DesktopDeviceInfo device(*dataDir);
    DesktopNotificationService notificationService(wallClock);
    CurlHttpClient http;
    JsonLinesAnalytics analytics(*dataDir, wallClock);
    // Holds plain pointers to the locals above, which must outlive every user. The managers are
    // declared further down and are therefore destroyed first.
    Services services;
    services.store = store.get();
    services.wallClock = &wallClock;
    services.gameClock = &gameClock;
    services.random = &random;
    services.device = &device;
    services.notifications = &notificationService;
    services.http = &http;
    services.analytics = &analytics;
    ScopedServices installed(services);

    MultiThreadHandler threads;
    APIManager api;
    AudienceMeasurement audience;
    audience.Start();
    GameInfo gameInfo;
    NotificationManager notifications;
    LevelsLoader loader;
    PlayerManager player;

    out << "data directory: " << dataDir->string() << "\n";
    const auto result = loader.Start(options.contentDir);
    if (result == LevelsLoader::StartResult::Failed) {
        out << "content could not be loaded from " << options.contentDir << " (see the log)\n";
        return 1;
    }
    const auto& standard = LevelsLoader::save_STANDARD_LD;
    out << "content loaded: " << standard.sequences.size() << " levels, "
        << standard.database.quizzQuestions.size() << " quiz questions, "
        << standard.database.clueQuestions.size() << " clue questions, "
        << standard.database.secretQuestions.size()
        << " secret words; tutorial: " << LevelsLoader::save_FTUE_LD.sequences.size() << " level\n";

    player.Start();
    // The same order as GameManagers::Update, with the clock advanced first. Notifications and
    // HTTP are polled here because no scene does it.
    for (int frame = 0; frame < options.frames; ++frame) {
        gameClock.Advance(FRAME_SECONDS);
        threads.Update();
        loader.Update();
        player.Update();
        notificationService.Update();
        http.Poll();
    }
    threads.WaitForWorkers();
    // One more turn once the workers are done, since no later frame would handle work that ended
    // during the wait.
    threads.Update();
    // The frames above take no real time: give the reports in flight a bounded moment to end.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Stops as soon as nothing is in flight. The deadline is checked only between waits, so the
    // loop can end slightly after the 3 seconds.
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) {
        http.WaitForCompletion(std::chrono::milliseconds(100));
        http.Poll();
    }

    const bool tutorialEnded = PlayerManager::HasEndedTuto();
    out << "tutorial: " << (tutorialEnded ? "ended" : "not ended") << "\n";
    out << "progression record: " << RecordText(result) << "\n";
    out << "lives: " << player.RemainingLife() << ", keys: " << player.RemainingKey()
        << ", bonus: " << player.RemainingBonus() << "\n";

    player.OnApplicationQuit();
    // Compares the store's content after the quit call with the record in memory; an empty record
    // does not count as saved.
    const bool saved = !loader.currentSaveJSON().empty() &&
                       store->GetString(prefs::PLAYER_PROGRESSION_SAVE) == loader.currentSaveJSON();
    // An unsaved record is reported but still exits with 0. Before the tutorial has ended it is
    // the expected outcome, hence the separate wording.
    out << "saved: "
        << (saved           ? "yes"
            : tutorialEnded ? "no"
                            : "no (saving waits for the end of the tutorial)")
        << "\n";
    return 0;
}

} // namespace tavik
