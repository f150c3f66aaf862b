#pragma once
// One composer per catalogue category. Each draws a complete picture into the canvas from the
// generator's draws; `variant` picks the kind of scene so that neighbours in a category differ.
#include "../core/Canvas.h"
#include "../core/Rng.h"

namespace mediagen {

using Composer = void (*)(Canvas& canvas, Rng& rng, int variant);

void ComposeNature(Canvas& canvas, Rng& rng, int variant);
void ComposeFood(Canvas& canvas, Rng& rng, int variant);
void ComposeFlower(Canvas& canvas, Rng& rng, int variant);
void ComposeObjects(Canvas& canvas, Rng& rng, int variant);
void ComposeAnimal(Canvas& canvas, Rng& rng, int variant);
void ComposeCity(Canvas& canvas, Rng& rng, int variant);
void ComposeAbstract(Canvas& canvas, Rng& rng, int variant);
void ComposeLandmark(Canvas& canvas, Rng& rng, int variant);
void ComposeCartoon(Canvas& canvas, Rng& rng, int variant);
/// The daily and mystery pictures have scenes of their own, found in no category.
void ComposeDaily(Canvas& canvas, Rng& rng, int variant);
void ComposeMystery(Canvas& canvas, Rng& rng, int variant);

}  // namespace mediagen
