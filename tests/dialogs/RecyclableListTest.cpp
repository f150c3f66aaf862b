// The recyclable list: which placeholders hold items for a scroll position, how items are reused
// as the view moves, and what a change of entries does.
#include <string>
#include <vector>

#include "ListScene.h"

namespace listtest {
namespace {

using Handler = jigsaw::RecyclableListHandler<int>;

// Visibility is pure arithmetic on strict inequalities. The entry covers a - h/2 to a + h/2 and
// the viewport covers -c - V to -c, both counted downwards as negative numbers. The entry shows
// when its top lies above the view's bottom and its bottom lies below the view's top.
TEST(RecyclableListVisibility, AnEntryIsVisibleWhenItsSpanOverlapsTheViewport) {
    // a: the entry's centre below the content's top (negative); h: its height; c: how far the
    // content is scrolled; V: the viewport's height.
    struct Case {
        float a, h, c, V;
        bool visible;
        const char* what;
    };
    // The cases come in pairs around each edge. With c = 0 and V = 600 the view ends at -600: a
    // centre at -650 puts the entry's top exactly on -600, which does not count, while -649 puts
    // it at -599, which does.
    const Case cases[] = {
        {-50, 100, 0, 600, true, "first entry at the top"},
        {-550, 100, 0, 600, true, "last entry fully in view"},
        {-650, 100, 0, 600, false, "next entry touches the bottom edge only"},
        {-651, 100, 0, 600, false, "below the view"},
        {-649, 100, 0, 600, true, "one unit of it shows at the bottom"},
        {-50, 100, 100, 600, false, "scrolled past: touches the top edge only"},
        {-50, 100, 99, 600, true, "one unit still shows at the top"},
        {-50, 100, 101, 600, false, "above the view"},
        {-5050, 100, 5000, 600, true, "far down, scrolled to it"},
        {-50, 100, -30, 600, true, "pulled down past the top (elastic)"},
        {-50, 100, 0, 0, false, "a viewport of no height shows nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Handler::IsVisible(c.a, c.h, c.c, c.V), c.visible) << c.what;
    }
}

TEST_F(ListScene, FiveHundredEntriesPutItemsOnlyIntoTheVisiblePlaceholders) {
    Handler& list = MakeList(500);
    EXPECT_EQ(list.listItemPlaceholders.size(), 500u);
    // Entry 5 ends where the view does and entry 6 only touches that edge, so six items are
    // enough.
    EXPECT_EQ(Filled(), Range(0, 5));
    EXPECT_EQ(list.topItemIndex, 0);
    EXPECT_EQ(list.bottomItemIndex, 5);
    EXPECT_EQ(ObjectsMade(), 6) << "one object per visible entry";
    EXPECT_FLOAT_EQ(content->rect().height, 500 * kItemHeight) << "the content is as tall as every entry";
    // The layout placed every placeholder, also those without an item.
    EXPECT_FLOAT_EQ(list.listItemPlaceholders[499]->anchoredPosition().y,
                    -499 * kItemHeight - kItemHeight / 2);
    for (int i = 0; i <= 5; ++i) {
        ASSERT_NE(ItemOf(i), nullptr);
        EXPECT_EQ(ItemOf(i)->shown, 1000 + i);
        // Initialize and Setup see the same entry only on a fresh object. After a reuse, shown
        // follows the new entry while the object is not initialised again.
        EXPECT_EQ(ItemOf(i)->initializedWith, 1000 + i);
        EXPECT_EQ(ItemOf(i)->Index(), i);
        EXPECT_TRUE(ItemOf(i)->gameObject()->activeInHierarchy());
    }
}

TEST_F(ListScene, ScrollPositionsDecideWhichEntriesHoldItems) {
    MakeList(500);
    struct Step {
        float c;          // content scrolled by
        int first, last;  // entries holding items afterwards
        int objects;      // item objects made so far
    };
    // The steps run in this order on one list, so each starts from the state the previous one
    // left. The objects column is a high-water mark: at 150 the view covers 150 to 750 and cuts
    // entries 1 and 7, which takes seven items, and later positions that need only six leave the
    // count at 7.
    const Step steps[] = {
        {100, 1, 6, 6},        // one entry down: the top item moves to the bottom, nothing new is made
        {150, 1, 7, 7},        // half an entry more: both partial entries show, one more object
        {130, 1, 7, 7},        // small moves inside the same entries change nothing
        {700, 7, 12, 7},       // a jump of six entries: no kept item is in view any more
        {49400, 494, 499, 7},  // the end of the list in one step
        {49000, 490, 495, 7},  // back up a few entries, still a jump
        {0, 0, 5, 7},          // to the top again
        {-40, 0, 5, 7},        // pulled past the top
    };
    for (const Step& step : steps) {
        ScrollTo(step.c);
        const std::string where = "scrolled to " + std::to_string(step.c);
        EXPECT_EQ(Filled(), Range(step.first, step.last)) << where;
        EXPECT_EQ(handler->topItemIndex, step.first) << where;
        EXPECT_EQ(handler->bottomItemIndex, step.last) << where;
        EXPECT_EQ(ObjectsMade(), step.objects) << where;
        // Initialisations are counted over all objects, so a total equal to the number of objects
        // shows that reuse never adds one.
        EXPECT_EQ(Initializations(), step.objects) << where << ": each object is initialised once";
        for (int i = step.first; i <= step.last; ++i) EXPECT_EQ(ItemOf(i)->shown, 1000 + i) << where;
    }
}

// Entry 0 has to give its object back before entry 6 asks for one. In the opposite order the pool
// would be empty and a seventh object would be made.
TEST_F(ListScene, ScrollingDownByOneEntryMovesTheTopObjectToTheNewBottomEntry) {
    MakeList(500);
    CountingItem* top = ItemOf(0);
    ASSERT_NE(top, nullptr);
    ScrollTo(kItemHeight);
    EXPECT_EQ(ItemOf(0), nullptr);
    EXPECT_EQ(ItemOf(6), top) << "the same object is reused";
    EXPECT_EQ(top->initialized, 1) << "a reused object is not initialised again";
    EXPECT_EQ(top->removed, 1);
    // One Setup was for entry 0 and the second for entry 6, with a single removal between them.
    EXPECT_EQ(top->setups, 2);
    EXPECT_EQ(top->shown, 1006);
    EXPECT_EQ(top->Index(), 6);
    EXPECT_EQ(top->transform()->parent(), handler->listItemPlaceholders[6].get());
}

TEST_F(ListScene, TheScrollBarDraggedToTheEndRecyclesEveryItem) {
    MakeList(500);
    std::vector<CountingItem*> before;
    for (int i = 0; i <= 5; ++i) before.push_back(ItemOf(i));
    // The handler is not told directly here; the new position has to reach it through the scroll
    // view. Entries 0 to 5 and 494 to 499 have nothing in common, so all six items must go back
    // before any is handed out again.
    scroll->SetVerticalNormalizedPosition(0);  // the bottom end
    Frames(1);
    EXPECT_EQ(Filled(), Range(494, 499));
    for (CountingItem* item : before) {
        EXPECT_EQ(item->removed, 1);
        // Which object gets which entry is left open; only the range matters.
        EXPECT_GE(item->Index(), 494) << "every old object now shows an entry at the end";
    }
    EXPECT_EQ(ObjectsMade(), 6);
}

TEST_F(ListScene, PooledItemsWaitHiddenInTheInactivePoolContainer) {
    MakeList(500);
    ScrollTo(150);  // seven objects made
    ScrollTo(0);    // six in view again
    Transform* container = content->Find("pool_container");
    ASSERT_NE(container, nullptr);
    EXPECT_FALSE(container->gameObject()->activeSelf());
    // Only idle objects sit in the container, since those in use hang under their placeholders:
    // seven made less six in view leaves one.
    ASSERT_EQ(container->childCount(), 1);
    auto* waiting = container->GetChild(0)->gameObject()->GetComponent<jigsaw::PoolObject>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->isInPool);
    EXPECT_FALSE(waiting->gameObject()->activeSelf());
}

TEST_F(ListScene, ChangingTheEntriesKeepsPlaceholdersAndObjectsAndStartsAtTheTop) {
    Handler& list = MakeList(500);
    ScrollTo(20000);
    // Entry 200 is at the top here. The pointer stays usable after the change because objects go
    // back to the pool instead of being destroyed.
    CountingItem* shown = ItemOf(list.topItemIndex);
    const int removedBefore = shown->removed;

    list.UpdateDataObjects({7, 8, 9});
    EXPECT_EQ(list.listItemPlaceholders.size(), 500u) << "placeholders are never destroyed";
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(list.listItemPlaceholders[i]->gameObject()->activeSelf(), i < 3) << "placeholder " << i;
    }
    // The old offset of 20000 would lie far beyond the new content, which is only 300 high, so a
    // change of entries must also reset the scroll position.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0) << "back at the top";
    EXPECT_EQ(Filled(), Range(0, 2));
    EXPECT_FLOAT_EQ(content->rect().height, 3 * kItemHeight);
    EXPECT_EQ(ItemOf(1)->shown, 8);
    EXPECT_EQ(ObjectsMade(), 6) << "the objects are reused";
    EXPECT_EQ(shown->removed, removedBefore + 1) << "a bound item is told it went back";
    Frames(2);
    EXPECT_EQ(Filled(), Range(0, 2)) << "the scroll view's own report changes nothing";

