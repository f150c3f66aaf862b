// The dialogs around play, walked as a player walks them: a solved puzzle ends with the completion
// dialog and its recommendations, one of which leads to its difficulty dialog; the first way home
// offers the rating dialog, later ones do not; the broom asks first; the home screen's settings
// switch the music off, and the switch is on disk.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameHarness.h"
#include "PuzzlePlayer.h"
#include "dialogs/CategoryListDialog.h"
#include "dialogs/Dialog.h"
#include "dialogs/JigsawClearDialog.h"
#include "dialogs/RateUsDialog.h"
#include "dialogs/SelectDifficultyDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelData.h"
#include "storage/GameProgressManager.h"

namespace e2e {
namespace {

// A dialog is a root of its own, so its path starts with the dialog's name and not with "Canvas".
constexpr const char* kCompletion = "JigsawClearDialog/Frame";

// Looks at the last entry of the dialog stack only. The answer is null both when no dialog is open
// and when the top one is of another type, so callers have one pointer to check. The stack keeps
// ownership; the pointer must not be used after the dialog closes.
template <typename D>
D* Top() {
    auto& stack = jigsaw::Dialog::dialogs();
    return stack.empty() ? nullptr : dynamic_cast<D*>(stack.back().get());
}

/// The screen point of the middle of a list item's card (items share names, so not by path).
engine::Vector2 CardCentre(const jigsaw::RecyclableListItem<jigsaw::LevelRecord>* item) {
    // Layout comes first, so that the rectangle and transform read below are those of the current
    // frame.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::ui::RectTransform* card = item->RectT();
    const engine::Rect r = card->rect();
    // The rectangle is in the card's own units and x, y name its corner, so half the size leads to
    // the middle: x = -50 with width 100 gives 0. The point then goes from card to world to screen
    // pixels.
    return card->GetComponentInParent<engine::ui::Canvas>(true)->WorldToScreen(
        card->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
}

/// From the home screen through the Nature list's entry `entry` and its difficulty dialog (at the
/// fewest pieces) into the puzzle; answers the record started.
jigsaw::LevelRecord StartFromHome(GameHarness& game, int entry) {
    // Every wait on this road lets a dialog or screen settle before the next tap, because
    // positions are worked out at the moment of the tap. `entry` must be a valid index of the
    // list.
    game.Tap("Canvas/HomePanel/Tiles/Content/Tile_Nature");
    game.Seconds(0.8f);
    auto* list = Top<jigsaw::CategoryListDialog>();
    if (list == nullptr || !list->listHandler) return nullptr;
    // Copied before the tap, so the answer does not depend on the list dialog still being there
    // afterwards.
    const jigsaw::LevelRecord record = list->listHandler->dataObjects[static_cast<std::size_t>(entry)];
    game.Tap(CardCentre(list->listHandler->ItemAt(entry)));
    game.Seconds(0.6f);
    const std::string dialog = "SelectDifficultyDialog/Frame";
    // Fraction 0 across the slide area is the slider's left end, the smallest size: 4 per side, so
    // 16 pieces.
    game.Drag(game.ScreenPoint(dialog + "/Slider/Track/HandleSlideArea/Handle"),
              game.ScreenPoint(dialog + "/Slider/Track/HandleSlideArea", {0, 0.5f}), 12);
    game.Tap(dialog + "/StartButton");
    game.Seconds(1.2f);
    return record;
}

// Plays at the smallest size to keep the solving short, then follows the dialog stack: the
// completion dialog must be on top after the last piece, and the difficulty dialog on top of it
// after a recommendation is tapped.
TEST(DialogsRoadTest, ASolvedPuzzleEndsWithTheCompletionDialogAndARecommendationLeadsOn) {
    GameHarness game(540, 960);
    const jigsaw::LevelRecord played = StartFromHome(game, 0);
    ASSERT_NE(played, nullptr) << game.DumpUiTree();
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    // The start writes the chosen size into the record itself, so the record taken from the list
    // shows what the slider was set to.
    ASSERT_EQ(played->size, 4);
    PuzzlePlayer hands(game);
    hands.EmptyTheTray();
    // Checked before the wait, so a puzzle that was not solved is told apart from a dialog that
    // did not come.
    ASSERT_TRUE(played->isComplete());
    game.Seconds(3.0f);  // the solved zoom, the card landing, the ribbon and the firework

    auto* dialog = Top<jigsaw::JigsawClearDialog>();
    ASSERT_NE(dialog, nullptr) << game.DumpUiTree();
    game.Screenshot("completion-dialog");
    EXPECT_TRUE(game.IsShown(std::string(kCompletion) + "/Awesome"));
    EXPECT_TRUE(game.IsShown(std::string(kCompletion) + "/PictureCard/Picture"));
    const auto* time = game.Get(std::string(kCompletion) + "/TimeText").GetComponent<engine::ui::Text>();
    // The time depends on how the puzzle was played, so only the fixed start and the unit at the
    // end are compared.
    EXPECT_TRUE(time->text().starts_with("Solved in ")) << time->text();
    EXPECT_TRUE(time->text().ends_with(" seconds") || time->text().ends_with(" minutes")) << time->text();
    // The dialog shows the puzzle's own picture, whole.
    EXPECT_EQ(dialog->rawImage->texture(), dialog->dialogContext->texture);
    ASSERT_TRUE(game.IsShown(std::string(kCompletion) + "/Recommend/List")) << game.DumpUiTree();
    ASSERT_TRUE(dialog->listHandler);
    const auto& recommended = dialog->listHandler->dataObjects;
    ASSERT_FALSE(recommended.empty());
    for (const auto& record : recommended) {
        EXPECT_NE(record->id, played->id) << "the finished picture is not recommended";
        EXPECT_EQ(record->cateId, played->cateId);
    }
    // The picture under the card is no longer the board: the dim background is up.
    const engine::Color32 corner = game.PixelAt({4, 4});
    // The three channels are added, so the limit of 420 means an average below 140; a white corner
    // would give 765.
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 140) << "dimmed";

    // Held by value, because `recommended` refers to the list inside the dialog while the tap
    // below changes what is open.
    const jigsaw::LevelRecord first = recommended.front();
    game.Tap(CardCentre(dialog->listHandler->ItemAt(0)));
    game.Seconds(0.6f);
    auto* difficulty = Top<jigsaw::SelectDifficultyDialog>();
    ASSERT_NE(difficulty, nullptr) << game.DumpUiTree();
    EXPECT_EQ(difficulty->dialogContext->levelData, first);
    EXPECT_NE(difficulty->rawImage->texture(), nullptr);
    EXPECT_TRUE(jigsaw::Dialog::CheckDialogShowing("JigsawClearDialog")) << "the completion stays under it";
    game.Screenshot("completion-dialog-recommendation");
}

// Both trips home run in one harness on purpose: whether the rating was already offered is
// remembered by the game, and a second harness would start with an empty data folder.
TEST(DialogsRoadTest, TheFirstWayHomeOffersTheRatingAndLaterOnesDoNot) {
    GameHarness game(540, 960);
    ASSERT_NE(StartFromHome(game, 0), nullptr);
    game.Tap("Canvas/GamePanel/BackButton");
    game.Seconds(1.0f);
    ASSERT_TRUE(game.IsShown("RateUsDialog/Frame/StarBar")) << game.DumpUiTree();
    game.Screenshot("rating-dialog");
    // With no star chosen there is nothing to submit, so the button must still be hidden.
    EXPECT_FALSE(game.IsShown("RateUsDialog/Frame/SubmitButton"));

    // Three stars: the stars follow the finger, and lifting it shows "Submit", which leads to the
    // host's feedback form.
    const std::string bar = "RateUsDialog/Frame/StarBar";
    // The finger lands at 5 percent of the bar and lets go at 55 percent, which is on the third
    // star: Star3 is filled and Star4 is not.
    game.Drag(game.ScreenPoint(bar, {0.05f, 0.5f}), game.ScreenPoint(bar, {0.55f, 0.5f}), 10);
    game.Frames(2);
    EXPECT_TRUE(game.IsShown(bar + "/Star3/Filled"));
    EXPECT_FALSE(game.IsShown(bar + "/Star4/Filled"));
    ASSERT_TRUE(game.IsShown("RateUsDialog/Frame/SubmitButton")) << game.DumpUiTree();
    game.Screenshot("rating-dialog-three-stars");
    game.Tap("RateUsDialog/Frame/SubmitButton");
    game.Frames(2);
    EXPECT_EQ(game.Find("RateUsDialog"), nullptr);
    EXPECT_EQ(game.host().CallsOf("sendFeedback").size(), 1u);

    ASSERT_NE(StartFromHome(game, 1), nullptr);
    ASSERT_TRUE(game.IsShown("Canvas/GamePanel")) << game.DumpUiTree();
    game.Tap("Canvas/GamePanel/BackButton");
    game.Seconds(1.0f);
    // Seeing the home panel proves that the way back was finished, so the missing rating dialog
    // below is not just one that has yet to appear.
    EXPECT_TRUE(game.IsShown("Canvas/HomePanel"));
    EXPECT_EQ(game.Find("RateUsDialog"), nullptr) << "offered once";
}

TEST(DialogsRoadTest, TheBroomAsksBeforeItClears) {
    GameHarness game(540, 960);
    ASSERT_NE(StartFromHome(game, 0), nullptr);
    PuzzlePlayer hands(game);
    hands.PlaceFirstTrayPiece();
    // Counts only the calls whose arguments match exactly, since other events are reported under
    // the same call name. It reads the host's calls anew each time, so the number is a running
    // total for the whole game.
    const auto clears = [&game] {
        int n = 0;
        for (const auto& call : game.host().CallsOf("sendRealTimeEvents"))
            n += call.args == jigsaw::HostArgs{"game", "clear", ""};
        return n;
    };
    const std::string broom = "Canvas/GamePanel/ToolsRow/ToolsBar/ClearButton";
    game.Tap(broom);
    game.Seconds(0.6f);
    ASSERT_TRUE(game.IsShown("ClearConfirmDialog/Frame")) << game.DumpUiTree();
    game.Screenshot("clear-confirm-dialog");
    game.Tap("ClearConfirmDialog/Frame/CancelButton");
    game.Seconds(0.3f);
    EXPECT_EQ(game.Find("ClearConfirmDialog"), nullptr);
    EXPECT_EQ(clears(), 0) << "cancel clears nothing";

    // The second round starts from a count of 0, so the single call found at the end must come
    // from the confirm button.
    game.Tap(broom);
    game.Seconds(0.6f);
    game.Tap("ClearConfirmDialog/Frame/ConfirmButton");
    game.Seconds(0.3f);
    EXPECT_EQ(game.Find("ClearConfirmDialog"), nullptr);
    EXPECT_EQ(clears(), 1);
}

/// The integer stored under `key` in the engine's preference file; -1 when there is none.
int StoredInt(const std::filesystem::path& folder, const std::string& key) {
    // A missing file leaves the text empty, which does not parse, so it ends in -1 like a missing
    // key. That keeps "never stored" apart from a stored 0, which means off.
    std::ifstream in(folder / "PlayerPrefs.json");
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value instead of a throw.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    // The order matters: on a const json, operator[] with an absent key is undefined, so each
    // level is checked with contains() before it is indexed.
    if (json.is_discarded() || !json.contains("int") || !json["int"].contains(key)) return -1;
    return json["int"][key].get<int>();
}

TEST(DialogsRoadTest, TheHomeSettingsTurnTheMusicOffAndTheSwitchIsKept) {
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Buttons/SettingsButton");
    game.Seconds(0.6f);
    const std::string music = "SettingDialog/Frame/MusicRow";
    // The data folder is new, so this is the state before any choice was stored: music on.
    ASSERT_TRUE(game.IsShown(music + "/Switch/On")) << game.DumpUiTree();
    EXPECT_FALSE(game.IsShown(music + "/Switch/Off"));
    game.Screenshot("settings-dialog");
    // The tap lands in the middle of the row, not on the switch, so the whole row has to react.
    game.Tap(music);
    game.Frames(2);
    EXPECT_TRUE(game.IsShown(music + "/Switch/Off"));
    EXPECT_FALSE(game.IsShown(music + "/Switch/On"));
    // Read from the file while the dialog is still open, so the saving cannot be waiting for it to
    // close.
    EXPECT_EQ(StoredInt(game.dataFolder(), "game_bgm_on"), 0) << "the switch is on disk at once";

    game.Tap("SettingDialog/Frame/CloseButton");
    game.Seconds(0.3f);
    EXPECT_EQ(game.Find("SettingDialog"), nullptr);
    game.Tap("Canvas/HomePanel/Buttons/SettingsButton");
    game.Seconds(0.6f);
    EXPECT_TRUE(game.IsShown(music + "/Switch/Off")) << "the dialog shows what is set";
    game.Tap(music);
    game.Frames(2);
    EXPECT_TRUE(game.IsShown(music + "/Switch/On"));
    EXPECT_EQ(StoredInt(game.dataFolder(), "game_bgm_on"), 1);
}

// Feedback and sharing are tapped one after the other without reopening the settings, so the
// dialog must stay open after the first; a tap on a missing path throws and ends the test.
TEST(DialogsRoadTest, TheSettingsOfferTheRatingFeedbackAndSharing) {
    GameHarness game(540, 960);
    game.Tap("Canvas/HomePanel/Buttons/SettingsButton");
    game.Seconds(0.6f);
    game.Tap("SettingDialog/Frame/FeedbackButton");
    game.Tap("SettingDialog/Frame/ShareButton");
    game.Frames(2);
    EXPECT_EQ(game.host().CallsOf("sendFeedback").size(), 1u);
    EXPECT_EQ(game.host().CallsOf("shareApp").size(), 1u);
    game.Tap("SettingDialog/Frame/RateButton");
    game.Seconds(0.6f);
    EXPECT_TRUE(game.IsShown("RateUsDialog/Frame/StarBar")) << game.DumpUiTree();
    game.Tap("Canvas/HomePanel/Buttons/SettingsButton");
    game.Frames(2);
    // The two are the settings dialog and the rating dialog opened from it; a third entry would
    // mean that the button had answered underneath them.
    EXPECT_EQ(jigsaw::Dialog::dialogs().size(), 2u) << "a second settings dialog does not open";
}

}  // namespace
}  // namespace e2e
