#pragma once
// Keeps an icon rasterised at the size the screen shows it: a drawing made for one scale and
// shrunk or stretched to another turns blurred or jagged, so when the canvas scale or the
// window changes the icon is drawn afresh from its file at the new pixel size.
#include <memory>
#include <string>

#include "engine/scene/MonoBehaviour.h"

namespace jigsaw::content {

class CrispIcon : public engine::MonoBehaviour {
public:
    CrispIcon() = default;

    /// The icon's file, relative to the asset folder.
    std::string file;

    /// The texture side for an icon shown `onScreen` pixels wide: a little above it, in steps of
    /// 8, so that small changes of scale reuse the texture they have.
    static int PixelsFor(float onScreen);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new CrispIcon(*this));
    }

protected:
    CrispIcon(const CrispIcon& other) = default;
    void LateUpdate() override;

private:
    int pixels_ = 0;
};

}  // namespace jigsaw::content
