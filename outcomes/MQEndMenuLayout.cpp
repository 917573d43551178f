// The quiz end screen's widgets: the win and loss panels, the reward gauge, the buttons.
#include "outcomes/GaugeXPManager.h"
#include "outcomes/MQEndMenu.h"
#include "outcomes/TranslatedLabel.h"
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
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

constexpr Color GOLD = Color::FromBytes(245, 183, 49);
constexpr Color GAUGE_FILL = Color::FromBytes(250, 176, 52);
constexpr float TITLE_Y = 640;
constexpr float CARD_Y = 170;
constexpr float GAUGE_Y = -400;
constexpr float BUTTON_Y = -705;

Sprite& AddCard(Node& parent, const std::string& name, Vec2 size, Vec2 position, int depth) {
    auto& card = AddSprite(parent, name, "panel", size, position, Color::White(), depth);
    card.SetType(SpriteType::Sliced);
    return card;
}

AlphaTween& AddFade(Widget& widget, double duration, double delay = 0) {
    auto& fade = widget.AddComponent<AlphaTween>(0.0f, 1.0f, duration);
    fade.SetDelay(delay);
    fade.SetCurve(AnimationCurve::EaseOut());
    widget.SetAlpha(0);
    return fade;
}

} // namespace

TranslatedLabel& MQEndMenu::AddTranslated(Node& parent, const std::string& name,
                                          std::string_view term, float fontSize, Color color,
                                          Vec2 size, Vec2 position, int depth) {
    auto& label = parent.AddChild<TranslatedLabel>(name, kit);
    label.SetSize(size.x, size.y);
    label.SetLocalPosition(position);
    label.SetFontSize(fontSize);
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetColor(color);
    label.SetDepth(depth);
    if (!term.empty()) {
        label.SetTerm(term);
    }
    return label;
}

void MQEndMenu::BuildBackground() {
    auto& sky = AddChild<GradientBackground>("Background");
    sky.SetColors(Color::FromBytes(132, 196, 236), Color::FromBytes(38, 96, 152));
    sky.SetAnchor(*this);
    // Whole rings inside the screen: a ring cut by its edge shows the cut beside the bars.
    for (const auto& [name, x, y, size, alpha] :
         {std::tuple{"GlowTop", 0.0f, 640.0f, 760.0f, 0.30f},
          std::tuple{"GlowLeft", -290.0f, -120.0f, 480.0f, 0.14f},
          std::tuple{"GlowLow", 290.0f, -760.0f, 480.0f, 0.14f}}) {
        AddSprite(*this, name, "ring_glow", {size, size}, {x, y}, Color::White().WithAlpha(alpha),
                  1);
    }
}

void MQEndMenu::BuildResourceBar() {
    auto& bar = AddChild<Widget>("ResourceBar");
    bar.SetSize(1000, 130);
    bar.TopAnchor() = Anchor::To(*this, 1, -50);
    bar.BottomAnchor() = Anchor::To(*this, 1, -180);
    const auto counter = [&](const char* name, const char* icon, std::string_view term, float x) {
        auto& pill = AddSprite(bar, name, "card", {300, 124}, {x, 0}, Color::White(), 4);
        pill.SetType(SpriteType::Sliced);
        AddSprite(pill, "Icon", icon, {92, 92}, {-88, 4}, Color::White(), 5);
        // The values exist once the game has started: the term is set at each visit.
        gameStateLabels.push_back(
            {&AddTranslated(pill, "Value", {}, 64, INK, {150, 90}, {52, 4}, 5), term});
    };
    counter("LifeCounter", "heart", terms::TOP_BAR_LIVES, -330);
    counter("KeyCounter", "key", terms::TOP_BAR_KEYS, 0);
    counter("BonusCounter", "star", terms::TOP_BAR_BONUS, 330);

    auto& close = AddChild<Button>("CloseButton");
    close.SetSpriteName("button_round");
    close.SetSize(120, 120);
    close.SetLocalPosition({-450, 690});
    close.SetNormalColor(Color::White());
    close.SetPressedColor(Color::FromBytes(210, 222, 232));
    close.SetDepth(6);
    AddSprite(close, "Icon", "arrow_back", {70, 70}, {0, 4}, ACCENT_DARK, 7);
    close.OnPress().Add(this, [this] { GoBackToLevelList(); });
    closeMenuButton = &close;
}

