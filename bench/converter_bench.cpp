// The page writer on a photo-like picture (PhotoPicture.h) in every colour
// mode, with single and double width cells, and in the gray mode. The page
// goes to /dev/shm, so the figures are the converter's and not the disk's.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "BenchSupport.h"
#include "PhotoPicture.h"
#include "common/modMain.h"
#include "converter/modQRL.h"
#include "platform/core/Surface.h"

namespace {

using namespace bench;

const platform::Surface& Photo() {
  static const platform::Surface picture = PhotoPicture();
  return picture;
}

double PhotoPixelsPerRun() {
  static const double pixelsPerRun = PixelsPerRun(Photo());
  return pixelsPerRun;
}

void PhotoPage(benchmark::State& state, const char* key, bool wide) {
  const platform::Surface& picture = Photo();
  PageFolder folder;
  CountingUi ui;
  QuietHost host(108, 20);
  const bool gray = key == nullptr;
  GrayCharMode = gray;
  GrayChars = QStringLiteral("MMMNNQOH$C>7?!\";-':. ");
  EnlargeWidth = wide;
  StopConvert = false;
  const QString path = folder.Path();
  const QString modeKey = gray ? QString() : QString::fromLatin1(key);
  if (!folder.IsValid()) {
    state.SkipWithError("no folder for the page");
    return;
  }
  bool completed = true;
  qint64 pageBytes = 0;
  for (auto _ : state) {
    const ConvertResult result =
        ConvertPicToHtml(host, picture, path, platform::RGB(0, 0, 0), platform::RGB(0, 0, 0),
                         QStringLiteral("-1"), QString(), false, modeKey);
    completed = completed && result == ConvertResult::Completed;
    // Every run writes a new page, as a conversion usually does: dropping the
    // page before is the system's work, not the converter's.
    state.PauseTiming();
    pageBytes = QFileInfo(path).size();
    QFile::remove(path);
    state.ResumeTiming();
  }
  GrayCharMode = false;
  EnlargeWidth = false;
  if (ui.messages || !completed) state.SkipWithError("the conversion did not complete");
  const double runs = static_cast<double>(state.iterations());
  const double megabytes = static_cast<double>(pageBytes) / 1e6;
  state.counters["MP/s"] = MegapixelRate(state, static_cast<double>(kPhotoWidth) * kPhotoHeight);
  state.counters["MB/s"] = benchmark::Counter(runs * megabytes, benchmark::Counter::kIsRate);
  state.counters["page_MB"] = megabytes;
  state.counters["px/run"] = PhotoPixelsPerRun();
}

}  // namespace

#define PHOTO_PAGE(name, key, wide) \
  BENCHMARK_CAPTURE(PhotoPage, name, key, wide)->Unit(benchmark::kMillisecond)->UseRealTime()

// "user" takes its cells from the host's custom text, "TARN".
PHOTO_PAGE(user, "user", false);
PHOTO_PAGE(user_wide, "user", true);
PHOTO_PAGE(rl, "rl", false);
PHOTO_PAGE(rl_wide, "rl", true);
PHOTO_PAGE(rll, "rll", false);
PHOTO_PAGE(rll_wide, "rll", true);
PHOTO_PAGE(rlu, "rlu", false);
PHOTO_PAGE(rlu_wide, "rlu", true);
PHOTO_PAGE(rn, "rn", false);
PHOTO_PAGE(rn_wide, "rn", true);
PHOTO_PAGE(bn, "bn", false);
PHOTO_PAGE(bn_wide, "bn", true);
PHOTO_PAGE(hn, "hn", false);
PHOTO_PAGE(hn_wide, "hn", true);
PHOTO_PAGE(gray, nullptr, false);
PHOTO_PAGE(gray_wide, nullptr, true);
