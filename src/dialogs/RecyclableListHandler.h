#pragma once
// A long list in a scroll view that keeps one empty placeholder rectangle per entry (so that the
// content has its full height and its layout places every entry) but puts real item objects only
// into the placeholders in view. Items that scroll out go back to a pool and are reused for the
// entries that scroll in. T is the entry type (the game lists level records).
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/ObjectPool.h"
#include "dialogs/PoolObject.h"
#include "dialogs/RecyclableListItem.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace jigsaw {

template <typename T>
class RecyclableListHandler {
public:
    using ItemCreatedCallback = std::function<void(RecyclableListItem<T>*)>;
    using ItemClickedCallback = std::function<void(const T&)>;

    /// Keeps the four and makes the pool: its hidden objects wait in "pool_container", an inactive
    /// child of the content.
    RecyclableListHandler(std::vector<T> dataObjects, RecyclableListItem<T>* listItemTemplate,
                          engine::ui::RectTransform* listContainer, engine::ui::ScrollRect* listScrollRect)
        : dataObjects(std::move(dataObjects)),
          listItemTemplate(listItemTemplate),
          listContainer(listContainer),
          listScrollRect(listScrollRect),
          self_(std::make_shared<RecyclableListHandler*>(this)) {
        engine::Transform* poolParent = ObjectPool::CreatePoolContainer(listContainer, "pool_container");
        listItemPool = std::make_unique<ObjectPool>(
            listItemTemplate != nullptr ? listItemTemplate->gameObject() : nullptr, 0, poolParent,
            ObjectPool::PoolBehaviour::ActiveState);
    }

    ~RecyclableListHandler() {
        *self_ = nullptr;
        Unsubscribe();
    }
    RecyclableListHandler(const RecyclableListHandler&) = delete;
    RecyclableListHandler& operator=(const RecyclableListHandler&) = delete;

    /// Shows `list` through `handler`: the first call makes the handler over the scroll view's
    /// content and sets it up; later calls only swap the entries, keeping the items and the pool.
    static void ShowIn(std::unique_ptr<RecyclableListHandler>& handler, std::vector<T> list,
                       RecyclableListItem<T>* itemTemplate, engine::ui::ScrollRect* scroll,
                       ItemClickedCallback onClicked) {
        if (handler) {
            handler->UpdateDataObjects(std::move(list));
            return;
        }
        handler = std::make_unique<RecyclableListHandler>(
            std::move(list), itemTemplate, scroll != nullptr ? scroll->content() : nullptr, scroll);
        handler->SetOnListItemClicked(std::move(onClicked));
        handler->Setup();
    }

    /// The entries, in display order.
    std::vector<T> dataObjects;
    engine::WeakRef<RecyclableListItem<T>> listItemTemplate;
    /// The scroll view's content; its layout places the placeholders.
    engine::WeakRef<engine::ui::RectTransform> listContainer;
    engine::WeakRef<engine::ui::ScrollRect> listScrollRect;
    std::unique_ptr<ObjectPool> listItemPool;
    /// Placeholder i belongs to entry i; they are never destroyed.
    std::vector<engine::WeakRef<engine::ui::RectTransform>> listItemPlaceholders;
    /// The run of placeholders that hold items.
    int topItemIndex = 0;
    int bottomItemIndex = 0;

    /// Told once for each newly made item object.
    const ItemCreatedCallback& OnListItemCreated() const { return onListItemCreated_; }
    void SetOnListItemCreated(ItemCreatedCallback callback) { onListItemCreated_ = std::move(callback); }
    /// Told with the entry when an item is tapped.
    const ItemClickedCallback& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(ItemClickedCallback callback) { onListItemClicked_ = std::move(callback); }

    /// Follows the scroll view from now on, makes the placeholders, lays them out and fills the
    /// view from the top.
    void Setup() {
        Unsubscribe();
        if (engine::ui::ScrollRect* scroll = listScrollRect.get()) {
            std::weak_ptr<RecyclableListHandler*> weak = self_;
            scrollToken_ = scroll->onValueChanged.Add([weak](engine::Vector2) {
                if (const auto self = weak.lock(); self && *self) (*self)->UpdateList(false);
            });
            subscribed_ = true;
        }
        SyncPlaceholders();
        Rebuild();
        Reset();
    }

    /// Replaces the entries and starts again at the top.
    void UpdateDataObjects(std::vector<T> newDataObjects) {
        dataObjects = std::move(newDataObjects);
        SyncPlaceholders();
        Reset();
    }

