// The home screen's controller on the authored home screen: the tiles it builds from the
// catalogue, and what a tile and each button open and report.
#include <string>
#include <vector>

#include "DialogScene.h"
#include "content/home/HomeScreen.h"
#include "core/Reg.h"
#include "dialogs/CategoryListDialogContext.h"
#include "dialogs/DailyListDialogContext.h"
#include "dialogs/HomeController.h"
#include "dialogs/HomeListItem.h"
#include "dialogs/PictureLoader.h"
#include "engine/core/Debug.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/ActiveHost.h"
#include "support/RecordingHost.h"

namespace dialogtest {
namespace {

using jigsaw::CataloguePicture;
using jigsaw::EPictureCategory;
using jigsaw::HomeController;
using jigsaw::HomeListItem;
using jigsaw::PictureLoader;

// Builds the home screen over a small catalogue and checks its tiles, the dialogs they open, and
// the reports and log lines they leave. The two list dialogs defined first only carry the context
// they are opened with, so that a test can read it. SetUp wakes the catalogue before it builds the
// screen. Tiles appear once a test calls Init, while the buttons work without it. The dialog
// templates are missing until RegisterListTemplates runs, which lets one test tap buttons that
// have nothing to open.
class CategoryListDialog : public jigsaw::DialogT<jigsaw::CategoryListDialogContext> {
public:
    CategoryListDialog() = default;
    // The copy must keep the derived type, because the tile test casts the dialog it finds to
    // CategoryListDialog to reach its context.
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new CategoryListDialog(*this));
    }
};

class DailyListDialog : public jigsaw::DialogT<jigsaw::DailyListDialogContext> {
public:
    DailyListDialog() = default;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new DailyListDialog(*this));
    }
};

// The name is how a test recognises which picture a tile shows.
std::shared_ptr<engine::Texture2D> Tex(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    texture->SetName(name);
    return texture;
}

// Names count from 0, so the first picture of the prefix "nature" is nature0. A count of 0 gives
// an empty list.
std::vector<CataloguePicture> Pictures(const std::string& prefix, int count) {
    std::vector<CataloguePicture> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(CataloguePicture::FromTexture(Tex(prefix + std::to_string(i))));
    return pictures;
}

