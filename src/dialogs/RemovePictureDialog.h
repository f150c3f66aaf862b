#pragma once
// Asks before one of the player's own pictures goes, with the picture shown: confirm closes the
// dialog and then removes it (its kept copy and its puzzle record), cancel only closes.
#include <functional>
#include <memory>
#include <string_view>

#include "dialogs/ClearConfirmDialog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RawImage.h"

namespace jigsaw {

class RemovePictureDialog : public ClearConfirmDialog {
public:
    static constexpr std::string_view kTemplateName = "RemovePictureDialog";

    /// What it is opened with: the picture to show beside the removal a confirmation runs.
    class Context : public ClearConfirmDialogContext {
    public:
        Context(std::shared_ptr<engine::Texture2D> picture, std::function<void()> remove)
            : ClearConfirmDialogContext(std::move(remove)), picture(std::move(picture)) {}
        std::shared_ptr<engine::Texture2D> picture;
    };

    RemovePictureDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::RawImage> picture;

    /// Opens the dialog for `shown` with `remove` run on confirmation, banner hidden; nothing when
    /// one is open already.
    static RemovePictureDialog* ShowDialog(std::shared_ptr<engine::Texture2D> shown,
                                           std::function<void()> remove);

    using ClearConfirmDialog::Show;
    void Show() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new RemovePictureDialog(*this));
    }

protected:
    RemovePictureDialog(const RemovePictureDialog& other) = default;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace jigsaw
