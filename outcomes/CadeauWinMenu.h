#pragma once

#include "platform/engine/RoutineHandle.h"
#include "shell/Menu.h"

#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class Button;
class Label;
class PositionTween;
class RotationTween;
class ScaleTween;
class Sprite;
class Widget;

// The gift screen: opened in place over an end screen whose gauge crossed a level, it reveals
// the gift already drawn and granted there ("CadeauName" of its table), then goes on at a tap or
// after a fixed time to where the end screen's button would have led. Two objects of this class
// exist, one for the quiz and secret-word ends and one for the clue end; each is carried as an
// overlay by its end screens and stays out of sight until it is opened.
class CadeauWinMenu : public Menu {
public:
    static constexpr const char* NO_KEY_TEXT =
        "Vous n'avez pas assez de clé pour jouer à cet Indice.";
    static constexpr const char* KEY_VIDEO_LABEL = "+1 CLÉ";
    static constexpr const char* BACK_TO_MAIN_MENU = "RETOUR AU MENU PRINCIPAL";
    static constexpr const char* TAP_HINT = "Touchez le cadeau pour continuer";
    // The screen waits this long before the reveal starts, and the reveal's own length plus this
    // long before it goes on by itself.
    static constexpr double START_DELAY_SECONDS = 1;
    static constexpr double LEAVE_AFTER_REVEAL_SECONDS = 2.5;
    static constexpr double BACKDROP_FADE_SECONDS = 0.5;
    static constexpr double LEAVE_FADE_SECONDS = 0.3;

    explicit CadeauWinMenu(std::string name);
    ~CadeauWinMenu() override;

    Widget* prizeContainer = nullptr;
    Widget* cadeauContainer = nullptr;
    Widget* middleContainer = nullptr;
    // Brings the gift box down to its place under the prize.
    PositionTween* cadeauXMove = nullptr;
    Sprite* cadeauSprite = nullptr;
    Sprite* rewardSprite = nullptr;
    Label* rewardLabel = nullptr;
    // The fades of the light rays behind the gift.
    std::vector<AlphaTween*> striesTweens;
    // The shadow under the gift box.
    Widget* cadeauMoveXTween = nullptr;
    // The bow of the gift box, and its fade as it flies off.
    Sprite* noeud = nullptr;
    AlphaTween* noeudLabel = nullptr;
    // The tap zone of the gift: on only while the reveal runs.
    Button* collider = nullptr;
    OptionalParameters hash;
    RoutineHandle moveScreenRoutine;

    void Init(const OptionalParameters& table) override;
    using Menu::Init;
    void StartAfterAnimation() override;
    // Fades out as the switch away starts.
    void Close() override;
    void CloseAfterAnimation() override;

    // Leaves for where the table says; run by the timer and by a tap on the gift.
    void GoToNextMenu();
    // The star effect behind the gift, launched by the opening.
    void LaunchFX();
    // The next clue round is paid with a key, or a shortage alert offers a key video.
    void CanGoToNextClue(const ParameterTable& table);
    void ConfirmUseKey();
    void GoToMainMenu();
    void WatchAdAndCloseAlert();
    void AdsManager_OnAdWatched(int type, const OptionalParameters& table);
    void EndTuto();

    // What a gift name shows: "+2" for two keys, else "+1".
    static std::string CountText(const std::string& cadeauName);
    // The reveal is running: the gift answers a tap.
    bool Revealing() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void BuildBackdrop();
    void BuildRays();
    void BuildGift();
    void BuildPrize();
    void BuildCounters();
    void BuildOpening();

    Routine WaitBeforeStart();
    Routine WaitBeforeNextMenu(double seconds);
    void Reveal();
    void ShowPrize(const std::string& cadeauName);

    Widget* backdrop = nullptr;
    AlphaTween* backdropFade = nullptr;
    AlphaTween* leaveFade = nullptr;
    Widget* rays = nullptr;
    RotationTween* raysTurn = nullptr;
    Label* rewardName = nullptr;
    Label* tapHint = nullptr;
    Vec2 cadeauRestPosition;
};

} // namespace tavik
