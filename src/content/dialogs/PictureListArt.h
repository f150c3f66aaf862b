#pragma once
// What the three picture lists share on screen: the page with its header and close button, the
// scroll view of two columns, and the picture entry template.
#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/ImageListItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace jigsaw::content {

class PictureListArt {
public:
    static constexpr float kItemWidth = 470;
    static constexpr float kItemHeight = 560;
    /// The header's height at the page's top.
    static constexpr float kHeaderHeight = 200;

    /// A root canvas named `name` with the dim background and a full-screen page as frame; the
    /// page is answered. Sets the dialog's background and frame.
    static engine::ui::RectTransform* Page(engine::ui::Canvas* canvas, Dialog* dialog);
    /// The title text in the page's header, with a close button that closes `dialog`.
    static engine::ui::Text* Header(engine::ui::RectTransform* page, Dialog* dialog,
                                    const std::string& title);
    /// A vertical scroll view "List" filling the page from `top` below its top edge, whose content
    /// lays out entries in two columns.
    static engine::ui::ScrollRect* ListView(engine::ui::RectTransform* page, float top);
    /// A hidden entry template "ItemTemplate" under `parent`, its fields filled; `T` is the item kind.
    template <typename T>
    static T* Item(engine::ui::RectTransform* parent) {
        engine::ui::RectTransform* node = ItemNode(parent);
        auto* item = node->gameObject()->AddComponent<T>();
        FillItem(item, node);
        node->gameObject()->SetActive(false);
        return item;
    }

    /// The day number over a daily entry.
    static engine::ui::Text* DayLabel(engine::ui::RectTransform* item);
    /// An entry's card "ItemTemplate" under `parent`: its face is the entry's button.
    static engine::ui::RectTransform* ItemNode(engine::ui::RectTransform* parent);
    /// The hidden round button over the top right corner of an entry's `picture` that removes a
    /// picture of the player's own.
    static engine::ui::Button* RemoveButton(engine::ui::RectTransform* picture);

private:
    static void FillItem(ImageListItem* item, engine::ui::RectTransform* node);
};

}  // namespace jigsaw::content
