/*
 * Builds the completion dialog as a tree of nodes under one card and registers that builder as a
 * prefab. Each helper adds one section to the frame and stores the parts that change later in the
 * dialog's fields. Node names matter: the celebration's effect chain and the landscape layout both
 * refer to parts by name. Sections are added before the landscape placements, which look up nodes
 * that already exist, and the fireworks come last, beside the frame, to lie over the card.
 */
#include "content/dialogs/JigsawClearDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogCardArt.h"
#include "content/dialogs/DialogFit.h"
#include "content/media/IconFiles.h"
#include "content/scene/ShapeLayout.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/JigsawClearDialog.h"
#include "engine/core/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticles.h"
#include "services/BezierSpline.h"
#include "services/ButtonDownEffect.h"
#include "services/EffectChainJson.h"
#include "services/ScaleEffect.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

// In portrait the sections stack down these 1720 units: the picture mat from 120 to 820, the time
// from 830 to 910, the recommendations from 920 to 1520 and the button from 1540 to 1690. Making
// one taller means moving those below it.
constexpr float kFrameWidth = 1000;
constexpr float kFrameHeight = 1720;
constexpr float kPictureSide = 660;
// The mystery cover's backing, as on the home screen's tile.
constexpr engine::Color kCoverBacking{0.93f, 0.90f, 0.99f, 1};
constexpr engine::Color kGold{1.0f, 0.78f, 0.25f, 1};

// The ribbon is 170 high with its centre 20 below the frame's top edge, so 85 - 20 = 65 units
// stand above it. DialogFit counts that on both sides and fits a height of 1720 + 130 = 1850.
void BuildRibbon(JigsawClearDialog* dialog, RectTransform* frame) {
    RectTransform* ribbon = UiBuilder::Node("Awesome", frame, {0.5f, 1}, {620, 170}, {0, -20});
    // It hangs over the frame's top edge, and stays on screen when the dialog is fitted to a low
    // window.
    if (auto* fit = frame->parent()->gameObject()->GetComponent<DialogFit>()) fit->overhanging = ribbon;
    Image* face = UiBuilder::AddCard(ribbon, Palette::accent);
    face->raycastTarget = false;
    dialog->awesome = face;
    RectTransform* shine = UiBuilder::Fill("Shine", ribbon);
    // Starts fully transparent; the chain's last step raises the alpha to 0.55 and back to 0 as
    // the ribbon swells.
    Image* glow = UiBuilder::AddImage(shine, {1, 1, 1, 0});
    glow->SetSprite(UiArt::RoundedCard());
    glow->type = Image::Type::Sliced;
    glow->raycastTarget = false;
    RectTransform* label = UiBuilder::Fill("Label", ribbon);
    Text* text = UiBuilder::AddText(label, "Awesome!", 92, Palette::card, TextAnchor::MiddleCenter);
    text->bold = true;

    // A sparkle that runs over the ribbon along an arc, left to right.
    RectTransform* path = UiBuilder::Node("SparklePath", ribbon, {0.5f, 0.5f}, {10, 10});
    auto* spline = path->gameObject()->AddComponent<BezierSpline>();
    // The first point is also the sparkle's starting position below, so the sparkle does not jump
    // when its move begins. Change both together.
    spline->points = {{-270, -40, 0}, {-120, 120, 0}, {120, 120, 0}, {270, -40, 0}};
    spline->ReBezierSizeProportion();
    RectTransform* sparkle = UiBuilder::Node("Sparkle", ribbon, {0.5f, 0.5f}, {84, 84}, {-270, -40});
    DialogCardArt::Icon(sparkle, IconFiles::STAR_FILLED, 168)->SetColor({1, 1, 1, 0});

    // Hidden until the celebration pops it in.
    ribbon->SetLocalScale({0, 0, 1});
    auto* celebration = ribbon->gameObject()->AddComponent<VeltoTransformEffect>();
    celebration->SetEffectObj(ribbon->gameObject());
    std::string error;
    // The chain finds "Sparkle", "SparklePath" and "Shine" by name, so those nodes must exist
    // under the ribbon before it is loaded. A chain that fails to load is logged and the rest of
    // the dialog is still built.
    if (!EffectChainJson::Load(*celebration, JigsawClearDialogTemplate::kCelebration, &error))
        engine::Debug::LogError("[JigsawClearDialog] celebration: " + error);
    dialog->celebration = celebration;
    // Takes the horizontal curve of the chain's first scale effect, so the dialog's own curve
    // follows the written celebration. An empty list gives a default curve, as front() must not be
    // called on it.
    dialog->awesomeCurve = celebration->m_scaleEffects.empty()
                               ? engine::AnimationCurve()
                               : celebration->m_scaleEffects.front()->AnimCurveForX;
}