class HomeControllerTest : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        host = testing_support::RecordingHost::Install();
        Core::Reg::PlatformAPI().Initialize();
        // The listener captures this fixture, so TearDown has to remove it before the fixture
        // goes.
        engine::Debug::SetListener([this](std::string_view line) { log.emplace_back(line); });

        GameObject* loaderObject = GameObject::Create("PictureLoader");
        // Inactive until the catalogue is filled, so the loader wakes with all its entries.
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<PictureLoader>();
        // The entries cover the cases of tile building: Daily gets no tile, Food is empty, Nature
        // appears twice, and Mystery is not first although its tile must be.
        loader->pics = {
            {EPictureCategory::Daily, Pictures("daily", 31)},
            {EPictureCategory::Nature, Pictures("nature", 3)},
            {EPictureCategory::Mystery, Pictures("mystery", 2)},
            {EPictureCategory::Food, {}},
            {EPictureCategory::Animal, Pictures("animal", 1)},
            {EPictureCategory::Nature, Pictures("more nature", 4)},
            {EPictureCategory::Cartoon, Pictures("cartoon", 2)},
        };
        loaderObject->SetActive(true);

        GameObject* screen = GameObject::Create("HomePanel");
        auto* root = screen->AddComponent<RectTransform>();
        root->SetSizeDelta({1080, 1920});
        home = jigsaw::content::HomeScreen::Build(root);
        Frames(1);
    }
    void TearDown() override {
        engine::Debug::SetListener(nullptr);
        // Some tests register none of these, so the names are also unregistered when they were not
        // added.
        for (const char* name :
             {"CategoryListDialog", "DailyListDialog", "SettingDialog", "MyJigsawDialog"}) {
            Resources::Unregister(std::string("Dialogs/") + name);
        }
        jigsaw::ActiveHost::UseNoHost();
        DialogScene::TearDown();
    }
    void RegisterListTemplates() {
        // The two list templates use the types defined above so that their context can be read.
        // The other two only have to appear, so a plain Dialog is enough.
        Resources::RegisterPrefab("Dialogs/CategoryListDialog",
                                  [] { return BuildDialog<CategoryListDialog>("CategoryListDialog", true); });
        Resources::RegisterPrefab("Dialogs/DailyListDialog",
                                  [] { return BuildDialog<DailyListDialog>("DailyListDialog", true); });
        Resources::RegisterPrefab("Dialogs/SettingDialog",
                                  [] { return BuildDialog<Dialog>("SettingDialog", false); });
        Resources::RegisterPrefab("Dialogs/MyJigsawDialog",
                                  [] { return BuildDialog<Dialog>("MyJigsawDialog", true); });
    }
    // Tiles come back in the order of the content's children, which is what the tests' indexes
    // rely on. Children without a HomeListItem are skipped.
    std::vector<HomeListItem*> Tiles() const {
        std::vector<HomeListItem*> tiles;
        Transform* content = home->scrollRect->content();
        for (int i = 0; i < content->childCount(); ++i) {
            if (auto* tile = content->GetChild(i)->gameObject()->GetComponent<HomeListItem>())
                tiles.push_back(tile);
        }
        return tiles;
    }
    /// The real-time reports so far as "category/action/label".
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const auto& call : host->CallsOf("sendRealTimeEvents")) {
            std::string text;
            for (const auto& arg : call.args) {
                // A slash is added once there is text before it, so an empty label still leaves
                // its mark: "home", "daily" and "" become "home/daily/". The arguments have to be
                // strings for the std::get below.
                if (!text.empty()) text += "/";
                text += std::get<std::string>(arg);
            }
            reports.push_back(text);
        }
        return reports;
    }
    static void Press(const char* path) {
        GameObject* node = GameObject::Find(std::string("HomePanel/") + path);
        // A failed assertion leaves only this function, so the null node is not used but the
        // calling test goes on.
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<ui::Button>()->onClick.Invoke();
    }

    std::shared_ptr<testing_support::RecordingHost> host;
    std::vector<std::string> log;
    PictureLoader* loader = nullptr;
    HomeController* home = nullptr;
};

TEST_F(HomeControllerTest, InitBuildsTheMysteryTileThenOneTilePerCategoryWithPictures) {
    home->Init();
    Frames(1);
    struct Expected {
        int cateId;
        const char* title;
        const char* picture;
        bool covered;
    };
    // Mystery leads although Nature stands before it in the catalogue; the other tiles keep the
    // catalogue's order. Only the Mystery picture is covered by the glass.
    const Expected expected[] = {
        {-2, "Mystery", "mystery0", true},
        {1, "Nature", "nature0", false},  // the first Nature entry wins
        {5, "Animal", "animal0", false},
        {10, "Cartoon", "cartoon0", false},
    };
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), std::size(expected)) << "no tile for Daily or for the empty Food";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const HomeListItem& tile = *tiles[i];
        EXPECT_EQ(tile.cateId, expected[i].cateId) << i;
        EXPECT_EQ(tile.nameText->text(), expected[i].title) << i;
        EXPECT_EQ(tile.rawImage->texture()->name(), expected[i].picture) << i;
        EXPECT_EQ(tile.glass->activeSelf(), expected[i].covered) << i;
        EXPECT_TRUE(tile.gameObject()->activeInHierarchy()) << i;
    }
    EXPECT_FALSE(home->itemTemplate->gameObject()->activeSelf()) << "the template itself stays hidden";
    EXPECT_NE(home->itemTemplate.get(), tiles[0]);
}

TEST_F(HomeControllerTest, ATileOpensItsCategoryListOnceAndReportsEveryTap) {
    RegisterListTemplates();
    home->Init();
    Frames(1);
    // The tiles are Mystery, Nature, Animal and Cartoon, so index 2 is Animal, whose category id
    // is 5.
    HomeListItem* animal = Tiles()[2];
    animal->btn->onClick.Invoke();
    ASSERT_EQ(Dialog::dialogs().size(), 1u);
    auto* list = dynamic_cast<CategoryListDialog*>(Dialog::dialogs().back().get());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->dialogContext, nullptr);
    EXPECT_EQ(list->dialogContext->Category(), 5);
    EXPECT_EQ(list->dialogContext->CategoryName(), "Animal");
    EXPECT_EQ(host->CallsOf("hideBanner").size(), 1u) << "the list hides the banner";

    Tiles()[0]->btn->onClick.Invoke();  // the mystery tile while a list is open
    EXPECT_EQ(Dialog::dialogs().size(), 1u) << "the list refuses a second copy";
    // Both taps are listed although only the first opened a list, so a tile's report does not
    // depend on its dialog opening.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"home/category/5", "home/category/-2"}));
}

