/*
 * Builds the settings card in code and registers the builder as a prefab. Build has DialogCardArt
 * make the card, then adds the two switch rows and a column of action buttons, and connects every
 * click to a method of the dialog through a weak reference. A switch is two ready-made pictures,
 * on and off, of which one is active at a time; the dialog gets both through its fields and
 * changes the state by swapping which one is shown.
 */
#include "content/dialogs/SettingDialogTemplate.h"

#include <string>

#include "content/dialogs/DialogCardArt.h"
#include "content/dialogs/DifficultyArt.h"
#include "content/media/IconFiles.h"
#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/SettingDialog.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "services/ButtonDownEffect.h"

namespace jigsaw::content {

using engine::GameObject;
using namespace engine::ui;

namespace {

constexpr float kRowWidth = 760;
constexpr float kRowHeight = 150;

// One picture of a switch: the track in its colour with the knob at its end.
GameObject* SwitchPicture(const char* name, RectTransform* parent, bool on) {
    RectTransform* node = UiBuilder::Fill(name, parent);
    Image* track = UiBuilder::AddImage(node, Palette::card);
    track->SetSprite(DifficultyArt::SwitchTrack(on));
    track->type = Image::Type::Sliced;
    // 36 / 54 enlarges the corners to a radius of 54, half of the switch's height of 108, so the
    // track's ends are full half circles.
    track->pixelsPerUnitMultiplier = 36.0f / 54.0f;
    track->raycastTarget = false;
    // The knob of 88 has its centre 54 from the track's end, which leaves a rim of 10 there, the
    // same as above and below it.
    RectTransform* knob =
        UiBuilder::Node("Knob", node, {on ? 1.0f : 0.0f, 0.5f}, {88, 88}, {on ? -54.0f : 54.0f, 0});
    Image* disc = UiBuilder::AddImage(knob, Palette::card);
    disc->SetSprite(UiArt::Disc());
    disc->raycastTarget = false;
    return node->gameObject();
}

// A row that flips its switch when tapped anywhere: icon, label, and the switch's two pictures.
Button* SwitchRow(const char* name, RectTransform* frame, float top, const char* icon, const char* label,
                  GameObject** onPicture, GameObject** offPicture) {
    // Despite its name, `top` is the distance from the card's top to the row's centre: 300 makes
    // the row run from 225 to 375.
    RectTransform* row = UiBuilder::Node(name, frame, {0.5f, 1}, {kRowWidth, kRowHeight}, {0, -top});
    // This graphic spans the whole row and belongs to the button, while the switch's pictures let
    // touches through, so a tap on the switch also lands on the row.
    Image* face = UiBuilder::AddImage(row, Palette::background);
    face->SetSprite(UiArt::RoundedCard());
    face->type = Image::Type::Sliced;
    auto* button = row->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    ButtonDownEffect::AddTo(button, 0.97f);
    DialogCardArt::Icon(UiBuilder::Node("Icon", row, {0, 0.5f}, {92, 92}, {40 + 46, 0}), icon, 184);
    RectTransform* text = UiBuilder::Node("Label", row, {0, 0.5f}, {360, 110}, {170 + 180, 0});
    UiBuilder::AddText(text, label, 52, Palette::ink, TextAnchor::MiddleLeft)->bold = true;
    RectTransform* toggle = UiBuilder::Node("Switch", row, {1, 0.5f}, {200, 108}, {-40 - 100, 0});
    *onPicture = SwitchPicture("On", toggle, true);
    *offPicture = SwitchPicture("Off", toggle, false);
    (*offPicture)->SetActive(false);
    // Both out pointers are written without a check and must not be null. The row is returned with
    // "On" showing, whatever the stored setting is.
    return button;
}

engine::GameObject* Build() {
    RectTransform* frame = nullptr;
    auto* dialog =
        DialogCardArt::Make<SettingDialog>(std::string(SettingDialogTemplate::kName), {900, 1180}, &frame);
    DialogCardArt::Title(frame, "Settings", 110);
    // Shared by all the click handlers below: each copies it and does nothing once the dialog is
    // gone.
    engine::WeakRef<SettingDialog> weak(dialog);
    DialogCardArt::CloseButton(frame)->onClick.Add([weak] {
        if (SettingDialog* d = weak.get()) d->Close();
    });

    GameObject *on = nullptr, *off = nullptr;
    SwitchRow("MusicRow", frame, 300, IconFiles::MUSIC_ON, "Music", &on, &off)->onClick.Add([weak] {
        if (SettingDialog* d = weak.get()) d->MusicOnClick();
    });
    // Store the pair before the next SwitchRow call, which overwrites the same two variables.
    dialog->musicOn = on;
    dialog->musicOff = off;
    SwitchRow("SoundRow", frame, 480, IconFiles::SOUND_ON, "Sounds", &on, &off)->onClick.Add([weak] {
        if (SettingDialog* d = weak.get()) d->SoundOnClick();
    });
    dialog->effectOn = on;
    dialog->effectOff = off;

    // One entry for each plain button; the member pointer lets a single loop connect them all. A
    // further entry also needs room on the card, whose height is fixed at 1180.
    struct Action {
        const char* name;
        const char* label;
        engine::Color color;
        void (SettingDialog::*handler)();
    };
    const Action actions[] = {
        {"RateButton", "Rate us", Palette::primary, &SettingDialog::OnRateUsClick},
        {"FeedbackButton", "Feedback", Palette::accent, &SettingDialog::OnFeedbackClick},
        {"ShareButton", "Share", Palette::ink, &SettingDialog::OnShareClick},
    };
    // Again a centre, not an edge. Each step is a button's height plus 24, so 24 is the clear gap
    // between neighbours.
    float top = 680;
    for (const Action& action : actions) {
        // Copied so that the lambda owns the member pointer: `action` refers to a local array that
        // no longer exists when the button is clicked.
        auto handler = action.handler;
        DialogCardArt::WideButton(action.name, frame, {0.5f, 1}, {kRowWidth, DialogCardArt::kButtonHeight},
                                  {0, -top}, action.label, action.color, Palette::card)
            ->onClick.Add([weak, handler] {
                if (SettingDialog* d = weak.get()) (d->*handler)();
            });
        top += DialogCardArt::kButtonHeight + 24;
    }
    return dialog->gameObject();
}

}  // namespace

void SettingDialogTemplate::Register() {
    engine::Resources::RegisterPrefab("Dialogs/" + std::string(kName), &Build);
}

}  // namespace jigsaw::content
