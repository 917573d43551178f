/*
 * Listens to the player and progression models for as long as the object lives and passes their
 * events on in two directions. A changed count or countdown becomes the name of a display
 * parameter, sent without its value through TranslationManager; resource moves and logins become
 * APIManager calls. The object's address is the key of its subscriptions.
 */
#include "services/ModelReporting.h"

#include "progression/PlayerManager.h"
#include "progression/ProgressionDatas.h"
#include "services/APIManager.h"
#include "services/TranslationManager.h"

#include <string>

namespace tavik {
namespace {

// Tells the labels showing that display parameter to refresh.
void Announce(std::string_view parameter) {
    TranslationManager::TranslationParamUpdated(std::string(parameter));
}

} // namespace

ModelReporting::ModelReporting() {
    // Each Remove before an Add clears a handler still held under this key, so one change is
    // announced once.
    PlayerManager::OnLivesChanged.Remove(this);
    PlayerManager::OnLivesChanged.Add(this, [] { Announce(TranslationManager::NB_LIFES); });
    PlayerManager::OnKeysChanged.Remove(this);
    PlayerManager::OnKeysChanged.Add(this, [] { Announce(TranslationManager::NB_KEYS); });
    PlayerManager::OnCountdownChanged.Remove(this);
    PlayerManager::OnCountdownChanged.Add(this,
                                          [] { Announce(TranslationManager::REMAINING_TIME); });
    ProgressionDatas::OnBonusStockChanged.Remove(this);
    ProgressionDatas::OnBonusStockChanged.Add(this, [] { Announce(TranslationManager::NB_BONUS); });
    PlayerManager::OnLifeKeyMoved.Remove(this);
    PlayerManager::OnLifeKeyMoved.Add(
        this, [](const std::string& resource, const std::string& from, int amount) {
            APIManager::LifeKeyEvent(resource, from, amount);
        });
    PlayerManager::OnLogin.Remove(this);
    PlayerManager::OnLogin.Add(this, [] { APIManager::LoginEvent(); });
}

// An event added to the constructor needs its Remove here, or its handler would go on reporting
// after the object is gone.
ModelReporting::~ModelReporting() {
    PlayerManager::OnLivesChanged.Remove(this);
    PlayerManager::OnKeysChanged.Remove(this);
    PlayerManager::OnCountdownChanged.Remove(this);
    ProgressionDatas::OnBonusStockChanged.Remove(this);
    PlayerManager::OnLifeKeyMoved.Remove(this);
    PlayerManager::OnLogin.Remove(this);
}

} // namespace tavik
