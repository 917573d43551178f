/*
 * Builds a titled screen in one of two looks, chosen once in the constructor. The full-screen look
 * lays a card with its texts over a gradient and gets an opening animation; the banner look is a
 * strip near the bottom with no opening. Init rewinds the opening before the base class runs its
 * own, and a back button exists only once SetBackAction has been called.
 */
#include "shell/PlaceholderMenu.h"

#include "platform/engine/Button.h"
#include "presentation/AudioManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/ScreenAnimations.h"
#include "shell/ShellSounds.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

PlaceholderMenu::PlaceholderMenu(std::string name, std::string screenTitle, Look look)
    : Menu(std::move(name)), title(std::move(screenTitle)) {
    if (look == Look::FullScreen) {
        BuildFullScreen();
        // Must follow BuildFullScreen: it looks up the card and its texts by name and dereferences
        // what it finds.
        BuildOpening();
    } else {
        BuildBanner();
    }
}

void PlaceholderMenu::BuildOpening() {
    // The card grows in, then what it says fades in.
    AnimationToRun card = GrowStep(*FindAs<Widget>("Card"), 0.3, 0.85f);
    AnimationToRun words = FadeInStep(*FindAs<Widget>("Title"), 0.25);
    // These join the title's step as sub-animations instead of forming steps of their own. A
    // widget renamed in BuildFullScreen must be renamed here too.
    for (const char* part : {"Emblem", "EmblemStar", "Divider", "Subtitle", "Description"}) {
        words.subAnimations.push_back(FadeInStep(*FindAs<Widget>(part), 0.25));
    }
    SetOpening(*this, {card, words});
}

void PlaceholderMenu::Init(const OptionalParameters& hash) {
    RewindOpening(*this);
    Menu::Init(hash);
}

void PlaceholderMenu::BuildFullScreen() {
    auto& background = AddChild<GradientBackground>("Background");
    background.SetColors(Color::FromBytes(132, 196, 236), Color::FromBytes(44, 104, 160));
    background.SetAnchor(*this);

    auto& card = AddSprite(*this, "Card", "panel", {860, 820}, {0, 40}, Color::White(), 2);
    card.SetType(SpriteType::Sliced);
    AddSprite(*this, "Emblem", "ring", {220, 220}, {0, 300}, ACCENT, 3);
    AddSprite(*this, "EmblemStar", "star", {110, 110}, {0, 300}, Color::White(), 4);
    AddLabel(*this, "Title", title, 78, INK, {760, 120}, {0, 120}, 4);
    AddSprite(*this, "Divider", {}, {420, 6}, {0, 40}, ACCENT.WithAlpha(0.35f), 4);
    AddTermLabel(*this, "Subtitle", terms::PLACEHOLDER_COMING_SOON, COMING_SOON, 56, ACCENT_DARK,
                 {760, 90}, {0, -40}, 4);
    AddTermLabel(*this, "Description", terms::PLACEHOLDER_DESCRIPTION,
                 "Cet écran arrive avec une prochaine version du jeu.", 40, INK_SOFT, {700, 130},
                 {0, -170}, 4);
}

void PlaceholderMenu::BuildBanner() {
    auto& banner = AddSprite(*this, "Banner", "card", {900, 190}, {0, 0}, Color::White(), 2);
    banner.SetType(SpriteType::Sliced);
    // Both anchors measure from the same edge and lie 340 - 150 = 190 apart, the height given
    // above.
    banner.BottomAnchor() = Anchor::To(*this, 0, 150);
    banner.TopAnchor() = Anchor::To(*this, 0, 340);
    AddLabel(banner, "Title", title, 56, INK, {800, 80}, {0, 35}, 3);
    AddTermLabel(banner, "Subtitle", terms::PLACEHOLDER_COMING_SOON, COMING_SOON, 40, ACCENT_DARK,
                 {800, 60}, {0, -45}, 3);
}

void PlaceholderMenu::SetBackAction(std::function<void()> action) {
    if (backButton == nullptr) {
        backButton = &AddRoundedButton(*this, "BackButton", "RETOUR", ACCENT, {520, 150}, {0, -520},
                                       6, terms::INFO_MENU_BACK);
    }
    // Without this, a second call would leave both actions running on one tap. It also drops
    // listeners added from outside through BackButton().
    backButton->OnPress().Clear();
    backButton->OnPress().Add(this, [back = std::move(action)] {
        AudioManager::PlaySound(shellsounds::BUTTON_TAP);
        // An empty action is allowed: the tap then only plays its sound.
        if (back) {
            back();
        }
    });
}

} // namespace tavik
