#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdint>

#include "converter/ProgressHost.h"
#include "converter/modQRL.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"
#include "shell/modMain.h"

namespace {

// A window that lets nothing run between rows.
class QuietHost : public ConverterHost {
 public:
  platform::Surface strip{108, 20};
  platform::Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  platform::ColorValue BackColor() override { return platform::RGB(243, 243, 243); }
  void Yield() override {}
  QString CustomText() override { return QStringLiteral("TARN"); }
};

// Any message box means the run failed.
class CountingUi : public platform::Ui {
 public:
  int messages = 0;
  platform::MsgAnswer MessageBox(const QString&, const QString&, platform::MsgIcon,
                                 platform::MsgButtons, platform::MsgAnswer answer) override {
    ++messages;
    return answer;
  }
  QString ShowOpen(const QString& name, const QString&) override { return name; }
  QString ShowSave(const QString& name, const QString&) override { return name; }
  platform::ColorValue ShowColor(platform::ColorValue c) override { return c; }
  void ShellOpen(const QString&) override {}
  bool PreviousInstance() override { return false; }
};

constexpr int kWidth = 3198;
constexpr int kHeight = 2398;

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
  platform::Ui* previous = platform::SetUi(&ui);
  QuietHost host;
  GrayCharMode = gray;
  GrayChars = QStringLiteral("MMMNNQOH$C>7?!\";-':. ");
  EnlargeWidth = false;
  StopConvert = false;
  const QString path = dir.filePath(QStringLiteral("page.htm"));
  for (auto _ : state)
    ConvertPicToHtml(host, picture, path, platform::RGB(0, 0, 0), platform::RGB(0, 0, 0),
                     QStringLiteral("-1"), QString(), false, QString::fromLatin1(key));
  platform::SetUi(previous);
  GrayCharMode = false;
  if (ui.messages) state.SkipWithError("the conversion reported an error");
  state.counters["MP/s"] = benchmark::Counter(
      static_cast<double>(kWidth) * kHeight * static_cast<double>(state.iterations()) / 1e6,
      benchmark::Counter::kIsRate);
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
