#include "app/SavingProblemNotice.h"

#include "app/LoadingScreen.h"
#include "platform/engine/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/NavigationManager.h"

namespace tavik {
namespace {

std::string CauseText(const StorageProblem& problem) {
    switch (problem.cause) {
    case StorageProblem::Cause::ReadOnly:
        return "le fichier de sauvegarde ou le disque est en lecture seule";
    case StorageProblem::Cause::NoAccess:
        return "le dossier n'autorise pas l'écriture";
    case StorageProblem::Cause::DiskFull:
        return "le disque est plein";
    case StorageProblem::Cause::Other:
        break;
    }
    return "erreur d'enregistrement (" + problem.detail + ")";
}

} // namespace

SavingProblemNotice::SavingProblemNotice(std::string name, const PreferenceStore& store)
    : Node(std::move(name)), store(store) {}

std::string SavingProblemNotice::Text(const StorageProblem& problem) {
    // No-break spaces inside the guillemets and before the colon, as French sets them.
    return "Votre progression ne peut pas être enregistrée dans le dossier «\u00A0" +
           problem.folder + "\u00A0»\u00A0: " + CauseText(problem) +
           ". Le jeu réessaie à chaque sauvegarde : libérez de la place ou rendez le dossier "
           "accessible en écriture pour ne rien perdre.";
}

bool SavingProblemNotice::LoadingScreenUp() const {
    const Scene* scene = GetScene();
    const Node* loading = scene != nullptr ? scene->Root().Find(loadingscreen::ROOT_NAME) : nullptr;
    return loading != nullptr && loading->ActiveInHierarchy();
}

void SavingProblemNotice::Update(const FrameTime& time) {
    const StorageProblem* problem = store.Problem();
    if (problem == nullptr) {
        shown = false;
        return;
    }
    AlertManager* alerts = AlertManager::instance;
    // Once the game shows a screen in place, the loading screen gone and no switch sliding: the
    // alerts and their mood clips are then all set up, and the screen's own start is over (a
    // round's resets the mood clips, which took the mascot off a popup opened before it).
    const NavigationManager* navigation = NavigationManager::instance;
    if (shown || alerts == nullptr || navigation == nullptr ||
        navigation->CurrentMenuName().empty() || navigation->IsInNavigation() ||
        LoadingScreenUp()) {
        return;
    }
    // A moment after that, so that the scene's own start (the mood clips' picture included) is
    // over before the popup opens.
    if (!screenSince) {
        screenSince = time.now;
    }
    if (time.now - *screenSince < SETTLE_SECONDS) {
        return;
    }
    shown = true;
    alerts->SingleAnswerAlert(Text(*problem), VideoClipHandler::Theme::TRISTE,
                              ButtonAction([alerts] { alerts->CloseAlert(true); },
                                           GameTexts::Text(terms::ALERT_BUTTON_OK)));
}

} // namespace tavik