    /// Scrolls to the top, returns every item to the pool, lays out and fills from the top.
    void Reset() {
        if (engine::ui::RectTransform* content = listContainer.get()) content->SetAnchoredPosition({0, 0});
        // A flick still running would carry the list away from the top again.
        if (engine::ui::ScrollRect* scroll = listScrollRect.get()) scroll->StopMovement();
        for (const auto& entry : listItemPool->poolObjects) {
            PoolObject* object = entry.get();
            if (object == nullptr || object->isInPool) continue;
            auto* item = object->gameObject()->template GetComponent<RecyclableListItem<T>>();
            ObjectPool::ReturnObjectToPool(object->gameObject());
            if (item != nullptr) item->Removed();
        }
        Rebuild();
        UpdateList(true);
    }

    /// Binds the items in view again to their entries (after the entries' contents changed).
    void Refresh() {
        const int end = std::min<int>(static_cast<int>(listItemPlaceholders.size()),
                                      static_cast<int>(dataObjects.size()));
        for (int i = topItemIndex; i <= bottomItemIndex && i < end; ++i) {
            if (i < 0) continue;
            if (RecyclableListItem<T>* item = ItemAt(i)) item->Setup(dataObjects[i]);
        }
    }

    /// With reset the run starts at the top; otherwise (a scroll) items out of view are recycled
    /// and the run is grown at both ends.
    void UpdateList(bool reset) {
        if (reset) {
            topItemIndex = 0;
            bottomItemIndex = FillList(0, +1);
            return;
        }
        RecycleList();
        topItemIndex = FillList(topItemIndex, -1);
        bottomItemIndex = FillList(bottomItemIndex, +1);
    }

    /// Whether a placeholder centred at `a` (0 at the content's top, negative further down) and
    /// `h` high overlaps a viewport `V` high with the content scrolled by `c` (0 at the top,
    /// growing downwards). Touching edges do not count.
    static bool IsVisible(float a, float h, float c, float V) {
        return -0.5f * h - a < c + V && c < 0.5f * h - a;
    }
    /// Whether entry `index` is in view.
    bool IsVisible(int index) const {
        if (index < 0 || index >= static_cast<int>(dataObjects.size())) return false;
        const engine::ui::RectTransform* placeholder = PlaceholderAt(index);
        if (placeholder == nullptr) return false;
        return IsVisible(PlaceholderY(*placeholder), placeholder->rect().height, ContentY(),
                         ViewportHeight());
    }

    /// The item bound to entry `index`, or nullptr.
    RecyclableListItem<T>* ItemAt(int index) const {
        const engine::ui::RectTransform* placeholder = PlaceholderAt(index);
        if (placeholder == nullptr || placeholder->childCount() != 1) return nullptr;
        return placeholder->GetChild(0)->gameObject()->template GetComponent<RecyclableListItem<T>>();
    }

private:
    engine::ui::RectTransform* PlaceholderAt(int index) const {
        if (index < 0 || index >= static_cast<int>(listItemPlaceholders.size())) return nullptr;
        return listItemPlaceholders[index].get();
    }

    // The placeholder's centre measured from the content's top (the layout anchors it there).
    static float PlaceholderY(const engine::ui::RectTransform& placeholder) {
        return placeholder.anchoredPosition().y + (0.5f - placeholder.pivot().y) * placeholder.rect().height;
    }
    float ContentY() const {
        const engine::ui::RectTransform* content = listContainer.get();
        return content != nullptr ? content->anchoredPosition().y : 0.0f;
    }
    float ViewportHeight() const {
        const engine::ui::ScrollRect* scroll = listScrollRect.get();
        const engine::ui::RectTransform* view = scroll != nullptr ? scroll->viewport() : nullptr;
        return view != nullptr ? view->rect().height : 0.0f;
    }