void MQEndMenu::BuildWinPanel() {
    auto& win = AddChild<Widget>("WinObject");
    win.SetAnchor(*this);
    WinObject = &win;

    auto& top = win.AddChild<Panel>("TopContainer");
    top.SetSize(1080, 300);
    top.SetLocalPosition({0, TITLE_Y});
    top.SetDepth(8);
    winTopContainer = &top;
    winTitle =
        &AddTranslated(win, "WinTitle", {}, 120, Color::White(), {760, 160}, {0, TITLE_Y}, 4);
    // Below the title, so it fades with it and shows the same words.
    auto& shadow =
        AddLabel(*winTitle, "Shadow", "", 120, ACCENT_DARK.WithAlpha(0.5f), {760, 160}, {5, -8}, 3);
    winTitle->Localizer().SetListener([this, &shadow](const std::string& text) {
        winTitle->SetText(text);
        shadow.SetText(text);
    });
    winTitle->SetTerm(terms::MQ_END_MENU_WIN_TITLE);
    winLabelTweenAlpha = &AddFade(*winTitle, 0.4);

    auto& middle = win.AddChild<Widget>("MiddlePanel");
    middle.SetSize(920, 640);
    middle.SetLocalPosition({0, CARD_Y});
    auto& card = AddCard(middle, "Background", {920, 640}, {0, 0}, 4);
    AddTranslated(card, "AnswerIntro", terms::MQ_END_MENU_WIN_ANSWER_INTRO, 42, INK_SOFT, {820, 60},
                  {0, 250}, 5);
    answerLabel = &AddLabel(card, "AnswerLabel", "", 100, ACCENT_DARK, {840, 120}, {0, 165}, 5);
    answerLabelTweenAlpha = &AddFade(*answerLabel, 0.4, 0.15);
    tipsLabel = &AddLabel(card, "TipsLabel", "", 40, INK, {820, 130}, {0, 45}, 5);
    tipsLabelTweenAlpha = &AddFade(*tipsLabel, 0.4, 0.3);
    AddSprite(card, "Divider", {}, {620, 5}, {0, -45}, ACCENT.WithAlpha(0.3f), 5);

    auto& container = card.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 70);
    container.SetLocalPosition({0, -105});
    prizeSentence = &AddTranslated(container, "Label", terms::MS_END_MENU_WIN_NOTHING, 46, INK,
                                   {820, 70}, {0, 0}, 5);
    prizeSprite = &AddSprite(card, "PrizeSprite", "", {130, 130}, {-75, -210}, Color::White(), 6);
    prizeSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    prizeCount = &AddLabel(card, "PrizeCount", "", 90, GOLD, {160, 120}, {85, -208}, 6);
    auto& pop = prizeSprite->AddComponent<ScaleTween>(Vec2{0.4f, 0.4f}, Vec2{1, 1}, 0.45);
    pop.SetCurve(AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}}));
}

