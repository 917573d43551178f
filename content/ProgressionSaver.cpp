/*
 * Turns the progression record into JSON text and back, and puts the text in the preference store.
 * Both ways of saving take a number from the same counter and go through Keep, which decides
 * whether the text is stored. The lock covers only the worker's serialisation, not the shared
 * state, so saves and their completions must run on one thread.
 */
#include "content/ProgressionSaver.h"

#include "content/MultiThreadHandler.h"
#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PreferenceKeys.h"

namespace tavik {

ProgressionSaver::ProgressionSaver(std::mutex& serialisationLock, ThreadStarter starter)
    : lock(serialisationLock),
      startThread(starter ? std::move(starter) : ThreadStarter(MultiThreadHandler::StartThread)) {}

void ProgressionSaver::SaveInBackground(const ProgressionDatas& record) {
    const auto sequence = ++state->issued;
    auto snapshot = std::make_shared<const ProgressionDatas>(record);
    auto text = std::make_shared<std::optional<std::string>>();
    // The worker captures this reference and not the saver, so the mutex must outlive every worker
    // started here.
    auto& serialisationLock = lock;
    startThread(
        [snapshot, text, &serialisationLock] {
            std::lock_guard guard(serialisationLock);
            try {
                *text = Serialise(*snapshot);
            } catch (const std::exception& failure) {
                Log::Error(failure.what());
            }
        },
        [weakState = std::weak_ptr<State>(state), sequence, text] {
            // The saver may be gone when the completion runs; its save is then dropped. An empty
            // text means that serialisation threw, and the stored text stays as it was.
            const auto liveState = weakState.lock();
            if (!liveState || !text->has_value() ||
                !Keep(*liveState, sequence, std::move(**text))) {
                return;
            }
            // The commit runs on the store's writer thread; this thread goes on at once.
            Services::Get().Store().FlushInBackground([](bool committed) {
                if (committed) {
                    Log::Info("Save done.");
                }
            });
        });
}

bool ProgressionSaver::SaveNow(const ProgressionDatas& record) {
    const auto sequence = ++state->issued;
    std::string text;
    try {
        text = Serialise(record);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
    // A refused flush is logged by the store and retried by the next one.
    return Keep(*state, sequence, std::move(text)) && Services::Get().Store().Flush();
}

bool ProgressionSaver::Keep(State& state, std::uint64_t sequence, std::string text) {
    // If background save 1 is still running when SaveNow stores save 2, save 1 arrives with 1 <= 2
    // and is refused.
    if (sequence <= state.stored) {
        return false;
    }
    state.stored = sequence;
    state.currentSaveJSON = std::move(text);
    Services::Get().Store().SetString(prefs::PLAYER_PROGRESSION_SAVE, state.currentSaveJSON);
    return true;
}

std::string ProgressionSaver::Serialise(const ProgressionDatas& record) {
    return nlohmann::ordered_json(record).dump();
}

std::optional<ProgressionDatas> ProgressionSaver::Parse(const std::string& text,
                                                        std::string& error) {
    try {
        const auto document = nlohmann::json::parse(text);
        // Checked before the conversion, because the JSON library converts a fraction or an
        // oversized number to an int without an error.
        if (auto fault = FindNonInt32Number(document)) {
            error = *fault;
            return std::nullopt;
        }
        return document.get<ProgressionDatas>();
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

} // namespace tavik
