#pragma once

#include "BuildSettings.h"
#include "platform/net/HttpRequest.h"

#include <string>

namespace tavik {

class RoundUsageSource;

// Reports what the player does to the game server, one URL-encoded form POST per event; fire and
// forget: nothing waits for an answer and a failure is only logged. Every operation is static
// and does nothing while no manager exists. Bonus, life, key and wheel events also report a
// resource flow to the analytics service. The user id comes from the progression record of
// LevelsLoader, the resource balance and the tutorial flag from PlayerManager.
class APIManager {
public:
    static inline APIManager* instance = nullptr;
    // The game's version and its number, from the build's one version.
    static constexpr const char* version = settings::VERSION;
    static constexpr int bundleVersion = settings::BUNDLE_VERSION;

    // Becomes `instance`. An empty url turns reporting off: no request is made and one
    // information line says so; login counting and analytics flows go on.
    explicit APIManager(std::string url = settings::SERVER_URL,
                        std::string feedbackUrl = settings::FEEDBACK_URL);
    ~APIManager();
    APIManager(const APIManager&) = delete;
    APIManager& operator=(const APIManager&) = delete;

    // The round screen registers itself here while it lives (nullptr to leave).
    void SetRoundUsage(const RoundUsageSource* source) { roundUsage = source; }

    static void LoginEvent();
    static void SoldeEvent();
    static void StartRoundEvent(int numLevel, const std::string& wordToGuess,
                                const std::string& type);
    static void UseBonusEvent(const std::string& name);
    static void BonusEvent(int amount, const std::string& from);
    static void EndGameEvent(int win, int pointsPercent, const std::string& proposition);
    static void LifeKeyEvent(const std::string& type, const std::string& from, int amount);
    static void SecretWordPropositionEvent(int niveau, int win, const std::string& proposition,
                                           int id);
    static void RoueEvent(const std::string& gain, int amount);
    // A new user id: UTC seconds since 1970 in decimal, then 6 random letters.
    static std::string GenerateUserId();

    // "user" (when a progression exists), "datecreated" (local time), "event".
    static HttpFields GetBaseForm(const std::string& eventType);

    // The event endpoint; empty when reporting is off.
    std::string URL;
    std::string feedbackFormUrl;
    // The login event has been sent in this run.
    bool logged = false;
    // Identifies the current round from its start to the next round's start.
    std::string roundHash;

private:
    static void SendRequest(HttpFields form, const std::string& eventType);

    const RoundUsageSource* roundUsage = nullptr;
};

} // namespace tavik