    // Growing again within the 500 existing placeholders only switches them back on: 0 to 19
    // become active and 20 onwards stay off.
    list.UpdateDataObjects(Entries(20));
    EXPECT_EQ(list.listItemPlaceholders.size(), 500u);
    EXPECT_TRUE(list.listItemPlaceholders[19]->gameObject()->activeSelf());
    EXPECT_FALSE(list.listItemPlaceholders[20]->gameObject()->activeSelf());
    EXPECT_EQ(Filled(), Range(0, 5));
    EXPECT_EQ(ObjectsMade(), 6);

    list.UpdateDataObjects({});
    EXPECT_TRUE(Filled().empty());
    ScrollTo(300);  // an empty list ignores scrolling
    EXPECT_TRUE(Filled().empty());
}

TEST_F(ListScene, MoreEntriesThanEverMadeGrowThePlaceholders) {
    Handler& list = MakeList(4);
    EXPECT_EQ(Filled(), Range(0, 3));
    // Here 30 exceeds the 4 placeholders made so far, so 26 more have to be created and sized.
    list.UpdateDataObjects(Entries(30));
    EXPECT_EQ(list.listItemPlaceholders.size(), 30u);
    EXPECT_EQ(Filled(), Range(0, 5));
    EXPECT_FLOAT_EQ(list.listItemPlaceholders[29]->rect().height, kItemHeight)
        << "new placeholders take the template's size";
}

TEST_F(ListScene, RefreshBindsOnlyTheItemsInViewAgain) {
    Handler& list = MakeList(500);
    ScrollTo(1000);  // entries 10 to 15
    std::vector<int> setupsBefore;
    for (const auto& entry : list.listItemPool->poolObjects) {
        setupsBefore.push_back(entry->gameObject()->GetComponent<CountingItem>()->setups);
    }
    // The entries are edited in place, and it is Refresh that brings the new values into the
    // items: entry 10 goes from 1010 to 1011.
    for (int& value : list.dataObjects) value += 1;
    list.Refresh();
    for (int i = 10; i <= 15; ++i) EXPECT_EQ(ItemOf(i)->shown, 1001 + i) << "entry " << i;
    int extra = 0;
    // Counts before and after are matched by position, which requires Refresh to keep the pool's
    // order and length.
    for (std::size_t k = 0; k < list.listItemPool->poolObjects.size(); ++k) {
        extra += list.listItemPool->poolObjects[k]->gameObject()->GetComponent<CountingItem>()->setups -
                 setupsBefore[k];
    }
    EXPECT_EQ(extra, 6) << "one Setup per visible item, none for the pooled ones";
}

TEST_F(ListScene, TapsReachTheListWithTheEntryAndNewObjectsAreAnnounced) {
    // The list is built by hand because the callbacks must be in place before Setup makes the
    // first objects; set later, the creation callback would miss those six.
    handler = std::make_unique<Handler>(Entries(50), itemTemplate, content, scroll);
    std::vector<int> clicked;
    int created = 0;
    handler->SetOnListItemClicked([&](const int& entry) { clicked.push_back(entry); });
    handler->SetOnListItemCreated([&](jigsaw::RecyclableListItem<int>* item) {
        ++created;
        EXPECT_EQ(dynamic_cast<CountingItem*>(item)->initialized, 0) << "told before Initialize";
    });
    handler->Setup();
    EXPECT_EQ(created, 6);
    Frames(1);  // the items' first frame wires their buttons
    ItemOf(2)->UIButton()->onClick.Invoke();
    // The view now covers 300 to 900, entries 3 to 8. Entries 3 to 5 keep their items, so entry 8
    // shows an object that first served 0, 1 or 2, and its tap must report 1008, the entry it
    // holds now.
    ScrollTo(kItemHeight * 3);
    ItemOf(8)->UIButton()->onClick.Invoke();  // an object reused for another entry
    EXPECT_EQ(clicked, (std::vector<int>{1002, 1008}));
    EXPECT_EQ(created, 6);
}

TEST_F(ListScene, AnItemWithoutAListenerOrWithoutAButtonOnlyLogs) {
    std::vector<std::string> log;
    Debug::SetListener([&](std::string_view line) { log.emplace_back(line); });
    MakeList(3);  // no click callback set: the items carry no relay
    Frames(1);
    ItemOf(0)->UIButton()->onClick.Invoke();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "[ClickableListItem] OnListItemClicked has not been set on object " + ItemOf(0)->name());

