#pragma once
// What both fuzz targets share: a reader that turns the fuzz input into
// choices, desktop services that answer quietly, a window stand-in for the
// progress strip, and the check that aborts on a broken invariant.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "converter/ProgressHost.h"
#include "platform/core/Surface.h"
#include "platform/core/Ui.h"

// Active in every build type (assert is compiled out with NDEBUG).
#define FUZZ_CHECK(cond)                                                                \
  do {                                                                                  \
    if (!(cond)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (0)

namespace fuzz {

// Takes choices from the front of the input; an exhausted input gives zeros,
// so every input, even an empty one, decodes to a valid case.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool Bool() { return Byte() & 1; }
  // 0 .. n-1
  int Below(int n) { return n <= 1 ? 0 : Byte() % n; }
  // lo .. hi
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
  bool Empty() const { return pos_ >= size_; }
  // Up to max bytes, as many as are left.
  QByteArray Bytes(int max) {
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(max), size_ - std::min(pos_, size_));
    QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
    pos_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Answers every message box with its default, except the converter's stop
// question, which the target scripts; dialogs behave as cancelled. Keeps only
// counters.
class QuietUi : public platform::Ui {
 public:
  int messages = 0;
  int stopQuestions = 0;
  int refusals = 0;  // the empty custom text
  int converterErrors = 0;
  int engineErrors = 0;
  int others = 0;
  // Answers the stop question: true is Yes.
  std::function<bool()> stopAnswer;

  void Reset() {
    messages = stopQuestions = refusals = converterErrors = engineErrors = others = 0;
    stopAnswer = nullptr;
  }

  platform::MsgAnswer MessageBox(const QString& text, const QString&, platform::MsgIcon,
                                 platform::MsgButtons, platform::MsgAnswer defaultButton) override {
    ++messages;
    if (text == QLatin1String("Do you want to stop converting?")) {
      ++stopQuestions;
      if (stopAnswer) return stopAnswer() ? platform::MsgAnswer::Yes : platform::MsgAnswer::No;
      return defaultButton;
    }
    if (text == QLatin1String("The custom text can not be only blanks or empty!"))
      ++refusals;
    else if (text == QLatin1String("Some errors have occurred in the converting process!"))
      ++converterErrors;
    else if (text ==
             QLatin1String("Some errors have occurred in the process of dealing with the image !"))
      ++engineErrors;
    else
      ++others;
    return defaultButton;
  }
  QString ShowOpen(const QString& presetName, const QString&) override { return presetName; }
  QString ShowSave(const QString& presetName, const QString&) override { return presetName; }
  platform::ColorValue ShowColor(platform::ColorValue current) override { return current; }
  void ShellOpen(const QString&) override {}
  bool PreviousInstance() override { return false; }
};

// The window as the converter and the engines see it. The strip is real (the
// progress routines draw on it); the label is dropped.
class QuietHost : public ConverterHost {
 public:
  platform::Surface strip{108, 20, platform::RGB(243, 243, 243)};
  QString customText;
  int yields = 0;
  std::function<void(int)> onYield;  // gets the number of the yield, from 0

  platform::Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  platform::ColorValue BackColor() override { return platform::RGB(243, 243, 243); }
  void Yield() override {
    const int n = yields++;
    if (onYield) onYield(n);
  }
  QString CustomText() override { return customText; }
};

// The quiet services, installed once for the whole fuzzing process.
inline QuietUi& TheUi() {
  static QuietUi* ui = [] {
    auto* u = new QuietUi;
    platform::SetUi(u);
    return u;
  }();
  return *ui;
}

}  // namespace fuzz
