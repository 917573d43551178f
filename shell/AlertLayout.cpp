// The alert popups' widgets: one full-screen panel per form over a dimmed background, a framed
// body, the text, the buttons and the form's decorations, with the tweens of their openings.

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/PopupOpeningAnimation.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

namespace {

using namespace shellstyle;

constexpr float POPUP_WIDTH = 900;
constexpr double BACKGROUND_SECONDS = 0.2;
constexpr double BODY_SECONDS = 0.35;
constexpr double CONTENT_SECONDS = 0.25;

// Rises past full size and settles back.
AnimationCurve Overshoot() {
    // The peak of 1.06 comes at 0.7 of the tween, about 0.245 s into the body's 0.35 s.
    return AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

// PlayMood finds the body by the name "Popup" to place the mascot, so the name must stay the same
// in both places.
Sprite& AddBody(Panel& form, float height, float y) {
    auto& body =
        AddSprite(form, "Popup", "popup_frame", {POPUP_WIDTH, height}, {0, y}, Color::White(), 10);
    // Sliced, so the forms' heights of 700, 760 and 980 share one frame picture without stretching
    // its corners.
    body.SetType(SpriteType::Sliced);
    return body;
}

// Background fades in, then the body grows in, then the picture, the text and the buttons fade
// in.
PopupOpeningAnimation& StageOpening(Panel& form, Widget& background, Widget& body, Widget* picture,
                                    Widget& text, std::initializer_list<Widget*> buttons) {
    auto& opening = form.AddComponent<PopupOpeningAnimation>();
    // Fades up to the alpha the background already has, so the dimming stays see-through instead
    // of ending opaque.
    opening.backgroundTween =
        &background.AddComponent<AlphaTween>(0.0f, background.Alpha(), BACKGROUND_SECONDS);
    auto& grow = body.AddComponent<ScaleTween>(Vec2{0.6f, 0.6f}, Vec2{1, 1}, BODY_SECONDS);
    grow.SetCurve(Overshoot());
    opening.popupBackgroundTween = &grow;
    const auto fadeIn = [](Widget& part) -> Tween* {
        return &part.AddComponent<AlphaTween>(0.0f, 1.0f, CONTENT_SECONDS);
    };
    // With no picture, popupSpriteTween is left as the component made it; the plain form opens
    // this way.
    if (picture != nullptr) {
        opening.popupSpriteTween = fadeIn(*picture);
    }
    opening.popupTextTween = fadeIn(text);
    for (Widget* button : buttons) {
        opening.buttonsTween.push_back(fadeIn(*button));
    }
    return opening;
}

// The same button serves as the press target and as the widget in which Wire looks for the label
// to rewrite.
AnswerButton Answer(Button& button) {
    return AnswerButton{&button, &button};
}

} // namespace

// Makes the hidden, empty panel each Build method fills. The depths given, 10, 20 and 30, draw the
// shortage form over the shiny one and the shiny one over the plain one when several are up.
Panel& AlertManager::AddFormRoot(const std::string& formName, int depth) {
    auto& form = AddChild<Panel>(formName);
    form.SetAnchor(*this);
    form.SetDepth(depth);
    form.SetActive(false);
    // The Build methods fetch this child again by the name "Background" to stage its fade; depth 0
    // keeps it behind the form's other parts.
    AddTapBlocker(form, "Background", DIM, 0);
    return form;
}

void AlertManager::BuildPlainForm() {
    Panel& form = AddFormRoot("Alert", 10);
    root = &form;
    // Spans y from -370 to 330 (700 high, centred on -20). The answers at -240 are 150 high and
    // reach up to -165, while the text box, 330 high around 90, ends at -75, which leaves 90
    // between them.
    Sprite& body = AddBody(form, 700, -20);
    AlertContentLabel =
        &AddLabel(form, "AlertContentLabel", "", 56, INK, {760, 330}, {0, TEXT_Y_OVER_BUTTONS}, 12);
    AlertContentLabel->SetFace(TEXT_FACE);

    // This row and the two-answer row sit at the same place, so at most one of them may be active;
    // the showing methods switch them. The captions given here last only until Wire writes the
    // caller's.
    auto& single = form.AddChild<Widget>("SingleAnswerMode");
    single.SetLocalPosition({0, -240});
    single.SetSize(POPUP_WIDTH, 160);
    Button& only = AddButton(single, "Button0", "OK", ButtonRole::Primary, {560, 150}, {}, 14);
    SingleAnswerMode = {&single, {Answer(only)}};

    auto& twice = form.AddChild<Widget>("DoubleAnswerMode");
    twice.SetLocalPosition({0, -240});
    twice.SetSize(POPUP_WIDTH, 160);
    // The pair spans x from -385 to -15 and from 15 to 385: a gap of 30, inside the body's half
    // width of 450.
    Button& first =
        AddButton(twice, "Button0", "OUI", ButtonRole::Primary, {370, 150}, {-200, 0}, 14);
    Button& second =
        AddButton(twice, "Button1", "NON", ButtonRole::Secondary, {370, 150}, {200, 0}, 14);
    DoubleAnswerMode = {&twice, {Answer(first), Answer(second)}};

    // Sits on the plain form alone, but its duration also sets how long Close waits before hiding
    // any of the three forms.
    TweenToAppear = &form.AddComponent<AlphaTween>(0.0f, 1.0f, APPEAR_SECONDS);
    auto* background = form.FindAs<Widget>("Background");
    rootOpening =
        &StageOpening(form, *background, body, nullptr, *AlertContentLabel, {&first, &second});
}

void AlertManager::BuildShinyForm() {
    Panel& form = AddFormRoot("AlertShiny", 20);
    rootShiny = &form;

    // At 1100 wide behind a body of 900, the glow shows 100 past each side.
    auto& glow = AddSprite(form, "Glow", "ring_glow", {1100, 1100}, {0, 40},
                           Color{1, 0.86f, 0.45f, 0.55f}, 5);
    Sprite& body = AddBody(form, 760, -20);
    shinySprite = &body;
    // Each star straddles an edge of the body, which spans 450 to each side and y from -400 to
    // 360: StarLeft reaches x -465, StarRight x 453 and StarLow y -410. Depth 16 keeps them in
    // front of the frame.
    for (const auto& [name, x, y, size] : {std::tuple{"StarLeft", -400.0f, 330.0f, 130.0f},
                                           std::tuple{"StarRight", 405.0f, 300.0f, 96.0f},
                                           std::tuple{"StarLow", -380.0f, -370.0f, 80.0f}}) {
        AddSprite(form, name, "star", {size, size}, {x, y}, Color::White(), 16);
    }
    AlertContentShinyLabel =
        &AddLabel(form, "AlertContentShinyLabel", "", 60, INK, {760, 360}, {0, 80}, 12);
    AlertContentShinyLabel->SetFace(TEXT_FACE);

    auto& single = form.AddChild<Widget>("SingleAnswerShinyMode");
    single.SetLocalPosition({0, -270});
    single.SetSize(POPUP_WIDTH, 160);
    Button& only = AddButton(single, "Button0", "OK", ButtonRole::Primary, {560, 150}, {}, 14);
    SingleAnswerShinyMode = {&single, {Answer(only)}};

    EmitterDesc sparkle;
    sparkle.duration = 2;
    sparkle.looping = true;
    sparkle.rate = 14;
    sparkle.lifetime = FloatRange::Between(0.8f, 1.6f);
    sparkle.startSize = FloatRange::Between(22, 46);
    sparkle.startSpeed = FloatRange::Between(20, 70);
    sparkle.direction = 90;
    sparkle.spread = 120;
    sparkle.startColor = {Color{1, 0.93f, 0.55f, 1}, Color::White()};
    // Clear at birth, full at a fifth of its life and clear again at the end, so no star pops in
    // or out; one that lives 1.6 s is at its brightest after 0.32 s.
    sparkle.colorOverLife = {
        {0, Color::White().WithAlpha(0)}, {0.2f, Color::White()}, {1, Color::White().WithAlpha(0)}};
    sparkle.sprite = "star";
    // The area the stars are born in is not set here: ResizeParticleSystem gives it the body's
    // size after each showing.
    auto& particle = form.AddChild<ParticleEmitter>("ShinyParticle", sparkle);
    particle.SetLocalPosition(body.LocalPosition());
    // Just behind the body: its stars rise out past the popup's edges, never between the words
    // of its text, which they made hard to read.
    particle.SetDepth(9);
    shinyParticle = &particle;

    // Larger stars behind the body: only those that stray past its edge show, as a halo.
    EmitterDesc halo = sparkle;
    // The copy is taken once sparkle is complete, so duration, lifetime, colours and sprite are
    // shared; a later change to those above changes both emitters.
    halo.rate = 10;
    halo.startSize = FloatRange::Between(40, 70);
    halo.startSpeed = FloatRange::Between(60, 140);
    halo.spread = 360;
    halo.seed = 7;
    auto& glitter = form.AddChild<ParticleEmitter>("Glitter", halo);
    glitter.SetLocalPosition(body.LocalPosition());
    // Between the glow at 5 and the smaller sparkles at 9.
    glitter.SetDepth(6);

    auto* background = form.FindAs<Widget>("Background");
    rootShinyOpening =
        &StageOpening(form, *background, body, &glow, *AlertContentShinyLabel, {&only});
}

void AlertManager::BuildShortageForm() {
    Panel& form = AddFormRoot("AlertShortage", 30);
    rootShortage = &form;
    // The tallest popup: kept low enough that its top edge and the mood picture over it leave
    // the screens' titles whole.
    constexpr float DOWN = -50;
    // Centred on -60, the body spans y from -550 to 430. PlayMood puts the mascot's centre 69.6
    // above that top edge, so its 240 high picture reaches about 620.
    Sprite& body = AddBody(form, 980, -10 + DOWN);

    auto& halo = AddSprite(form, "PubHalo", "ring_glow", {380, 380}, {0, 250 + DOWN},
                           Color{1, 1, 1, 0.8f}, 11);
    // An undrawn box that the resource picture is anchored to: ShortageAlert lines the picture up
    // with it again whenever the sprite changes.
    auto& frame = form.AddChild<Widget>("PubFrame");
    frame.SetSize(260, 230);
    frame.SetLocalPosition({0, 250 + DOWN});
    // The heart is only a starting picture; ShortageAlert sets the right one before the form is
    // shown.
    auto& picture = AddSprite(form, "PubSprite", ShortageSpriteName(ShortageType::Life), {230, 230},
                              {0, 250 + DOWN}, Color::White(), 12);
    picture.SetAnchor(frame);
    pubSprite = &picture;

    AlertContentShortageLabel =
        &AddLabel(form, "AlertContentShortageLabel", "", 54, INK, {760, 220}, {0, 20 + DOWN}, 12);
    AlertContentShortageLabel->SetFace(TEXT_FACE);

    // With the row at -340, the video button spans y from -340 to -180 and the close button from
    // -500 to -370: 30 between them and 50 left above the body's lower edge.
    auto& buttons = form.AddChild<Widget>("ShortageAnswerMode");
    buttons.SetSize(POPUP_WIDTH, 360);
    buttons.SetLocalPosition({0, -290 + DOWN});
    // The offer's own words: the callers' label for it is not shown.
    Button& video = AddButton(buttons, "ButtonVideo", "REGARDER UNE VIDÉO", ButtonRole::Primary,
                              {660, 160}, {0, 80}, 14, terms::ALERT_SHORTAGE_WATCH_VIDEO);
    Button& close = AddButton(buttons, "ButtonClose", "FERMER", ButtonRole::Secondary, {660, 130},
                              {0, -95}, 14);
    ShortageAnswerMode = {&buttons, {Answer(video), Answer(close)}};

    auto* background = form.FindAs<Widget>("Background");
    // The halo takes the picture's place in the staging, so the resource picture itself is listed
    // with the buttons and fades in with them.
    rootShortageOpening = &StageOpening(form, *background, body, &halo, *AlertContentShortageLabel,
                                        {&picture, &video, &close});
}

} // namespace tavik