void BuildPicture(JigsawClearDialog* dialog, RectTransform* frame) {
    // The mat is 660 + 40 = 700 square, a border of 20 around the picture. Half its side is added
    // to the 120 because the position is that of its centre: -120 - 350 = -470.
    RectTransform* mat =
        UiBuilder::Node("PictureCard", frame, {0.5f, 1}, {kPictureSide + 40, kPictureSide + 40},
                        {0, -120 - (kPictureSide + 40) / 2});
    UiBuilder::AddCard(mat, Palette::background)->raycastTarget = false;
    RectTransform* picture = UiBuilder::Node("Picture", mat, {0.5f, 0.5f}, {kPictureSide, kPictureSide});
    auto* raw = picture->gameObject()->AddComponent<RawImage>();
    raw->raycastTarget = false;
    dialog->rawImage = raw;

    RectTransform* time = UiBuilder::Node("TimeText", frame, {0.5f, 1}, {900, 80}, {0, -870});
    // Left empty here; the dialog's time label has no text until one is set through timeText.
    Text* text = UiBuilder::AddText(time, "", 52, Palette::primary, TextAnchor::MiddleCenter);
    text->bold = true;
    dialog->timeText = text;
}

// The pattern for one recommendation: a pressable card with the picture inset by 14 on each side
// (290 - 28 = 262) and a mystery cover above it. The cover starts hidden, and the whole item is
// inactive so that the pattern itself does not show in the card.
ImageListItem* BuildItem(RectTransform* parent) {
    const float side = JigsawClearDialogTemplate::kItemSide;
    RectTransform* node = UiBuilder::Node("ItemTemplate", parent, {0.5f, 0.5f}, {side, side});
    Image* face = UiBuilder::AddCard(node, Palette::card);
    auto* button = node->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    ButtonDownEffect::AddTo(button, 0.95f);
    RectTransform* picture = UiBuilder::Node("Picture", node, {0.5f, 0.5f}, {side - 28, side - 28});
    auto* image = picture->gameObject()->AddComponent<RawImage>();
    image->raycastTarget = false;
    image->SetColor(Palette::background);
    RectTransform* glass = UiBuilder::Fill("Glass", picture);
    UiBuilder::AddImage(glass, kCoverBacking)->raycastTarget = false;
    DialogCardArt::Icon(UiBuilder::Node("Cover", glass, {0.5f, 0.5f}, {side - 70, side - 70}),
                        IconFiles::MYSTERY_COVER, 512);
    glass->gameObject()->SetActive(false);

    auto* item = node->gameObject()->AddComponent<ImageListItem>();
    item->btn = button;
    item->uiButton = button;
    item->rawImage = image;
    // The cover is handed over as one object, backing and icon together, so a single switch shows
    // or hides both.
    item->glass = glass->gameObject();
    node->gameObject()->SetActive(false);
    return item;
}

void BuildRecommendations(JigsawClearDialog* dialog, RectTransform* frame) {
    // Seen only when the recommendations are hidden, which cover it otherwise.
    DialogCardArt::Body(frame, "You have played every picture of this kind. Well done!", 1190, {800, 160});

    RectTransform* area = UiBuilder::Node("Recommend", frame, {0.5f, 1}, {940, 600}, {0, -920 - 300});
    // The opaque fill is what hides the message behind it, so this area has to be added after that
    // text and stay large enough to cover it.
    UiBuilder::AddImage(area, Palette::card)->raycastTarget = false;
    RectTransform* label = UiBuilder::Node("Label", area, {0.5f, 1}, {900, 70}, {0, -35});
    UiBuilder::AddText(label, "Try another one", 48, Palette::ink, TextAnchor::MiddleCenter)->bold = true;
    ScrollRect* list = UiBuilder::CardGridView(
        "List", area, 80, {JigsawClearDialogTemplate::kItemSide, JigsawClearDialogTemplate::kItemSide}, 24,
        20, 0);
    // The container holds the label, the list and the item pattern, so hiding it uncovers the
    // message in one step.
    dialog->recommendContainer = area->gameObject();
    dialog->scrollRect = list;
    dialog->itemTemplate = BuildItem(area);
}

