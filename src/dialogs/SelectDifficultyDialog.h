#pragma once
// The gate to every puzzle: shows the picture, lets the player choose the pieces per side and
// whether pieces start turned, previews the cut as lines over the picture, and starts the puzzle,
// continuing the stored record when the choice matches an unfinished one and resetting or
// creating it otherwise.
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/DialogT.h"
#include "dialogs/SelectDifficultyDialogContext.h"
#include "dialogs/ToggleSlider.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace jigsaw {

class SelectDifficultyDialog : public DialogT<SelectDifficultyDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "SelectDifficultyDialog";
    static constexpr std::string_view CONTINUE_LABEL = "Continue";
    static constexpr std::string_view NEW_GAME_LABEL = "New Game";
    /// Pieces per side offered first for a picture without an unfinished record.
    static constexpr int DEFAULT_SIZE = 8;
    /// The daily picture is never cut coarser than this.
    static constexpr int DAILY_MIN_SIZE = 8;

    SelectDifficultyDialog() = default;

    // Set in the template.
    /// Pieces per side; whole-number steps.
    engine::WeakRef<engine::ui::Slider> slider;
    /// "Pieces: {0}" with the number of pieces.
    engine::WeakRef<engine::ui::Text> sliderText;
    /// Shows the picture; its texture is what a start sends.
    engine::WeakRef<engine::ui::RawImage> rawImage;
    /// The cover over a mystery picture.
    engine::WeakRef<engine::GameObject> glass;
    engine::WeakRef<ToggleSlider> rotateToggle;
    /// The preview's horizontal and vertical lines, drawn by a repeating line texture through
    /// their images' materials.
    engine::WeakRef<engine::ui::RectTransform> linesH;
    engine::WeakRef<engine::ui::RectTransform> linesV;
    /// The start button's label.
    engine::WeakRef<engine::ui::Text> btnText;
    /// The part of the slider's track below a raised minimum, shown out of reach (hidden until then).
    engine::WeakRef<engine::ui::RectTransform> lockedRange;

    /// The stored record that exactly matches the context's; after a start, the record started.
    std::shared_ptr<LevelData> playedData;
    /// Set by the first start; later presses do nothing.
    bool isClicked = false;

    /// Opens a new copy of the dialog for `texture` and `levelData`, with the banner hidden.
    static SelectDifficultyDialog* ShowDialog(std::shared_ptr<engine::Texture2D> texture,
                                              std::shared_ptr<LevelData> levelData);
    /// The same with the record's picture from the catalogue (PictureLoader), or the kept copy of
    /// a picture of the player's own; a record whose picture is missing opens the dialog with no
    /// picture.
    static SelectDifficultyDialog* ShowDialog(std::shared_ptr<LevelData> levelData);
    /// The record a start with that cut plays, as the start button decides: the stored match
    /// `played` continued when unfinished with the same cut, else restarted; without one,
    /// `offered` given the cut and added to the progress store.
    static std::shared_ptr<LevelData> StartRecord(std::shared_ptr<LevelData> played,
                                                  std::shared_ptr<LevelData> offered, int size, bool rotate);

    void Show() override;
    /// The start button.
    void OnSubmitClick();
    void OnRotateValueChanged(bool isOn);
    void OnSliderValueChanged(float value);
    /// Draws the preview grid for `size` x `size` pieces.
    void SetLines(int size);
    void SetLineH(int size);
    void SetLineV(int size);

    /// "Pieces: {0}" with `value` squared, as a plain number.
    static std::string PiecesText(float value);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new SelectDifficultyDialog(*this));
    }

protected:
    SelectDifficultyDialog(const SelectDifficultyDialog& other);
    void OnCloned(const engine::CloneMap& map) override;

private:
    /// Raises the slider's minimum while its track keeps the template's whole range: the knob
    /// stands where the same size stands on every other slider and moves in the part above.
    void RaiseMinimum(float minimum);
    /// Pieces per side chosen now: the whole part of the slider's value.
    int ChosenSize() const;
    bool ChosenRotate() const;
    /// Whether a start now would continue the stored record as it is.
    bool WouldContinue() const;
    void UpdateLabel();
};

}  // namespace jigsaw
