#pragma once
// The end of a puzzle: the finished picture whole, a firework, the template's celebration
// animation, the time taken, the completion sound, and the pictures of the same category the
// player has not started yet. A recommendation opens its difficulty dialog; the button leads home.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/CataloguePicture.h"
#include "dialogs/DialogT.h"
#include "dialogs/ImageListItem.h"
#include "dialogs/JigsawClearDialogContext.h"
#include "dialogs/RecyclableListHandler.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it whole
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/VeltoTransformEffect.h"

namespace jigsaw {

class JigsawClearDialog : public DialogT<JigsawClearDialogContext> {
public:
    static constexpr std::string_view kTemplateName = "JigsawClearDialog";
    static constexpr const char* CLEAR_SOUND = "game_clear";
    /// The frame grows from this scale.
    static constexpr float START_SCALE = 10;
    /// Seconds of the frame's growth and of the background's dimming.
    static constexpr float APPEAR_TIME = 1;
    static constexpr float BACKGROUND_ALPHA = 0.7f;
    /// Pieces per side of a recommended picture's fresh record.
    static constexpr int RECOMMEND_SIZE = 3;

    JigsawClearDialog() = default;

    // Set in the template.
    engine::WeakRef<engine::ui::RawImage> rawImage;
    engine::WeakRef<engine::ParticleSystem> fireWork;
    /// Parts of the celebration, animated by `celebration`.
    engine::WeakRef<engine::ui::Image> awesome;
    engine::AnimationCurve awesomeCurve;
    /// The template's celebration animation, played as the dialog appears.
    engine::WeakRef<VeltoTransformEffect> celebration;
    /// Shows the time taken.
    engine::WeakRef<engine::ui::Text> timeText;
    /// The recommendation area; hidden when there is nothing to recommend.
    engine::WeakRef<engine::GameObject> recommendContainer;
    engine::WeakRef<engine::ui::ScrollRect> scrollRect;
    engine::WeakRef<ImageListItem> itemTemplate;

    std::unique_ptr<RecyclableListHandler<LevelRecord>> listHandler;
    /// The picture of each recommended record.
    std::map<LevelRecord, CataloguePicture> data2Texture;
    /// Set by the first button press.
    bool isClicked = false;

    /// Opens a new copy with the three values (and the time taken as text), banner hidden.
    static JigsawClearDialog* ShowDialog(std::shared_ptr<engine::Texture2D> texture,
                                         std::shared_ptr<LevelData> levelData, std::function<void()> callback,
                                         std::string timeTaken = "");
    /// The fresh records of the pictures of `cate` that have no stored record, in picture order.
    static std::vector<LevelRecord> RecommendedRecords(int cate);

    void Show() override;
    void ShowAppearance(engine::Ease ease, float overshoot) override;
    /// Builds the recommendations and shows them, or hides the area when there are none.
    void GetRecommend();
    /// The button: the first press closes the dialog and runs the callback; later ones nothing.
    void OnSubmitClick();
    /// A recommendation: opens its difficulty dialog.
    void OnItemClick(const LevelRecord& data);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new JigsawClearDialog(*this));
    }

protected:
    JigsawClearDialog(const JigsawClearDialog& other);
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace jigsaw
