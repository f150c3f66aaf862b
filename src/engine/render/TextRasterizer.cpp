/*
 * Holds the process-wide pointer to the installed rasteriser; it does not own the object.
 */
#include "engine/render/TextRasterizer.h"

namespace engine {

namespace {
TextRasterizer* current = nullptr;
}

TextRasterizer* TextRasterizer::Current() {
    return current;
}
void TextRasterizer::SetCurrent(TextRasterizer* rasterizer) {
    current = rasterizer;
}

}  // namespace engine