    void Rebuild() {
        if (engine::ui::RectTransform* content = listContainer.get()) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        }
    }

    void Unsubscribe() {
        if (!subscribed_) return;
        if (engine::ui::ScrollRect* scroll = listScrollRect.get())
            scroll->onValueChanged.Remove(scrollToken_);
        subscribed_ = false;
    }

    void SyncPlaceholders() {
        engine::ui::RectTransform* content = listContainer.get();
        const int count = static_cast<int>(dataObjects.size());
        for (int i = 0; i < count && i < static_cast<int>(listItemPlaceholders.size()); ++i) {
            if (engine::ui::RectTransform* p = listItemPlaceholders[i].get())
                p->gameObject()->SetActive(true);
        }
        if (content != nullptr) {
            engine::Vector2 size{100, 100};
            if (const RecyclableListItem<T>* item = listItemTemplate.get()) {
                if (const engine::ui::RectTransform* rect = item->RectT()) size = rect->rect().size();
            }
            while (static_cast<int>(listItemPlaceholders.size()) < count) {
                engine::GameObject* go = engine::GameObject::Create("list_item");
                go->SetLayer(content->gameObject()->layer());
                auto* rect = go->AddComponent<engine::ui::RectTransform>();
                rect->SetParent(content, false);
                rect->SetSizeDelta(size);
                listItemPlaceholders.emplace_back(rect);
            }
        }
        for (int i = count; i < static_cast<int>(listItemPlaceholders.size()); ++i) {
            if (engine::ui::RectTransform* p = listItemPlaceholders[i].get())
                p->gameObject()->SetActive(false);
        }
    }

    int FillList(int startIndex, int indexInc) {
        int last = startIndex;
        for (int i = startIndex; i >= 0 && i < static_cast<int>(dataObjects.size()) && IsVisible(i);
             i += indexInc) {
            if (PlaceholderAt(i)->childCount() == 0) AddItem(i);
            last = i;
        }
        return last;
    }

    void AddItem(int index) {
        engine::ui::RectTransform* placeholder = PlaceholderAt(index);
        bool instantiated = false;
        auto* item = listItemPool->template GetObject<RecyclableListItem<T>>(placeholder, instantiated);
        if (item == nullptr) return;
        const T& entry = dataObjects[index];
        item->SetIndex(index);
        if (onListItemClicked_) {
            item->AssignData(entry);
            // The pool's items serve this list only, so the relay set once stays right.
            if (!item->OnListItemClicked()) {
                std::weak_ptr<RecyclableListHandler*> weak = self_;
                item->SetOnListItemClicked([weak](int, const std::any& data) {
                    const auto self = weak.lock();
                    if (!self || *self == nullptr) return;
                    if (const T* value = std::any_cast<T>(&data);
                        value != nullptr && (*self)->onListItemClicked_) {
                        (*self)->onListItemClicked_(*value);
                    }
                });
            }
        }
        if (instantiated) {
            if (onListItemCreated_) onListItemCreated_(item);
            item->Initialize(entry);
        }
        item->Setup(entry);
    }

    void RemoveItem(int index) {
        engine::ui::RectTransform* placeholder = PlaceholderAt(index);
        if (placeholder == nullptr || placeholder->childCount() != 1) return;
        engine::GameObject* object = placeholder->GetChild(0)->gameObject();
        auto* item = object->template GetComponent<RecyclableListItem<T>>();
        ObjectPool::ReturnObjectToPool(object);
        if (item != nullptr) item->Removed();
    }

    void RecycleList() {
        if (listItemPlaceholders.empty()) return;
        while (topItemIndex <= bottomItemIndex) {
            if (IsVisible(topItemIndex)) break;
            RemoveItem(topItemIndex);
            ++topItemIndex;
        }
        if (topItemIndex <= bottomItemIndex) {
            while (bottomItemIndex >= topItemIndex) {
                if (IsVisible(bottomItemIndex)) break;
                RemoveItem(bottomItemIndex);
                --bottomItemIndex;
            }
        }
        if (bottomItemIndex >= topItemIndex) return;
        // Nothing kept is in view: the view jumped. Look for the entries now in view from where
        // the run was, in the direction the view went.
        const int count = static_cast<int>(dataObjects.size());
        const int reference = topItemIndex < count ? topItemIndex : bottomItemIndex;
        const engine::ui::RectTransform* placeholder = PlaceholderAt(reference);
        if (placeholder == nullptr) return;
        const bool below = ContentY() > -PlaceholderY(*placeholder);
        const int step = below ? +1 : -1;
        for (int i = reference; i >= 0 && i < count; i += step) {
            if (IsVisible(i)) {
                topItemIndex = i;
                bottomItemIndex = i;
                return;
            }
        }
    }

    ItemCreatedCallback onListItemCreated_;
    ItemClickedCallback onListItemClicked_;
    // What the scroll listener and the items' relays hold: reads empty once the handler is gone.
    std::shared_ptr<RecyclableListHandler*> self_;
    typename engine::Event<engine::Vector2>::Token scrollToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace jigsaw
