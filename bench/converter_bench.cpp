#include <QTemporaryDir>
#include <cstdint>

#include "BenchSupport.h"
#include "converter/ProgressHost.h"
#include "converter/modQRL.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"
#include "shell/modMain.h"

namespace {

using namespace bench;

const platform::Surface& Noisy() {
  static const platform::Surface picture = [] {
    platform::Surface s(kWidth, kHeight);
    std::uint32_t state = 12345;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        state = state * 1664525u + 1013904223u;
        s.SetPixel(x, y, static_cast<platform::ColorValue>(state >> 8));
      }
    return s;
  }();
  return picture;
}

const platform::Surface& OneColour() {
  static const platform::Surface picture(kWidth, kHeight, platform::RGB(10, 120, 200));
  return picture;
}

void Convert(benchmark::State& state, const platform::Surface& picture, const char* key,
             bool gray) {
  QTemporaryDir dir;
  CountingUi ui;
  QuietHost host(108, 20);
  GrayCharMode = gray;
  GrayChars = QStringLiteral("MMMNNQOH$C>7?!\";-':. ");
  EnlargeWidth = false;
  StopConvert = false;
  const QString path = dir.filePath(QStringLiteral("page.htm"));
  for (auto _ : state)
    ConvertPicToHtml(host, picture, path, platform::RGB(0, 0, 0), platform::RGB(0, 0, 0),
                     QStringLiteral("-1"), QString(), false, QString::fromLatin1(key));
  GrayCharMode = false;
  if (ui.messages) state.SkipWithError("the conversion reported an error");
  state.counters["MP/s"] = MegapixelRate(state);
}

void BM_NoisyCustomText(benchmark::State& s) { Convert(s, Noisy(), "user", false); }
void BM_NoisyRandomLetters(benchmark::State& s) { Convert(s, Noisy(), "rl", false); }
void BM_NoisyGray(benchmark::State& s) { Convert(s, Noisy(), "", true); }
void BM_OneColourCustomText(benchmark::State& s) { Convert(s, OneColour(), "user", false); }
void BM_OneColourRandomLetters(benchmark::State& s) { Convert(s, OneColour(), "rl", false); }
void BM_OneColourGray(benchmark::State& s) { Convert(s, OneColour(), "", true); }

}  // namespace

BENCHMARK(BM_NoisyCustomText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NoisyRandomLetters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NoisyGray)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneColourCustomText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneColourRandomLetters)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneColourGray)->Unit(benchmark::kMillisecond)->UseRealTime();