    // Emptied so that the single line expected below can only come from the bare item.
    log.clear();
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<RectTransform>();
    auto* item = bare->AddComponent<CountingItem>();
    // The button is looked for in the item's first frame, so the message appears only after it.
    Frames(1);
    EXPECT_EQ(item->UIButton(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("has no button"), std::string::npos) << log[0];
}

TEST_F(ListScene, AListGoneBeforeItsViewLeavesScrollingAndTapsHarmless) {
    handler = std::make_unique<Handler>(Entries(50), itemTemplate, content, scroll);
    int clicks = 0;
    handler->SetOnListItemClicked([&](const int&) { ++clicks; });
    handler->Setup();
    Frames(1);
    CountingItem* item = ItemOf(0);
    // The scroll view and the items outlive the handler, so neither a scroll report nor a tap may
    // reach into it from here on.
    handler.reset();
    ScrollTo(800);
    item->UIButton()->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListScene, SetupTwiceFollowsTheScrollViewOnce) {
    Handler& list = MakeList(500);
    list.Setup();
    // Fetched after the second Setup, because that call returns every item and may deal the
    // objects out in another order.
    CountingItem* top = ItemOf(0);
    ScrollTo(kItemHeight);
    EXPECT_EQ(top->removed, 2) << "once by the second Setup, once by the scroll";
    // The three are the first Setup, the second one, and the move to entry 6.
    EXPECT_EQ(top->setups, 3);
}

}  // namespace
}  // namespace listtest
