// The daily and mystery pictures: one scene each, none of them a scene of a category.
#include "Composers.h"
#include "DayIndoors.h"
#include "DayNight.h"
#include "DayOutdoors.h"
#include "MysteryScenes.h"
#include "SceneKit.h"

namespace mediagen {

namespace {

using Scene = void (*)(Canvas&, Rng&);

}  // namespace

// The remainder wraps `variant` round the 31 scenes, so 33 gives Campfire again. It must not be
// negative, or the index would fall before the array.
void ComposeDaily(Canvas& c, Rng& rng, int variant) {
    // Position is the variant number, so inserting or reordering entries changes which picture a
    // variant gives.
    static const Scene scenes[] = {PumpkinPatch, GoldfishBowl, Campfire,      BeachHuts,   SnowGlobe,
                                   SkyLanterns,  Regatta,      Fireside,      Fireworks,   Vineyard,
                                   Succulents,   Planets,      WindmillSheep, Gingerbread, Jellyfish,
                                   Kites,        PaintPalette, WhaleTail,     Farmyard,    FruitTarts,
                                   DeerForest,   Treehouse,    Seashells,     PolarBear,   GardenBridge,
                                   AutumnLeaves, Flamingos,    Carousel,      Birdhouse,   ToadstoolVillage,
                                   Dragonflies};
    constexpr int count = sizeof scenes / sizeof scenes[0];
    scenes[variant % count](c, rng);
    // Runs after the scene to cover all of its paint, and draws its grain from the Rng as the
    // scene left it.
    Finish(c, rng, 0.2f);
}

// Picks like ComposeDaily from its own 12 scenes: variant 14 gives VolcanoIsland.
void ComposeMystery(Canvas& c, Rng& rng, int variant) {
    static const Scene scenes[] = {Aquarium,  Marina,      VolcanoIsland, Oasis,     CliffCastle, BlossomTree,
                                   Ladybirds, SnailGarden, TeddyPicnic,   SweetShop, Viaduct,     Hammock};
    constexpr int count = sizeof scenes / sizeof scenes[0];
    scenes[variant % count](c, rng);
    Finish(c, rng, 0.2f);
}

}  // namespace mediagen
