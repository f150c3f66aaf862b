/*
 * Builds the full-screen card shown for a desktop rewarded video and registers its builder as a
 * prefab. Register only stores the function, so the node tree is made when the builder is called.
 * Build lays the backdrop and picture first and the controls after them, then hands the card
 * component pointers to the parts it works with. Both buttons end in the card's Close. The picture
 * comes from a counter that outlives the cards, so successive cards step through the catalogue's
 * covers.
 */
#include "content/ads/DesktopVideoCardTemplate.h"

#include <string>
#include <vector>

#include "content/scene/UiArt.h"
#include "content/scene/UiBuilder.h"
#include "dialogs/PictureLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "platform/desktop/DesktopAdBridge.h"
#include "platform/desktop/DesktopVideoCard.h"

namespace jigsaw::content {

using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

namespace {

constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.07f, 1};
constexpr engine::Color kShade{0, 0, 0, 0.45f};
// Distance from the top edge to the centre of the corner badges: with a height of 160 they span 40
// to 200 units below it, inside the 260-unit shade.
constexpr float kTop = -120;
constexpr float kBadge = 160;

// Each video shows the next catalogue category's cover picture.
std::shared_ptr<engine::Texture2D> NextPicture() {
    // Counts across calls and wraps by the current number of covers: three covers give 0, 1, 2, 0.
    // It moves on even if the chosen cover has no texture, but not when the loader is missing or
    // the list is empty.
    static std::size_t next = 0;
    PictureLoader* loader = PictureLoader::Instance();
    if (loader == nullptr) return nullptr;
    const auto covers = loader->GetHomeCategoryList();
    if (covers.empty()) return nullptr;
    const CataloguePicture& cover = covers[next++ % covers.size()].second;
    std::shared_ptr<engine::Texture2D> texture = cover.Texture();
    // The thumbnail stands in when the full picture gives no texture.
    return texture ? texture : cover.Thumbnail();
}

// Turns a standard button into a disc by swapping the face sprite and hiding the shadow. The
// lookups of "Face" and "Shadow" are not checked for null, so both names must match the children
// AddButton makes. The button's own label is left empty and a larger one is laid over it.
Button* RoundButton(const char* name, RectTransform* parent, const std::string& label, engine::Color color,
                    engine::Color labelColor) {
    RectTransform* node = UiBuilder::Node(name, parent, {1, 1}, {kBadge, kBadge}, {-120, kTop});
    Button* button = UiBuilder::AddButton(node, "", color, labelColor);
    node->Find("Face")->gameObject()->GetComponent<Image>()->SetSprite(UiArt::Disc());
    node->Find("Shadow")->gameObject()->SetActive(false);
    RectTransform* text = UiBuilder::Fill("Label", node);
    UiBuilder::AddText(text, label, 96, labelColor, TextAnchor::MiddleCenter)->bold = true;
    return button;
}

GameObject* Build() {
    Canvas* canvas =
        UiBuilder::RootCanvas("DesktopVideoCard", nullptr, DesktopVideoCardTemplate::kSortingOrder);
    // The interface camera is the second camera: the board's camera draws first.
    const auto& cameras = engine::Camera::allCameras();
    // With fewer than two cameras no world camera is assigned here.
    if (cameras.size() > 1) canvas->SetWorldCamera(cameras[1]);
    canvas->SetSortingLayerName("UI");
    auto* card = canvas->gameObject()->AddComponent<DesktopVideoCard>();
    RectTransform* root = dynamic_cast<RectTransform*>(canvas->transform());

    // The backdrop takes every touch meant for the game below.
    UiBuilder::AddImage(UiBuilder::Fill("Backdrop", root), kBackdrop);
    RectTransform* pictureNode = UiBuilder::Fill("Picture", root);
    auto* picture = pictureNode->gameObject()->AddComponent<RawImage>();
    // May be null when there is no loader or no cover.
    picture->SetTexture(NextPicture());
    picture->raycastTarget = false;
    card->picture = picture;

    // Created at a point anchor, then stretched across the top: with a width delta of 0 it takes
    // the parent's full width. Its centre lies 130 below the edge, half its height, so it sits
    // flush with the top.
    RectTransform* shade = UiBuilder::Node("TopShade", root, {0.5f, 1}, {0, 260}, {0, -130});
    shade->SetAnchorMin({0, 1});
    shade->SetAnchorMax({1, 1});
    UiBuilder::AddImage(shade, kShade)->raycastTarget = false;

    // Positions are centres, so 60 + 210 puts the left edge of this 420-wide label at 60. The skip
    // button's 60 + 120 with a width of 240 lines up with it.
    RectTransform* label = UiBuilder::Node("AdLabel", root, {0, 1}, {420, 80}, {60 + 210, kTop + 40});
    UiBuilder::AddText(label, "Rewarded video", 44, Palette::card, TextAnchor::MiddleLeft)->bold = true;

    RectTransform* skip = UiBuilder::Node("SkipButton", root, {0, 1}, {240, 110}, {60 + 120, kTop - 60});
    Button* skipButton = UiBuilder::AddButton(skip, "Skip", {1, 1, 1, 0.9f}, Palette::ink);
    card->skipButton = skip->gameObject();

    // Takes the same corner, size and position as the close button below, so the two overlap if
    // both are active. Nothing here hides either; the card receives both objects.
    RectTransform* countdown = UiBuilder::Node("Countdown", root, {1, 1}, {kBadge, kBadge}, {-120, kTop});
    UiBuilder::AddImage(countdown, Palette::accent)->SetSprite(UiArt::Disc());
    RectTransform* seconds = UiBuilder::Fill("Seconds", countdown);
    Text* secondsText = UiBuilder::AddText(seconds, "", 84, Palette::card, TextAnchor::MiddleCenter);
    secondsText->bold = true;
    card->countdown = countdown->gameObject();
    card->countdownText = secondsText;

    Button* closeButton = RoundButton("CloseButton", root, "\u00d7", Palette::card, Palette::ink);
    card->closeButton = closeButton->gameObject();

    RectTransform* captionCard = UiBuilder::Node("Caption", root, {0.5f, 0}, {960, 200}, {0, 220});
    UiBuilder::AddCard(captionCard, Palette::card);
    RectTransform* captionText = UiBuilder::Node("Text", captionCard, {0.5f, 0.5f}, {880, 180});
    card->caption = UiBuilder::AddText(captionText, DesktopVideoCard::kWatchingCaption, 46, Palette::ink,
                                       TextAnchor::MiddleCenter);

    RectTransform* track = UiBuilder::Node("Progress", root, {0.5f, 0}, {0, 18}, {0, 9});
    track->SetAnchorMin({0, 0});
    track->SetAnchorMax({1, 0});
    UiBuilder::AddImage(track, {1, 1, 1, 0.25f})->raycastTarget = false;
    RectTransform* fill = UiBuilder::Fill("Fill", track);
    // Pulling the right anchor to 0 makes the bar start empty. Its width is then the share given
    // by the anchor's x: 0.25 would cover a quarter of the track.
    fill->SetAnchorMax({0, 1});
    UiBuilder::AddImage(fill, Palette::primary)->raycastTarget = false;
    card->progressFill = fill;

    // The click handlers hold a weak reference, so a click after the card is destroyed does
    // nothing instead of using a dangling pointer.
    engine::WeakRef<DesktopVideoCard> weak(card);
    auto close = [weak] {
        if (DesktopVideoCard* c = weak.get()) c->Close();
    };
    skipButton->onClick.Add(close);
    closeButton->onClick.Add(close);
    return canvas->gameObject();
}

}  // namespace

// Has to run before the card is requested under this key, which is taken from the bridge so that
// both sides use the same name.
void DesktopVideoCardTemplate::Register() {
    engine::Resources::RegisterPrefab(std::string(DesktopAdBridge::kCardTemplate), &Build);
}

}  // namespace jigsaw::content
