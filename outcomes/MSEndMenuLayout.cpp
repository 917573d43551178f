// The secret-word end screen's widgets: the found word with its score and prize, the refused
// proposal's panel with its try-again button, and the next button.
#include "outcomes/MSEndMenu.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/Tools.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;
using endscreen::AddCard;
using endscreen::AddFade;
using endscreen::AddTranslated;

namespace {

// Both panels use these heights, so the title area and the button keep their places whichever
// result is shown; only the refused card moves, to CARD_Y + 40 = 210.
constexpr float TITLE_Y = 640;
constexpr float CARD_Y = 170;
constexpr float BUTTON_Y = -705;

} // namespace

// Leaves the title, word, score, prize picture and prize count without content and keeps pointers
// to them, because they depend on the result while the layout does not.
void MSEndMenu::BuildWinPanel() {
    auto& win = AddChild<Widget>("WinObject");
    win.SetAnchor(*this);
    WinObject = &win;

    auto& topArea = win.AddChild<Widget>("Top");
    topArea.SetSize(1080, 300);
    topArea.SetLocalPosition({0, TITLE_Y});
    auto& top = topArea.AddChild<Panel>("TopContainer");
    top.SetSize(1080, 300);
    top.SetDepth(8);
    winTopContainer = &top;
    winTitle =
        &AddTranslated(topArea, "WinTitle", kit, {}, 120, Color::White(), {760, 160}, {0, 0}, 4);
    // Parented to the title's own label and one depth below it (3 against 4), so the shadow
    // follows the title and is drawn behind it.
    auto& shadow = AddLabel(winTitle->Shown(), "Shadow", "", 120, ACCENT_DARK.WithAlpha(0.5f),
                            {760, 160}, {5, -8}, 3);
    // Both labels are set from the same announcement, so the shadow repeats the title's wording.
    // The lambda holds the shadow by reference: whoever removes that label must also replace this
    // listener.
    winTitle->Text().SetListener([this, &shadow](const std::string& shown) {
        winTitle->Shown().SetText(shown);
        shadow.SetText(shown);
    });

    auto& middle = win.AddChild<Widget>("MiddlePanel");
    middle.SetSize(920, 640);
    middle.SetLocalPosition({0, CARD_Y});
    auto& card = AddCard(middle, "Background", {920, 640}, {0, 0}, 4);
    AddTranslated(card, "Found", kit, terms::MS_END_MENU_WIN_SECRET_FOUND, 44, INK_SOFT, {820, 60},
                  {0, 250}, 5);
    wordLabel = &AddLabel(card, "WordLabel", "", 100, ACCENT_DARK, {840, 130}, {0, 160}, 5);
    scoreLabel = &AddLabel(card, "ScoreLabel", "", 56, AMBER_TEXT, {820, 80}, {0, 55}, 5);
    AddSprite(card, "Divider", {}, {620, 5}, {0, -15}, ACCENT.WithAlpha(0.3f), 5);
    auto& container = card.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 70);
    container.SetLocalPosition({0, -80});
    // Starts on the term for no prize, so the sentence has a wording before a reward is known.
    prizeSentence = &AddTranslated(container, "Label", kit, terms::MS_END_MENU_WIN_NOTHING, 46, INK,
                                   {820, 70}, {0, 0}, 5);
    // The picture and its count form one row, left and right of the card's middle. The height of
    // 130 is fixed and the width follows the picture, so narrow and wide rewards stand equally
    // tall.
    prizeSprite = &AddSprite(card, "PrizeSprite", "", {130, 130}, {-75, -200}, Color::White(), 6);
    prizeSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    prizeCount = &AddLabel(card, "PrizeCount", "", 90, AMBER_TEXT, {160, 120}, {85, -198}, 6);

    auto& bottom = win.AddChild<Widget>("Bot");
    bottom.SetSize(760, 180);
    bottom.SetLocalPosition({0, BUTTON_Y});
    auto& panel = bottom.AddChild<Widget>("ButtonPanel");
    panel.SetSize(760, 180);
    // The fade sits on the panel around the button and the colour pulse on the button itself, so
    // each can be driven without touching the other.
    buttonFade = &AddFade(panel, endscreen::BUTTON_FADE_SECONDS);
    buttonNext =
        &AddButton(panel, "ButtonNext", BACK_TO_MENU, ButtonRole::Primary, {760, 170}, {0, 0}, 8);
    // Looked up by name inside the button, which ties this line to the child name AddButton gives
    // its text. BACK_TO_MENU is just the first wording.
    nextLabel = buttonNext->FindAs<Label>("Label");
    // Swings between the primary face colour and the same colour with its brightness changed by
    // -0.15. Ping-pong runs it back again, so the colour does not jump at the end of a cycle.
    auto& pulse = buttonNext->AddComponent<ColorTween>(
        LookOf(ButtonRole::Primary).face,
        Tools::ChangeColorBrightness(LookOf(ButtonRole::Primary).face, -0.15f), 0.6);
    pulse.SetStyle(TweenStyle::PingPong);
    buttonColorTween = &pulse;
}

void MSEndMenu::BuildLoosePanel() {
    auto& loose = AddChild<Widget>("LooseObject");
    loose.SetAnchor(*this);
    LooseObject = &loose;

    auto& topArea = loose.AddChild<Widget>("Top");
    topArea.SetSize(1080, 300);
    topArea.SetLocalPosition({0, TITLE_Y});
    auto& top = topArea.AddChild<Widget>("TopContainer");
    top.SetSize(1080, 300);
    top.SetDepth(8);
    looseTopContainer = &top;
    auto& mascot = AddSprite(top, "Oups", "mascot_triste", {280, 280}, {0, 0}, Color::White(), 4);
    // Starts at {0, 0}, the place the sprite was given, so the mascot does not jump when the tween
    // begins. It moves 18 units and returns, eased at both ends.
    auto& sway = mascot.AddComponent<PositionTween>(Vec2{0, 0}, Vec2{0, -18}, 1.4);
    sway.SetStyle(TweenStyle::PingPong);
    sway.SetCurve(AnimationCurve::EaseInOut());
    oups = &mascot;

    auto& middle = AddCard(loose, "MiddlePanel", {920, 520}, {0, CARD_Y + 40}, 4);
    auto& container = middle.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 250);
    container.SetLocalPosition({0, 95});
    // Created without a term, unlike the fixed "Missed" line below, so its wording has to be set
    // before the panel is shown.
    looseTitle = &AddTranslated(container, "Label", kit, {}, 62, INK, {820, 250}, {0, 0}, 5);
    AddSprite(middle, "Divider", {}, {620, 5}, {0, -60}, ACCENT.WithAlpha(0.3f), 5);
    AddTranslated(middle, "Missed", kit, terms::MS_END_MENU_LOOSE_SECRET_MISSED, 50, ACCENT_DARK,
                  {820, 130}, {0, -150}, 5);

    auto& panel = loose.AddChild<Widget>("ButtonPanel");
    panel.SetSize(760, 180);
    panel.SetLocalPosition({0, BUTTON_Y});
    buttonReplay =
        &AddButton(panel, "ButtonReplay", TRY_AGAIN, ButtonRole::Primary, {760, 170}, {0, 0}, 8);
}

// Placed on the screen rather than on a panel, so one fade from opaque to transparent covers the
// win and the refused panel alike.
void MSEndMenu::BuildButtons() {
    screenFade = &AddComponent<AlphaTween>(1.0f, 0.0f, endscreen::SCREEN_FADE_SECONDS);
}

} // namespace tavik
