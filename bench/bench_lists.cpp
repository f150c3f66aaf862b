// The recyclable list on a scroll: the work of one scroll report for lists of 500 and 5,000
// entries, moving a little inside the same entries, moving across entries (one item recycled
// each report), and jumping a whole screen (every item recycled). The cost should follow the
// entries in view, not the length of the list.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "dialogs/RecyclableListHandler.h"
#include "dialogs/RecyclableListItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace engine;
using namespace engine::ui;

class Item : public jigsaw::RecyclableListItem<int> {
public:
    Item() = default;
    void Initialize(const int&) override {}
    void Setup(const int& data) override { shown = data; }
    void Removed() override { shown = -1; }
    int shown = -1;
    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Item(*this)); }

protected:
    Item(const Item& other) = default;
};

struct ListFixture {
    explicit ListFixture(int entries) {
        GameObject* view = GameObject::Create("View");
        view->AddComponent<RectTransform>()->SetSizeDelta({400, 600});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::Create("Content", view->transform());
        content = contentObject->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        column->childForceExpandHeight = false;
        contentObject->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll->SetContent(content);
        GameObject* itemObject = GameObject::Create("Item");
        itemObject->AddComponent<RectTransform>()->SetSizeDelta({380, 100});
        auto* item = itemObject->AddComponent<Item>();
        itemObject->SetActive(false);
        std::vector<int> data(entries);
        for (int i = 0; i < entries; ++i) data[i] = i;
        list = std::make_unique<jigsaw::RecyclableListHandler<int>>(std::move(data), item, content, scroll);
        list->Setup();
        // Warm the pool: one object for every entry that can be in view at once.
        content->SetAnchoredPosition({0, 50});
        list->UpdateList(false);
    }
    ~ListFixture() {
        list.reset();
        Lifecycle::ProcessDestroyQueue();
        SceneManager::UnloadAll();
    }
    /// One scroll report at content position `y`.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        list->UpdateList(false);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<jigsaw::RecyclableListHandler<int>> list;
};

void ScrollWithinEntries(benchmark::State& state) {
    ListFixture fixture(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) fixture.ScrollTo(1000 + (step++ % 2) * 10.0f);
}

void ScrollAcrossEntries(benchmark::State& state) {
    ListFixture fixture(static_cast<int>(state.range(0)));
    // Down and back by 70 units: an entry leaves at one end and another comes in at the other.
    int step = 0;
    for (auto _ : state) fixture.ScrollTo(1000 + (step++ % 2) * 70.0f);
}

void JumpAScreen(benchmark::State& state) {
    ListFixture fixture(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) fixture.ScrollTo(1000 + (step++ % 2) * 1200.0f);
}

}  // namespace

BENCHMARK(ScrollWithinEntries)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollAcrossEntries)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(JumpAScreen)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
