#include "services/APIManager.h"

#include "platform/Services.h"
#include "platform/WallClock.h"
#include "presentation/Tools.h"

// Placeholder until event reporting lands: every report is dropped.
namespace tavik {

void APIManager::LoginEvent() {}
void APIManager::SoldeEvent() {}
void APIManager::StartRoundEvent(int, const std::string&, const std::string&) {}
void APIManager::UseBonusEvent(const std::string&) {}
void APIManager::BonusEvent(int, const std::string&) {}
void APIManager::EndGameEvent(int, int, const std::string&) {}
void APIManager::LifeKeyEvent(const std::string&, const std::string&, int) {}
void APIManager::SecretWordPropositionEvent(int, int, const std::string&, int) {}
void APIManager::RoueEvent(const std::string&, int) {}

std::string APIManager::GenerateUserId() {
    return std::to_string(Tools::timestamp(Services::Get().Wall().NowUtc())) +
           Tools::GenerateRandomString(6);
}

} // namespace tavik
