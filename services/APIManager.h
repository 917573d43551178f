#pragma once

#include <string>

namespace tavik {

// Reports what the player does to the game server, one URL-encoded form POST per event; fire and
// forget. Every operation is static and does nothing while no manager exists.
class APIManager {
public:
    static inline APIManager* instance = nullptr;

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
};

} // namespace tavik
