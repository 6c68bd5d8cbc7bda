#pragma once
// What the converter and engine benchmarks share: the picture size, a window
// that lets nothing run between units, and message counting.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "converter/ProgressHost.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"

namespace bench {

constexpr int kWidth = 3198;
constexpr int kHeight = 2398;

// A window whose yield does nothing, so the figures are the routines' own cost
// (strip and label included).
class QuietHost : public ConverterHost {
 public:
  QuietHost(int stripWidth, int stripHeight) : strip_(stripWidth, stripHeight) {}
  platform::Surface& Strip() override { return strip_; }
  void SetLabel(const QString& text) override { benchmark::DoNotOptimize(text.size()); }
  platform::ColorValue BackColor() override { return platform::RGB(243, 243, 243); }
  void Yield() override {}
  QString CustomText() override { return QStringLiteral("TARN"); }

 private:
  platform::Surface strip_;
};

// Any message box means the run failed and measured nothing; installed for
// its lifetime.
class CountingUi : public platform::Ui {
 public:
  CountingUi() : previous_(platform::SetUi(this)) {}
  ~CountingUi() override { platform::SetUi(previous_); }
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

 private:
  platform::Ui* previous_;
};

// Megapixels per second of a picture of `pixels` (kWidth x kHeight by default).
inline benchmark::Counter MegapixelRate(const benchmark::State& state,
                                        double pixels = static_cast<double>(kWidth) * kHeight) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * pixels / 1e6,
                            benchmark::Counter::kIsRate);
}

// A folder of its own for the page, in memory (/dev/shm) where the machine
// has it, so that the disk is not measured; else the usual temporary folder.
// Removed with everything in it at the end.
class PageFolder {
 public:
  PageFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
      dir_ = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quorlan-bench-XXXXXX"));
    if (!dir_ || !dir_->isValid()) dir_ = std::make_unique<QTemporaryDir>();
  }
  bool IsValid() const { return dir_->isValid(); }
  QString Path() const { return dir_->filePath(QStringLiteral("page.htm")); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace bench
