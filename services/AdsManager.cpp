#include "services/AdsManager.h"

#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"

namespace tavik {

void AdsManager::RequestVideo(int type, const OptionalParameters& hash) {
    lastType = type;
    lastHash = hash;
    OnVideoNotAvailable();
}

void AdsManager::OnVideoNotAvailable() {
    AlertManager* alerts = AlertManager::instance;
    if (alerts == nullptr) {
        return;
    }
    alerts->CloseShortageAlert(false);
    alerts->SingleAnswerAlertShiny(
        GameTexts::Text(terms::ALERT_ADS_NO_VIDEO), VideoClipHandler::Theme::TRISTE,
        ButtonAction([] { PreventTimer(); }, GameTexts::Text(terms::ALERT_BUTTON_COMPRIS)));
}

void AdsManager::PreventTimer() {
    if (unpauseTimerAfterAlert) {
        unpauseTimerAfterAlert();
    }
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlertShiny();
    }
}

} // namespace tavik
