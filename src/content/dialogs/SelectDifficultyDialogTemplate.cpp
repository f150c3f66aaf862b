#include "content/dialogs/SelectDifficultyDialogTemplate.h"
#include "content/scene/IconArt.h"

#include <memory>
#include <string>

#include "content/dialogs/DialogFit.h"
#include "content/dialogs/DifficultyArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/ShapeLayout.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/core/AssetPath.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "services/ButtonDownEffect.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using engine::WeakRef;
using namespace engine::ui;

namespace {

// The outline colour of the mystery cover's art.
constexpr engine::Color kCoverOutline{0.275f, 0.220f, 0.353f, 1};

Image* AddIcon(RectTransform* node, const char* file, int pixels) {
    return IconArt::AddImage(node, file, pixels);
}

// A sliced rounded shape whose corner radius follows `radius` canvas units (the card art has a
// 36 px radius in a 40 px border).
Image* AddRounded(RectTransform* node, engine::Color color, float radius) {
    Image* image = UiBuilder::AddImage(node, color);
    image->SetSprite(UiArt::RoundedCard());
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = 36.0f / radius;
    return image;
}

RawImage* AddLines(const char* name, RectTransform* parent, std::shared_ptr<engine::Texture2D> cuts) {
    RectTransform* node = UiBuilder::Fill(name, parent);
    auto* lines = node->gameObject()->AddComponent<RawImage>();
    lines->material = std::make_shared<engine::Material>(std::move(cuts));
    lines->raycastTarget = false;
    // Shown once the dialog has drawn them for the chosen size.
    node->gameObject()->SetActive(false);
    return lines;
}

void BuildPicture(SelectDifficultyDialog* dialog, RectTransform* frame) {
    // A paper mat around the picture, as a print in a frame.
    RectTransform* mat = UiBuilder::Node("PictureCard", frame, {0.5f, 1}, {840, 840}, {0, -570});
    UiBuilder::AddCard(mat, Palette::background)->raycastTarget = false;
    RectTransform* picture = UiBuilder::Node("Picture", mat, {0.5f, 0.5f}, {800, 800});
    auto* raw = picture->gameObject()->AddComponent<RawImage>();
    raw->raycastTarget = false;
    dialog->rawImage = raw;
    dialog->linesH = AddLines("LinesH", picture, DifficultyArt::HorizontalCuts())->rectTransform();
    dialog->linesV = AddLines("LinesV", picture, DifficultyArt::VerticalCuts())->rectTransform();
    // The cover hides the whole picture: its rounded art lies on the art's own outline colour, so
    // that nothing of the picture shows at the corners.
    RectTransform* glass = UiBuilder::Fill("Glass", picture);
    UiBuilder::AddImage(glass, kCoverOutline)->raycastTarget = false;
    AddIcon(UiBuilder::Fill("Cover", glass), IconFiles::MYSTERY_COVER, 512)->preserveAspect = false;
    glass->gameObject()->SetActive(false);
    dialog->glass = glass->gameObject();
}

void BuildSlider(SelectDifficultyDialog* dialog, RectTransform* frame) {
    RectTransform* text = UiBuilder::Node("PiecesText", frame, {0.5f, 1}, {800, 90}, {0, -1040});
    Text* label = UiBuilder::AddText(text, "Pieces: 64", 56, Palette::ink, TextAnchor::MiddleCenter);
    label->bold = true;
    dialog->sliderText = label;

    // The whole row takes presses, so that the track is easy to hit; the handle is a large knob.
    RectTransform* row = UiBuilder::Node("Slider", frame, {0.5f, 1}, {800, 130}, {0, -1145});
    UiBuilder::AddImage(row, {1, 1, 1, 0});
    auto* slider = row->gameObject()->AddComponent<Slider>();
    RectTransform* track = UiBuilder::Node("Track", row, {0.5f, 0.5f}, {740, 28});
    AddRounded(track, engine::Color::Lerp(Palette::card, Palette::ink, 0.15f), 14)->raycastTarget = false;
    // Below a raised minimum: a thinner, greyer groove that the knob cannot enter.
    RectTransform* locked = UiBuilder::Fill("LockedRange", track);
    locked->SetAnchors({0, 0.3f}, {0, 0.7f});
    AddRounded(locked, engine::Color::Lerp(Palette::card, Palette::ink, 0.45f), 6)->raycastTarget = false;
    locked->gameObject()->SetActive(false);
    dialog->lockedRange = locked;
    RectTransform* fillArea = UiBuilder::Fill("FillArea", track);
    RectTransform* fill = UiBuilder::Fill("Fill", fillArea);
    AddRounded(fill, Palette::primary, 14)->raycastTarget = false;

    RectTransform* slideArea = UiBuilder::Fill("HandleSlideArea", track);
    RectTransform* handle = UiBuilder::Node("Handle", slideArea, {0, 0.5f}, {110, 110});
    Image* knob = UiBuilder::AddCard(handle, Palette::card);
    knob->SetSprite(UiArt::Disc());
    knob->type = Image::Type::Simple;
    RectTransform* dot = UiBuilder::Node("Dot", handle, {0.5f, 0.5f}, {44, 44});
    Image* dotImage = UiBuilder::AddImage(dot, Palette::primary);
    dotImage->SetSprite(UiArt::Disc());
    dotImage->raycastTarget = false;

    slider->SetTargetGraphic(knob);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(SelectDifficultyDialogTemplate::kMinSize);
    slider->SetMaxValue(SelectDifficultyDialogTemplate::kMaxSize);
    slider->SetWholeNumbers(true);
    slider->SetValueWithoutNotify(SelectDifficultyDialog::DEFAULT_SIZE);
    dialog->slider = slider;
}

void BuildRotateRow(SelectDifficultyDialog* dialog, RectTransform* frame) {
    RectTransform* row = UiBuilder::Node("RotateRow", frame, {0.5f, 1}, {800, 130}, {0, -1270});
    // The whole row flips the switch: a large target, and the label says what the switch does.
    UiBuilder::AddImage(row, {1, 1, 1, 0});
    auto* button = row->gameObject()->AddComponent<Button>();
    ButtonDownEffect::AddTo(button, 0.97f);

    RectTransform* icon = UiBuilder::Node("Icon", row, {0, 0.5f}, {88, 88}, {52, 0});
    Image* iconImage = AddIcon(icon, IconFiles::ROTATE, 128);
    iconImage->SetColor(Palette::card);
    RectTransform* text = UiBuilder::Node("Label", row, {0, 0.5f}, {440, 100}, {330, 0});
    UiBuilder::AddText(text, "Rotate pieces", 50, Palette::ink, TextAnchor::MiddleLeft);

    RectTransform* toggleNode = UiBuilder::Node("RotateToggle", row, {1, 0.5f}, {200, 108}, {-100, 0});
    RectTransform* background = UiBuilder::Fill("Background", toggleNode);
    Image* track = AddRounded(background, Palette::card, 54);
    track->raycastTarget = false;
    auto* toggle = toggleNode->gameObject()->AddComponent<ToggleSlider>();
    toggle->bgimg = track;
    toggle->onBg = DifficultyArt::SwitchTrack(true);
    toggle->offBg = DifficultyArt::SwitchTrack(false);
    toggle->defaultIsOn = false;
    for (const bool on : {true, false}) {
        RectTransform* knob = UiBuilder::Node(on ? "OnHandle" : "OffHandle", toggleNode,
                                              {on ? 1.0f : 0.0f, 0.5f}, {88, 88}, {on ? -54.0f : 54.0f, 0});
        Image* disc = UiBuilder::AddImage(knob, Palette::card);
        disc->SetSprite(UiArt::Disc());
        disc->raycastTarget = false;
        (on ? toggle->onHandle : toggle->offHandle) = knob->gameObject();
    }
    button->SetTargetGraphic(track);
    WeakRef<ToggleSlider> weak(toggle);
    button->onClick.Add([weak] {
        if (ToggleSlider* t = weak.get()) t->Toggle();
    });
    dialog->rotateToggle = toggle;
}

// A low window cannot hold the picture above the controls: the picture goes to the left and the
// controls to its right, the start button at the bottom of their column.
void LayOutForLandscape(ShapeLayout* layout, RectTransform* frame) {
    constexpr float kWidth = 1840, kHeight = 1000;
    // The controls' column, right of the picture, as an offset from the frame's middle.
    constexpr float kColumn = 470;
    layout->Add(frame, Placement::At({0.5f, 0.5f}, {kWidth, kHeight}, {0, 0}));
    const auto top = [&](const char* name, float y) {
        auto* node = dynamic_cast<RectTransform*>(frame->Find(name));
        layout->Add(node, Placement::At({0.5f, 1}, node->sizeDelta(), {kColumn, y}));
    };
    auto* picture = dynamic_cast<RectTransform*>(frame->Find("PictureCard"));
    layout->Add(picture,
                Placement::At({0, 0.5f}, picture->sizeDelta(), {60 + picture->sizeDelta().x / 2, 0}));
    // The title runs on one line between the picture and the close button in the corner.
    auto* title = dynamic_cast<RectTransform*>(frame->Find("Title"));
    layout->Add(title, Placement::At({0.5f, 1}, {700, title->sizeDelta().y}, {kColumn - 80, -110}));
    top("PiecesText", -330);
    top("Slider", -450);
    top("RotateRow", -610);
    auto* start = dynamic_cast<RectTransform*>(frame->Find("StartButton"));
    layout->Add(start, Placement::At({0.5f, 0}, start->sizeDelta(), {kColumn, 150}));
}

GameObject* Build() {
    // The camera is set when the dialog is shown.
    Canvas* canvas = UiBuilder::RootCanvas(std::string(SelectDifficultyDialogTemplate::kName), nullptr, 0);
    auto* dialog = canvas->gameObject()->AddComponent<SelectDifficultyDialog>();

    RectTransform* background = UiBuilder::Fill("Background", canvas->transform());
    // The dim layer takes the touches meant for the screen below.
    dialog->background = UiBuilder::AddImage(background, Palette::dim);
    background->gameObject()->SetActive(false);

    // As low as its parts allow: the smallest window (480 x 640) draws it at the least fit, which
    // must leave the close button a finger's width.
    RectTransform* frame = UiBuilder::Node("Frame", canvas->transform(), {0.5f, 0.5f}, {960, 1550});
    UiBuilder::AddCard(frame, Palette::card);
    dialog->frameImage = frame;
    canvas->gameObject()->AddComponent<DialogFit>()->frame = frame;

    RectTransform* title = UiBuilder::Node("Title", frame, {0.5f, 1}, {640, 110}, {0, -90});
    UiBuilder::AddText(title, "Choose your puzzle", 54, Palette::ink, TextAnchor::MiddleCenter)->bold = true;

    RectTransform* close = UiBuilder::Node("CloseButton", frame, {1, 1}, {120, 120}, {-90, -90});
    Image* closeFace = UiBuilder::AddImage(close, Palette::background);
    closeFace->SetSprite(UiArt::Disc());
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->SetTargetGraphic(closeFace);
    ButtonDownEffect::AddTo(closeButton, 0.94f);
    RectTransform* closeIcon = UiBuilder::Node("Icon", close, {0.5f, 0.5f}, {64, 64});
    AddIcon(closeIcon, IconFiles::CLOSE, 96);
    WeakRef<SelectDifficultyDialog> weak(dialog);
    closeButton->onClick.Add([weak] {
        if (SelectDifficultyDialog* d = weak.get()) d->Close();
    });

    BuildPicture(dialog, frame);
    BuildSlider(dialog, frame);
    BuildRotateRow(dialog, frame);

    RectTransform* start = UiBuilder::Node("StartButton", frame, {0.5f, 0}, {640, 150}, {0, 125});
    Button* startButton = UiBuilder::AddButton(start, std::string(SelectDifficultyDialog::NEW_GAME_LABEL),
                                               Palette::primary, Palette::card);
    if (engine::Transform* labelNode = start->transform()->Find("Label")) {
        auto* label = labelNode->gameObject()->GetComponent<Text>();
        label->fontSize = 56;
        dialog->btnText = label;
    }
    startButton->onClick.Add([weak] {
        if (SelectDifficultyDialog* d = weak.get()) d->OnSubmitClick();
    });
    LayOutForLandscape(canvas->gameObject()->AddComponent<ShapeLayout>(), frame);
    return canvas->gameObject();
}

}  // namespace

void SelectDifficultyDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
