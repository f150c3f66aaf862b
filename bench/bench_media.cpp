// How long the media generator takes per item, so the whole set's build-time budget can be
// watched: one 1024 x 1024 picture per category, one table skin, the background music.
#include <benchmark/benchmark.h>

#include "mediagen/core/Catalogue.h"
#include "mediagen/skins/Skins.h"
#include "mediagen/sound/Sounds.h"

namespace {

void BM_Picture(benchmark::State& state) {
    const mediagen::Category& category = mediagen::Catalogue().at(static_cast<size_t>(state.range(0)));
    state.SetLabel(category.name);
    for (auto _ : state) {
        mediagen::Canvas canvas(1024, 1024);
        mediagen::RenderPicture(canvas, category, 3);
        benchmark::DoNotOptimize(canvas.At(512, 512));
    }
}
BENCHMARK(BM_Picture)->DenseRange(2, 10)->Unit(benchmark::kMillisecond);

void BM_Skin(benchmark::State& state) {
    for (auto _ : state) {
        mediagen::Canvas canvas(512, 512);
        mediagen::RenderSkin(canvas, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(canvas.At(0, 0));
    }
}
BENCHMARK(BM_Skin)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Music(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mediagen::SynthesizeSound("sounds/bkg_music.wav").frames());
}
BENCHMARK(BM_Music)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
