#include <benchmark/benchmark.h>

#include <random>

#include "converter/ProgressHost.h"
#include "editor/modImgEdit.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"

// Effect throughput on a picture of 3198 x 2398 pixels, reported in megapixels
// of the source picture per second. The host's yield does nothing, so the
// figures are the engines' own cost (strip and label included).
namespace {

constexpr int kWidth = 3198;
constexpr int kHeight = 2398;

class NullHost : public ProgressHost {
 public:
  platform::Surface& Strip() override { return strip_; }
  void SetLabel(const QString& text) override { benchmark::DoNotOptimize(text.size()); }
  platform::ColorValue BackColor() override { return platform::RGB(243, 243, 243); }
  void Yield() override {}

 private:
  platform::Surface strip_{297, 24};
};

// Counts messages: an engine that reports an error has measured nothing.
class CountingUi : public platform::Ui {
 public:
  int messages = 0;
  platform::MsgAnswer MessageBox(const QString&, const QString&, platform::MsgIcon,
                                 platform::MsgButtons, platform::MsgAnswer answer) override {
    ++messages;
    return answer;
  }
  QString ShowOpen(const QString& preset, const QString&) override { return preset; }
  QString ShowSave(const QString& preset, const QString&) override { return preset; }
  platform::ColorValue ShowColor(platform::ColorValue current) override { return current; }
  void ShellOpen(const QString&) override {}
  bool PreviousInstance() override { return false; }
};

const platform::Surface& Picture() {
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
  platform::Ui* previous = platform::SetUi(&ui);
  NullHost host;
  platform::Surface sPic = Picture();
  platform::Surface ePic(kWidth, kHeight);
  for (auto _ : state) {
    if (engine == Engine::Pic)
      HandlePic(host, sPic, ePic, style, extra);
    else
      HandleSpecialPic(host, sPic, ePic, style, extra);
    benchmark::ClobberMemory();
  }
  platform::SetUi(previous);
  if (ui.messages) state.SkipWithError("the engine reported an error");
  state.counters["MP/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6,
                         benchmark::Counter::kIsRate);
}

void RunStretch(benchmark::State& state, int width, int height) {
  CountingUi ui;
  platform::Ui* previous = platform::SetUi(&ui);
  platform::Surface sPic = Picture();
  platform::Surface ePic(width, height);
  for (auto _ : state) {
    StretchPic(sPic, ePic, width, height);
    benchmark::ClobberMemory();
  }
  platform::SetUi(previous);
  if (ui.messages) state.SkipWithError("the engine reported an error");
  state.counters["MP/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6,
                         benchmark::Counter::kIsRate);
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
