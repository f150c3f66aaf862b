/*
 * Builds the scene that list and pool tests run in, and reads back what happened there. SetUp
 * makes the view, then the content inside it, then a hidden item template, and MakeList hands
 * these to a list handler that the fixture owns. A test moves the content with ScrollTo, whose
 * frame lets the list react, and then asks Filled which placeholders hold an item. The counters
 * live on the item objects themselves, so a test can tell an item that was made from one that was
 * reused.
 */
#pragma once
// A scroll view for the recyclable list's tests: a 400 x 600 viewport whose content stacks
// 100-high placeholders in a column and grows with them, a counting item template, and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/RecyclableListHandler.h"
#include "dialogs/RecyclableListItem.h"
#include "engine/app/FrameBackend.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/QueuedInputBackend.h"

namespace listtest {

using namespace engine;
using namespace engine::ui;

/// Counts what the list tells it, per object, and remembers the entry it shows.
class CountingItem : public jigsaw::RecyclableListItem<int> {
public:
    CountingItem() = default;
    void Initialize(const int& data) override {
        ++initialized;
        initializedWith = data;
    }
    void Setup(const int& data) override {
        ++setups;
        shown = data;
    }
    void Removed() override {
        ++removed;
        shown = -1;
    }
    // A copy takes these counts as they stand, so the template must stay unused for its copies to
    // start from zero.
    int initialized = 0, setups = 0, removed = 0;
    // The value -1 means nothing yet; it can't be mistaken for an entry, since Entries counts from
    // 1000.
    int initializedWith = -1, shown = -1;
    // The copy constructor is protected, which std::make_unique could not reach, hence the plain
    // new.
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new CountingItem(*this));
    }

protected:
    CountingItem(const CountingItem& other) = default;
};

class ListScene : public ::testing::Test {
protected:
    // Six rows of 100 fill the 600 exactly; at an offset that is no multiple of 100, seven rows
    // show at least in part.
    static constexpr float kViewHeight = 600;
    static constexpr float kItemHeight = 100;

    void SetUp() override {
        // The clock is shared by the whole process, so it is reset before anything else is built.
        Time::Reset(1.0f / 60.0f);
        GameObject* view = GameObject::Create("View");
        viewport = view->AddComponent<RectTransform>();
        viewport->SetSizeDelta({400, kViewHeight});
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content stays where ScrollTo puts it.
        scroll->inertia = false;

        GameObject* contentObject = GameObject::Create("Content", view->transform());
        content = contentObject->AddComponent<RectTransform>();
        // Anchored across the viewport's top edge with its pivot at its own top, the content's y
        // position is the scrolled distance. At 250, rows 0 and 1 lie wholly above the view and
        // row 2 is half out of it.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        // Spare space is not shared out among the rows, so they keep the height they came with.
        column->childForceExpandHeight = false;
        column->childForceExpandWidth = false;
        auto* fitter = contentObject->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll->SetContent(content);

        // The template waits, hidden, outside the view.
        GameObject* itemObject = GameObject::Create("Item");
        itemObject->AddComponent<RectTransform>()->SetSizeDelta({380, kItemHeight});
        itemObject->AddComponent<ui::Image>();
        itemObject->AddComponent<Button>();
        itemTemplate = itemObject->AddComponent<CountingItem>();
        itemObject->SetActive(false);
        // One frame lets the layout settle before a list is built on these rectangles.
        Frames(1);
    }

    // The order matters: the list goes first, while the objects it was given still exist. The log
    // listener is cleared because tests install ones that refer to their own local variables.
    void TearDown() override {
        handler.reset();
        Debug::SetListener(nullptr);
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }

    // Entry i is 1000 + i, so a list that mixes up an index with its entry is caught: index 3 must
    // show 1003.
    static std::vector<int> Entries(int count) {
        std::vector<int> entries;
        for (int i = 0; i < count; ++i) entries.push_back(1000 + i);
        return entries;
    }

    // On a second call the new list is constructed before the assignment destroys the old one. The
    // reference returned is good until then or until TearDown.
    jigsaw::RecyclableListHandler<int>& MakeList(int count) {
        handler = std::make_unique<jigsaw::RecyclableListHandler<int>>(Entries(count), itemTemplate, content,
                                                                       scroll);
        handler->Setup();
        return *handler;
    }

    /// Scrolls so that the content's top lies `c` above the viewport's top, and lets the scroll
    /// view tell the list.
    void ScrollTo(float c) {
        content->SetAnchoredPosition({0, c});
        Frames(1);
    }

    /// The indices of the placeholders that hold an item.
    std::vector<int> Filled() const {
        std::vector<int> filled;
        for (int i = 0; i < static_cast<int>(handler->listItemPlaceholders.size()); ++i) {
            const RectTransform* p = handler->listItemPlaceholders[i].get();
            // Two children are reported as a failure but do not stop the walk; such a placeholder
            // is left out of the result.
            EXPECT_LE(p->childCount(), 1) << "placeholder " << i;
            if (p->childCount() == 1) filled.push_back(i);
        }
        return filled;
    }
    // Both ends are included: Range(2, 8) gives seven indices. It is empty when last is below
    // first.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }
    CountingItem* ItemOf(int index) const { return dynamic_cast<CountingItem*>(handler->ItemAt(index)); }
    int ObjectsMade() const { return static_cast<int>(handler->listItemPool->poolObjects.size()); }
    // Equals ObjectsMade when each pooled item was initialised exactly once, however often it was
    // set up again.
    int Initializations() const {
        int n = 0;
        for (const auto& entry : handler->listItemPool->poolObjects) {
            n += entry->gameObject()->GetComponent<CountingItem>()->initialized;
        }
        return n;
    }

    // The loop keeps to this backend, so the backend is declared first: members are built in this
    // order and destroyed in reverse.
    testing_support::QueuedInputBackend backend;
    FrameLoop loop{backend};
    // These four are borrowed: the scene owns the objects, and they are gone after TearDown.
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    CountingItem* itemTemplate = nullptr;
    std::unique_ptr<jigsaw::RecyclableListHandler<int>> handler;
};

}  // namespace listtest
