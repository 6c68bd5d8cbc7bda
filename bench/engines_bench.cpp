/*
 * Times each image effect and the stretch routine on one fixed picture, with one registered
 * benchmark per style. RunEffect passes its style and extra strings unchanged to HandlePic or
 * HandleSpecialPic, and RunStretch calls StretchPic. Both install a CountingUi for the benchmark's
 * lifetime and skip the result with an error if any message box was shown. Source and result
 * surfaces are set up before the timed loop, so only the routine's own calls are measured.
 */
#include <random>

#include "BenchSupport.h"
#include "converter/ProgressHost.h"
#include "editor/modImgEdit.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"

// Effect throughput on a picture of 3198 x 2398 pixels, reported in megapixels
// of the source picture per second. The host's yield does nothing, so the
// figures are the engines' own cost (strip and label included).
namespace {

using namespace bench;

const platform::Surface& Picture() {
  // Built once on first use, outside any timed loop. The fixed seed gives every run the same
  // pixels.
  static const platform::Surface picture = [] {
    std::mt19937 gen(2024);
    platform::Surface s(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        s.SetPixel(x, y, static_cast<platform::ColorValue>(gen() & 0xffffff));
    return s;
  }();
  return picture;
}

enum class Engine { Pic, Special };

void RunEffect(benchmark::State& state, Engine engine, const char* style, const char* extra) {
  CountingUi ui;
  // The strip is only a target for the engines' progress drawing; its size does not depend on the
  // picture.
  QuietHost host(297, 24);
  platform::Surface sPic = Picture();
  // The result surface is the source's size and is reused by every iteration.
  platform::Surface ePic(kWidth, kHeight);
  for (auto _ : state) {
    if (engine == Engine::Pic)
      HandlePic(host, sPic, ePic, style, extra);
    else
      HandleSpecialPic(host, sPic, ePic, style, extra);
    // Makes the writes into ePic count as used, so the loop body cannot be optimised away.
    benchmark::ClobberMemory();
  }
  if (ui.messages) state.SkipWithError("the engine reported an error");
  // The rate uses the default kWidth x kHeight, the source's pixel count, whatever the effect
  // writes.
  state.counters["MP/s"] = MegapixelRate(state);
}

void RunStretch(benchmark::State& state, int width, int height) {
  CountingUi ui;
  platform::Surface sPic = Picture();
  // The result surface has the target size, for example 1599 x 1199 for ShrinkToHalf and 6396 x
  // 4796 for GrowToDouble.
  platform::Surface ePic(width, height);
  for (auto _ : state) {
    StretchPic(sPic, ePic, width, height);
    benchmark::ClobberMemory();
  }
  if (ui.messages) state.SkipWithError("the engine reported an error");
  // Counted in source megapixels too, so shrinking and growing are compared per pixel read, not
  // per pixel written.
  state.counters["MP/s"] = MegapixelRate(state);
}

}  // namespace

BENCHMARK_CAPTURE(RunEffect, Inverse, Engine::Pic, "inverse", "newmethod")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, FlipH, Engine::Pic, "fliph", "newmethod")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, FlipV, Engine::Pic, "flipv", "newmethod")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Red, Engine::Pic, "red", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Green, Engine::Pic, "green", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Blue, Engine::Pic, "blue", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Gray, Engine::Pic, "gray", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Quality2, Engine::Special, "fbl", "1/2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Quality3, Engine::Special, "fbl", "1/3")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Quality5, Engine::Special, "fbl", "1/5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Mosaic, Engine::Special, "msk", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Sharpen, Engine::Special, "ruihua", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Soften, Engine::Special, "rh", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Relief, Engine::Special, "fd", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Woodcut, Engine::Special, "mk", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Canvas, Engine::Special, "yh", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Light, Engine::Special, "ml", "bright")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunEffect, Shade, Engine::Special, "ml", "dark")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStretch, ShrinkToHalf, kWidth / 2, kHeight / 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunStretch, GrowToDouble, kWidth * 2, kHeight * 2)->Unit(benchmark::kMillisecond);