TEST_F(HomeControllerTest, TheButtonsOpenTheirDialogsAndReport) {
    RegisterListTemplates();
    struct Case {
        const char* button;
        const char* dialog;
        const char* report;
        bool hidesBanner;
    };
    const Case cases[] = {
        {"Buttons/DailyButton", "DailyListDialog", "home/daily/", true},
        {"Buttons/MyPuzzlesButton", "MyJigsawDialog", "home/collection/", false},
        {"Buttons/SettingsButton", "SettingDialog", "home/setting/", false},
    };
    for (const Case& c : cases) {
        // Reports and banner calls are compared as totals for a single tap, so those of the
        // previous case have to go first.
        host->ClearCalls();
        Press(c.button);
        ASSERT_EQ(Dialog::dialogs().size(), 1u) << c.button;
        EXPECT_TRUE(Dialog::CheckDialogShowing(c.dialog)) << c.button;
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report}) << c.button;
        EXPECT_EQ(host->CallsOf("hideBanner").size(), c.hidesBanner ? 1u : 0u) << c.button;
        // The next case expects exactly one dialog, its own.
        Dialog::CloseAllDialogs(false);
        Frames(1);
    }
}

TEST_F(HomeControllerTest, TheSettingsButtonDoesNothingWhileTheSettingsAreOpen) {
    RegisterListTemplates();
    Press("Buttons/SettingsButton");
    Press("Buttons/SettingsButton");
    EXPECT_EQ(Dialog::dialogs().size(), 1u);
    // This differs from a tile, whose refused tap is still reported.
    EXPECT_EQ(Reports(), std::vector<std::string>{"home/setting/"}) << "the second tap reports nothing";
}

TEST_F(HomeControllerTest, ButtonsWhoseDialogsAreMissingLogAndOpenNothing) {
    // Init is needed only for the tile tapped below. Three buttons and that one tile make the four
    // taps counted at the end.
    home->Init();
    for (const char* button : {"Buttons/DailyButton", "Buttons/MyPuzzlesButton", "Buttons/SettingsButton"}) {
        Press(button);
    }
    Tiles()[1]->btn->onClick.Invoke();
    EXPECT_FALSE(Dialog::HasDialogShowing());
    int warnings = 0;
    // The comparison adds 1 for each line that contains the words and 0 for the others.
    for (const std::string& line : log) warnings += line.find("to open") != std::string::npos;
    EXPECT_EQ(warnings, 4) << "one line per tap";
    EXPECT_EQ(Reports().size(), 4u) << "the taps are still reported";
}

TEST_F(HomeControllerTest, ACatalogueWithoutMysteryPicturesLosesOnlyThatTile) {
    GameObject* other = GameObject::Create("OtherLoader");
    other->SetActive(false);
    auto* replacement = other->AddComponent<PictureLoader>();
    replacement->pics = {{EPictureCategory::Mystery, {}}, {EPictureCategory::Food, Pictures("food", 2)}};
    other->SetActive(true);
    // The loader that woke last has to be the current instance, otherwise Init would read the
    // catalogue from SetUp and the counts below would mean nothing.
    ASSERT_EQ(PictureLoader::Instance(), replacement);
    home->Init();
    const auto tiles = Tiles();
    // Food has two pictures in this catalogue, so it gets the only tile, with category id 2.
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->cateId, 2);
    int warnings = 0;
    for (const std::string& line : log) warnings += line.find("no Mystery picture") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(HomeControllerTest, WithoutACatalogueNoTilesAreBuilt) {
    // Destroyed at once, because no frame runs before Init looks for the catalogue on the next
    // line.
    Object::DestroyImmediate(loader->gameObject());
    home->Init();
    EXPECT_TRUE(Tiles().empty());
}

}  // namespace
}  // namespace dialogtest