// A firework centred `y` units above the middle of the screen, bursting over an area `spread`
// around it from `start` seconds on.
engine::ParticleSystem* Firework(const char* name, engine::Transform* parent, float y, float start) {
    RectTransform* node = UiBuilder::Node(name, parent, {0.5f, 0.5f}, {10, 10}, {0, y});
    engine::ParticleSystem* system = UIParticles::AddTo(node->gameObject());
    system->bursts = {{start, 80},        {start + 0.35f, 60}, {start + 0.7f, 80}, {start + 1.1f, 60},
                      {start + 1.5f, 80}, {start + 2.0f, 60},  {start + 2.5f, 80}};
    // Ends 0.1 seconds after the last burst, so that burst still falls within the run: a start of
    // 0.15 puts it at 2.65 and the end at 2.75. A burst added later than start + 2.5 needs a
    // longer duration.
    system->duration = start + 2.6f;
    system->burstSpread = 400;
    system->startSpeedMin = 380;
    system->startSpeedMax = 760;
    system->startLifetimeMin = 0.9f;
    system->startLifetimeMax = 1.5f;
    system->startSizeMin = 34;
    system->startSizeMax = 60;
    system->gravity = {0, -620, 0};
    system->drag = 1.3f;
    system->palette = {
        kGold, Palette::accent, Palette::primary, {0.96f, 0.42f, 0.66f, 1}, {0.35f, 0.62f, 0.98f, 1}};
    return system;
}

// A low window cannot hold the picture above the recommendations: the ribbon, the picture and the
// time go to the left, the recommendations and the way home to the right.
void LayOutForLandscape(ShapeLayout* layout, RectTransform* frame) {
    constexpr float kLeft = -440, kRight = 460;
    layout->Add(frame, Placement::At({0.5f, 0.5f}, {1840, 1000}, {0, 0}));
    // Moves a named child of the frame but keeps the size it was built with. A name that is not
    // found is skipped silently, so renaming a node without changing it here leaves that node
    // without a landscape place.
    const auto place = [&](const char* name, Vector2 anchor, Vector2 position) {
        auto* node = dynamic_cast<RectTransform*>(frame->Find(name));
        if (node != nullptr) layout->Add(node, Placement::At(anchor, node->sizeDelta(), position));
    };
    // The ribbon inside the frame's top edge: the frame fills the window's height.
    place("Awesome", {0.5f, 1}, {kLeft, -95});
    // Under the ribbon, which spans 10 to 180 below the top edge, the mat takes 190 to 890 and the
    // time 895 to 975 of the frame's 1000 units.
    place("PictureCard", {0.5f, 1}, {kLeft, -190 - (kPictureSide + 40) / 2});
    place("TimeText", {0.5f, 1}, {kLeft, -935});
    place("Body", {0.5f, 1}, {kRight, -400});
    place("Recommend", {0.5f, 1}, {kRight, -360});
    place("HomeButton", {0.5f, 0}, {kRight, 130});
}

GameObject* Build() {
    RectTransform* frame = nullptr;
    auto* dialog = DialogCardArt::Make<JigsawClearDialog>(std::string(JigsawClearDialogTemplate::kName),
                                                          {kFrameWidth, kFrameHeight}, &frame);
    // The background fades in from clear as the card lands.
    dialog->background->SetColor({0, 0, 0, 0});
    BuildPicture(dialog, frame);
    BuildRecommendations(dialog, frame);
    BuildRibbon(dialog, frame);

    engine::WeakRef<JigsawClearDialog> weak(dialog);
    DialogCardArt::WideButton("HomeButton", frame, {0.5f, 0}, {640, DialogCardArt::kButtonHeight}, {0, 105},
                              "Back to Home", Palette::primary, Palette::card)
        ->onClick.Add([weak] {
            if (JigsawClearDialog* d = weak.get()) d->OnSubmitClick();
        });

    // Called only once all sections and the home button exist, since their names and sizes are
    // read from the frame.
    LayOutForLandscape(dialog->gameObject()->AddComponent<ShapeLayout>(), frame);

    // Over everything, the whole screen: one firework high, one low, a little later.
    engine::Transform* root = dialog->transform();
    // Only the high firework is given to the dialog, which controls it through this field; the low
    // one is set to play by itself on waking.
    dialog->fireWork = Firework("FireWork", root, 480, 0.15f);
    Firework("FireWorkLow", root, -520, 0.5f)->playOnAwake = true;
    return dialog->gameObject();
}

}  // namespace

void JigsawClearDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