void MQEndMenu::BuildLoosePanel() {
    auto& loose = AddChild<Widget>("LooseObject");
    loose.SetAnchor(*this);
    LooseObject = &loose;

    auto& topArea = loose.AddChild<Widget>("TopArea");
    topArea.SetSize(1080, 300);
    topArea.SetLocalPosition({0, TITLE_Y});
    auto& top = loose.AddChild<Widget>("TopContainer");
    top.SetAnchor(topArea);
    top.SetDepth(8);
    looseTopContainer = &top;
    auto& mascot = AddSprite(top, "Oups", "mascot_triste", {280, 280}, {0, 0}, Color::White(), 4);
    auto& sway = mascot.AddComponent<PositionTween>(Vec2{0, 0}, Vec2{0, -18}, 1.4);
    sway.SetStyle(TweenStyle::PingPong);
    sway.SetCurve(AnimationCurve::EaseInOut());
    oups = &mascot;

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
    auto& gauge = AddChild<Widget>("RewardGauge");
    gauge.SetSize(920, 310);
    gauge.SetLocalPosition({0, GAUGE_Y});
    auto& card = AddCard(gauge, "Background", {920, 310}, {0, 0}, 4);
    AddTranslated(card, "Title", terms::REWARD_GAUGE_TITLE, 42, INK, {700, 60}, {-60, 100}, 5);

    // Clipped to the card, so the embers following the bar's end stay on it.
    auto& track = card.AddChild<Panel>("BarPanel");
    track.SetSize(900, 290);
    track.SetClipping(true);
    track.SetDepth(5);
    auto& frame =
        AddSprite(track, "BarFrame", "gauge_frame", {620, 72}, {-75, 5}, Color::White(), 5);
    frame.SetType(SpriteType::Sliced);
    auto& bar = track.AddChild<ProgressBar>("Bar");
    bar.SetSize(600, 52);
    bar.SetLocalPosition({-75, 5});
    bar.SetDepth(6);
    auto& fill = AddSprite(bar, "Fill", "gauge_fill", {600, 52}, {-300, 0}, GAUGE_FILL, 6);
    fill.SetType(SpriteType::Sliced);
    fill.SetPivot({0, 0.5f});
    bar.SetForeground(&fill);
    cadeauProgressBar = &bar;

    auto& glow = AddSprite(card, "GiftGlow", "gift_glow", {280, 280}, {320, 18}, Color::White(), 6);
    auto& glowTween = glow.AddComponent<AlphaTween>(0.0f, 0.9f, 0.45);
    glowTween.SetStyle(TweenStyle::PingPong);
    glowTween.SetCurve(AnimationCurve::EaseInOut());
    glow.SetAlpha(0);
    giftIcon = &AddSprite(card, "Gift", "gift_box", {170, 170}, {320, 20}, Color::White(), 7);
    gameStateLabels.push_back(
        {&AddTranslated(card, "LeftPoints", {}, 38, INK_SOFT, {840, 60}, {0, -100}, 5),
         terms::REWARD_GAUGE_LEFT_POINTS});

    GaugeManager = &AddChild<GaugeXPManager>("GaugeXPManager");
    GaugeManager->cadeauTween = &glowTween;
}

void MQEndMenu::BuildButtons() {
    auto& panel = AddChild<Widget>("ButtonPanel");
    panel.SetSize(760, 180);
    panel.SetLocalPosition({0, BUTTON_Y});
    buttonFade = &AddFade(panel, BUTTON_FADE_SECONDS);
    buttonNext =
        &AddRoundedButton(panel, "ButtonNextWord", NEXT_WORD, ORANGE, {760, 170}, {0, 0}, 8);
    nextLabel = buttonNext->FindAs<Label>("Label");
    auto& pulse = buttonNext->AddComponent<ColorTween>(
        ORANGE, Tools::ChangeColorBrightness(ORANGE, 0.18f), 0.6);
    pulse.SetStyle(TweenStyle::PingPong);
    buttonColorTween = &pulse;

    ButtonEndFTUE =
        &AddRoundedButton(*this, "ButtonEndFTUE", "CONTINUER", GREEN, {560, 150}, {0, -880}, 8);
    endFtueFade = &AddFade(*ButtonEndFTUE, BUTTON_FADE_SECONDS);
    ButtonEndFTUE->SetLocalScale(Vec2{0, 1});

    screenFade = &AddComponent<AlphaTween>(1.0f, 0.0f, SCREEN_FADE_SECONDS);
}

} // namespace tavik
