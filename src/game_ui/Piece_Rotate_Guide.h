#pragma once
// The lesson on turning a piece: opens the guide dialog with the piece the trigger names.
#include "game_ui/GuideBase.h"

namespace jigsaw {

class Piece_Rotate_Guide : public GuideBase {
public:
    using GuideBase::GuideBase;

    void OnGuide(Core::Events::AppEvent& evt) override;
};

}  // namespace jigsaw
