// The quiz end screen's widgets: the win and loss panels, the reward gauge, the buttons.
#include "outcomes/EndScreenParts.h"
#include "outcomes/GaugeXPManager.h"
#include "outcomes/MQEndMenu.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/Tools.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

using endscreen::AddCard;
using endscreen::AddFade;
using endscreen::GOLD;

// Both outcomes hang on these two heights, so a change moves the win and the loss layout together.
// The title area is 300 high and centred at 640, which puts its lower edge at 490. The win card is
// 640 high and centred at 170, so its top edge is also at 490 and the two meet without
// overlapping.
constexpr float TITLE_Y = 640;
constexpr float CARD_Y = 170;
constexpr float GAUGE_Y = -400;
constexpr float BUTTON_Y = -705;
// The win effect flies just in front of the tips (depth 5): the title and the card's words are
// drawn over it, so falling confetti never hides them.
constexpr int TIPS_DEPTH = 5;
// Works out to 7, which leaves 6 free between the tips and the words. The title's shadow takes 7
// and the title itself 8.
constexpr int OVER_EFFECT_DEPTH = TIPS_DEPTH + 2;

} // namespace

// Supplies the screen's own kit, so callers here only name a term. An empty term builds a label
// whose words come later, as for the win title and the loss answer.
LocalizedLabel& MQEndMenu::AddTranslated(Node& parent, const std::string& name,
                                         std::string_view term, float fontSize, Color color,
                                         Vec2 size, Vec2 position, int depth) {
    return endscreen::AddTranslated(parent, name, kit, term, fontSize, color, size, position,
                                    depth);
}

void MQEndMenu::BuildBackground() {
    endscreen::BuildBackground(*this);
}

// The shared builder returns the bar's back control, and the press handler is attached here
// because the way out belongs to this screen.
void MQEndMenu::BuildResourceBar() {
    endscreen::BuildResourceBar(*this, kit, gameStateLabels).OnPress().Add(this, [this] {
        GoBackToLevelList();
    });
}

// The panel named TopContainer gets a size and a depth but no children: the title is added to
// WinObject directly, at the same height. Moving the container therefore doesn't move the title.
void MQEndMenu::BuildWinPanel() {
    auto& win = AddChild<Widget>("WinObject");
    win.SetAnchor(*this);
    WinObject = &win;

    auto& top = win.AddChild<Panel>("TopContainer");
    top.SetSize(1080, 300);
    top.SetLocalPosition({0, TITLE_Y});
    top.SetDepth(8);
    winTopContainer = &top;
    winTitle = &AddTranslated(win, "WinTitle", {}, 120, Color::White(), {760, 160}, {0, TITLE_Y},
                              OVER_EFFECT_DEPTH + 1);
    // Below the title, so it fades with it and shows the same words.
    auto& shadow = AddLabel(winTitle->Shown(), "Shadow", "", 120, ACCENT_DARK.WithAlpha(0.5f),
                            {760, 160}, {5, -8}, OVER_EFFECT_DEPTH);
    // The listener writes each new text to both labels, so a change of term or language can't
    // leave the shadow with old words. It holds the shadow by reference, which works because the
    // shadow is a child of the label shown and must stay one.
    winTitle->Text().SetListener([this, &shadow](const std::string& text) {
        winTitle->Shown().SetText(text);
        shadow.SetText(text);
    });
    // Set only once the listener is in place, so that the first words already reach the title and
    // its shadow together.
    winTitle->SetTerm(terms::MQ_END_MENU_WIN_TITLE);
    winLabelTweenAlpha = &AddFade(winTitle->Shown(), 0.4);

    auto& middle = win.AddChild<Widget>("MiddlePanel");
    middle.SetSize(920, 640);
    middle.SetLocalPosition({0, CARD_Y});
    auto& card = AddCard(middle, "Background", {920, 640}, {0, 0}, 4);
    AddTranslated(card, "AnswerIntro", terms::MQ_END_MENU_WIN_ANSWER_INTRO, 42, INK_SOFT, {820, 60},
                  {0, 250}, OVER_EFFECT_DEPTH);
    answerLabel = &AddLabel(card, "AnswerLabel", "", 100, ACCENT_DARK, {840, 120}, {0, 165},
                            OVER_EFFECT_DEPTH);
    answerLabelTweenAlpha = &AddFade(*answerLabel, 0.4, 0.15);
    // The tips are the card's one text left at the lower depth, so the win effect may pass over
    // them.
    tipsLabel = &AddLabel(card, "TipsLabel", "", 40, INK, {820, 130}, {0, 45}, TIPS_DEPTH);
    tipsLabel->SetFace(TEXT_FACE);
    tipsLabelTweenAlpha = &AddFade(*tipsLabel, 0.4, 0.3);
    AddSprite(card, "Divider", {}, {620, 5}, {0, -45}, ACCENT.WithAlpha(0.3f), 5);

    auto& container = card.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 70);
    container.SetLocalPosition({0, -105});
    // Starts with the sentence for no prize, which agrees with the empty sprite name and empty
    // count built just below.
    prizeSentence = &AddTranslated(container, "Label", terms::MS_END_MENU_WIN_NOTHING, 46, INK,
                                   {820, 70}, {0, 0}, OVER_EFFECT_DEPTH);
    prizeSprite = &AddSprite(card, "PrizeSprite", "", {130, 130}, {-75, -210}, Color::White(),
                             OVER_EFFECT_DEPTH);
    // The height stays the fixed side and the width follows the picture's ratio, so prize icons of
    // different shapes line up.
    prizeSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    prizeCount = &AddLabel(card, "PrizeCount", "", 90, AMBER_TEXT, {160, 120}, {85, -208},
                           OVER_EFFECT_DEPTH);
    auto& pop = prizeSprite->AddComponent<ScaleTween>(Vec2{0.4f, 0.4f}, Vec2{1, 1}, 0.45);
    // The curve overshoots before it settles. At 70% of 0.45 s, about 0.315 s, its value is 1.12,
    // which gives a scale of 0.4 + 0.6 × 1.12 = 1.072; it then eases back to exactly 1.
    pop.SetCurve(AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}}));
}

