/*
 * Builds the two rating cards in code and registers their builder functions as prefabs under
 * "Dialogs/". Each builder has DialogCardArt make the card and its dialog component, adds the
 * parts to the card's frame, and stores in the dialog's fields the parts it has to reach later.
 * Both draw their stars with StarRow: the rating card keeps hold of the filled stars so that they
 * can be switched one by one, while the submit card shows them all filled. No click handlers are
 * added here; the buttons are handed over through the fields.
 */
#include "content/dialogs/RateUsDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogCardArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/RateUsDialog.h"
#include "dialogs/RateUsSubmitDialog.h"
#include "dialogs/ReturnPictureIndex.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Slider.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

constexpr float kStarSide = 140;
constexpr float kStarGap = 14;
// Five stars with four gaps between them: 5 * 140 + 4 * 14 = 756.
constexpr float kBarWidth = RateUsDialog::STAR_COUNT * kStarSide + (RateUsDialog::STAR_COUNT - 1) * kStarGap;

// Five star outlines in a row; answers the filled star over each (hidden), left to right.
void StarRow(RectTransform* row, std::array<engine::WeakRef<GameObject>, RateUsDialog::STAR_COUNT>* filled) {
    for (int i = 0; i < RateUsDialog::STAR_COUNT; ++i) {
        // Star centres are measured from the row's middle: the first is at -378 + 70 = -308, each
        // next one 154 further right, and the fifth at 308, so the row is symmetric.
        const float x = -kBarWidth / 2 + kStarSide / 2 + i * (kStarSide + kStarGap);
        RectTransform* star = UiBuilder::Node("Star" + std::to_string(i + 1), row, {0.5f, 0.5f},
                                              {kStarSide, kStarSide}, {x, 0});
        DialogCardArt::Icon(star, IconFiles::STAR_EMPTY, 280);
        // A child of the outline and of the same size, so it covers the outline exactly when
        // active.
        RectTransform* full = UiBuilder::Fill("Filled", star);
        DialogCardArt::Icon(full, IconFiles::STAR_FILLED, 280);
        // With no array given, the filled stars stay visible and nobody holds them. Node names
        // count from 1, array slots from 0.
        if (filled != nullptr) {
            full->gameObject()->SetActive(false);
            (*filled)[static_cast<std::size_t>(i)] = full->gameObject();
        }
    }
}

// The bar and texts hang from the card's top edge and the two buttons from its bottom edge, so a
// change of the card's height moves the buttons and leaves the stars where they are.
GameObject* BuildRating() {
    RectTransform* frame = nullptr;
    auto* dialog = DialogCardArt::Make<RateUsDialog>(std::string(RateUsDialogTemplate::kName),
                                                     {900, RateUsDialogTemplate::kInitialHeight}, &frame);
    dialog->viewTransform = frame;
    // A size that keeps the title's end clear of the close button beside it.
    DialogCardArt::Title(frame, "Enjoying the game?", 110)->fontSize = 50;
    DialogCardArt::Body(frame, "Slide over the stars to rate us", 210, {740, 70});
    dialog->closeButton = DialogCardArt::CloseButton(frame);

    // The bar takes the finger: a clear graphic the size of the row, 0 at its left edge, 1 at its
    // right; the stars are drawn over it and let touches through.
    RectTransform* bar = UiBuilder::Node("StarBar", frame, {0.5f, 1}, {kBarWidth, kStarSide + 20}, {0, -370});
    UiBuilder::AddImage(bar, {1, 1, 1, 0});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    // The range is set before the value, which has to lie inside it. The value is set without
    // notifying, so that building the card does not count as a rating.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValueWithoutNotify(0);
    bar->gameObject()->AddComponent<ReturnPictureIndex>();
    dialog->starSlider = slider;
    StarRow(bar, &dialog->imageStar);

    // Two buttons of 360 centred at -195 and 195 leave a gap of 30 between them.
    Button* noThanks =
        DialogCardArt::WideButton("NoThanksButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                                  {-195, 115}, "No thanks", Palette::background, Palette::ink);
    Button* submit =
        DialogCardArt::WideButton("SubmitButton", frame, {0.5f, 0}, {360, DialogCardArt::kButtonHeight},
                                  {195, 115}, "Submit", Palette::primary, Palette::card);
    noThanks->gameObject()->SetActive(false);
    submit->gameObject()->SetActive(false);
    dialog->noThanksButton = noThanks;
    dialog->submitButton = submit;
    return dialog->gameObject();
}

GameObject* BuildSubmit() {
    RectTransform* frame = nullptr;
    auto* dialog = DialogCardArt::Make<RateUsSubmitDialog>(std::string(RateUsDialogTemplate::kSubmitName),
                                                           {900, 820}, &frame);
    dialog->closeButton = DialogCardArt::CloseButton(frame);
    RectTransform* stars = UiBuilder::Node("Stars", frame, {0.5f, 1}, {kBarWidth, kStarSide}, {0, -190});
    // The null array leaves all the stars filled: this card shows a full rating and its stars
    // never change.
    StarRow(stars, nullptr);
    // Starts empty; the wording comes from the dialog through descriptionText.
    Text* description = DialogCardArt::Body(frame, "", 360, {740, 140});
    description->fontSize = 54;
    description->bold = true;
    dialog->descriptionText = description;
    dialog->submitButton =
        DialogCardArt::WideButton("SubmitButton", frame, {0.5f, 0}, {640, DialogCardArt::kButtonHeight},
                                  {0, 270}, "Rate now", Palette::primary, Palette::card);
    dialog->noThanksButton =
        DialogCardArt::WideButton("NoThanksButton", frame, {0.5f, 0}, {640, 120}, {0, 105}, "No thanks",
                                  Palette::background, Palette::ink);
    return dialog->gameObject();
}

}  // namespace

void RateUsDialogTemplate::Register() {
    // The names are string_views, which cannot be added to a literal, hence the std::string. The
    // key has to match the path used to load the prefab.
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &BuildRating);
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kSubmitName), &BuildSubmit);
}

}  // namespace jigsaw::content
