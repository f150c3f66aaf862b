#pragma once
// An entry of a list that reacts to a tap: it remembers the entry it shows (index and data) and
// tells its list when tapped, through its button.
#include <any>
#include <functional>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace jigsaw {

class ClickableListItem : public engine::MonoBehaviour {
public:
    using ClickCallback = std::function<void(int index, const std::any& data)>;

    /// Set in the template; when absent, the button on the item's own object is looked up on first
    /// use and kept.
    engine::WeakRef<engine::ui::Button> uiButton;

    engine::ui::Button* UIButton();
    engine::ui::RectTransform* RectT() const;
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    const std::any& Data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }
    /// Sets the data in place when it already holds a U, so that rebinding a recycled item to
    /// another entry of the same type allocates nothing.
    template <typename U>
    void AssignData(const U& value) {
        if (U* held = std::any_cast<U>(&data_)) {
            *held = value;
        } else {
            data_ = value;
        }
    }
    const ClickCallback& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(ClickCallback callback) { onListItemClicked_ = std::move(callback); }

    /// The tap: tells OnListItemClicked (index, data), or warns when none is set.
    void OnClick();

protected:
    ClickableListItem() = default;
    ClickableListItem(const ClickableListItem& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void OnDestroy() override;

private:
    int index_ = 0;
    std::any data_;
    ClickCallback onListItemClicked_;
};

}  // namespace jigsaw