void MQEndMenu::BuildLoosePanel() {
    auto& loose = AddChild<Widget>("LooseObject");
    loose.SetAnchor(*this);
    LooseObject = &loose;

    auto& topArea = loose.AddChild<Widget>("TopArea");
    topArea.SetSize(1080, 300);
    topArea.SetLocalPosition({0, TITLE_Y});
    // Anchored to the fixed TopArea instead of being given its own size, so the area alone decides
    // where the mascot and the loss effect's container sit.
    auto& top = loose.AddChild<Widget>("TopContainer");
    top.SetAnchor(topArea);
    top.SetDepth(8);
    looseTopContainer = &top;
    auto& mascot = AddSprite(top, "Oups", "mascot_triste", {280, 280}, {0, 0}, Color::White(), 4);
    // The range starts at the mascot's own position, so the sway begins without a jump: 18 units
    // down in 1.4 s, then back up.
    auto& sway = mascot.AddComponent<PositionTween>(Vec2{0, 0}, Vec2{0, -18}, 1.4);
    sway.SetStyle(TweenStyle::PingPong);
    sway.SetCurve(AnimationCurve::EaseInOut());
    oups = &mascot;

    // This card is 120 shorter than the win card but raised by only 40, so its top edge lands at
    // 210 + 260 = 470, a little under the title area's edge at 490.
    auto& middle = AddCard(loose, "MiddlePanel", {920, 520}, {0, CARD_Y + 40}, 4);
    auto& container = middle.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 250);
    container.SetLocalPosition({0, 95});
    looseTitle = &AddTranslated(container, "Label", terms::END_MENU_LOOSE_TITLE, 62, INK,
                                {820, 250}, {0, 0}, 5);
    AddSprite(middle, "Divider", {}, {620, 5}, {0, -60}, ACCENT.WithAlpha(0.3f), 5);
    looseAnswer =
        &AddTranslated(middle, "AnswerLabel", {}, 46, ACCENT_DARK, {820, 130}, {0, -150}, 5);
}

void MQEndMenu::BuildGauge() {
    const endscreen::GaugeCard gauge = endscreen::BuildGauge(*this, kit, gameStateLabels, GAUGE_Y);
    GaugeManager = gauge.driver;
    cadeauProgressBar = gauge.bar;
    giftIcon = gauge.gift;
}

void MQEndMenu::BuildButtons() {
    auto& panel = AddChild<Widget>("ButtonPanel");
    panel.SetSize(760, 180);
    panel.SetLocalPosition({0, BUTTON_Y});
    // The fade sits on the panel and the colour pulse on the button, so the two tweens never drive
    // the same widget.
    buttonFade = &AddFade(panel, BUTTON_FADE_SECONDS);
    buttonNext =
        &AddButton(panel, "ButtonNextWord", NEXT_WORD, ButtonRole::Primary, {760, 170}, {0, 0}, 8);
    // Found by name among the button's children; renaming that child in the button builder would
    // break the later changes of label.
    nextLabel = buttonNext->FindAs<Label>("Label");
    auto& pulse = buttonNext->AddComponent<ColorTween>(
        LookOf(ButtonRole::Primary).face,
        Tools::ChangeColorBrightness(LookOf(ButtonRole::Primary).face, -0.15f), 0.6);
    pulse.SetStyle(TweenStyle::PingPong);
    buttonColorTween = &pulse;

    ButtonEndFTUE = &AddButton(*this, "ButtonEndFTUE", "CONTINUER", ButtonRole::Primary, {560, 150},
                               {0, -880}, 8);
    endFtueFade = &AddFade(*ButtonEndFTUE, BUTTON_FADE_SECONDS);
    // Zero width keeps the button out of sight until something scales it up. It would otherwise
    // show just below the next button, whose lower edge is at -705 - 85 = -790, while this one's
    // top is at -880 + 75 = -805.
    ButtonEndFTUE->SetLocalScale(Vec2{0, 1});

    // Runs from opaque to clear, so playing it forward fades the whole screen out and rewinding it
    // makes the screen visible again.
    screenFade = &AddComponent<AlphaTween>(1.0f, 0.0f, SCREEN_FADE_SECONDS);
}

} // namespace tavik
