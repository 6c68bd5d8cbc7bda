// Peak memory of one conversion of the photo-like picture, case by case.
// Without arguments it runs every case in a process of its own (a process's
// peak only grows) and fails when one passes the bound: the page's size plus
// the picture plus 32 MB. With "KEY WIDE [flat]" it converts once and tells
// its own peak; KEY is a colour-mode key or "gray", WIDE 0 or 1, and "flat"
// takes a picture of one colour (the whole body one pending run) in place of
// the photo.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "PhotoPicture.h"
#include "common/modMain.h"
#include "converter/modQRL.h"
#include "platform/core/Surface.h"

extern char** environ;

namespace {

constexpr double kMB = 1024.0 * 1024.0;
constexpr long long kAllowance = 32LL * 1024 * 1024;

long long PeakBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<long long>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
}

int ConvertOnce(const std::string& key, bool wide, bool flat) {
  const platform::Surface picture =
      flat ? platform::Surface(bench::kPhotoWidth, bench::kPhotoHeight, platform::RGB(10, 120, 200))
           : bench::PhotoPicture();
  const long long pictureBytes = picture.Image().sizeInBytes();
  bench::PageFolder folder;
  bench::CountingUi ui;
  bench::QuietHost host(108, 20);
  const bool gray = key == "gray";
  GrayCharMode = gray;
  GrayChars = QStringLiteral("MMMNNQOH$C>7?!\";-':. ");
  EnlargeWidth = wide;
  const long long before = PeakBytes();
  const ConvertResult result = ConvertPicToHtml(
      host, picture, folder.Path(), platform::RGB(0, 0, 0), platform::RGB(0, 0, 0),
      QStringLiteral("-1"), QString(), false, gray ? QString() : QString::fromStdString(key));
  const long long peak = PeakBytes();
  const long long pageBytes = QFileInfo(folder.Path()).size();
  const long long bound = pageBytes + pictureBytes + kAllowance;
  const bool ok = result == ConvertResult::Completed && ui.messages == 0 && peak <= bound;
  std::printf(
      "%-6s %-5s %-5s page %5.1f MiB  picture %3.1f MiB  peak before %4.1f MiB  peak %4.1f MiB"
      "  bound %4.1f MiB  %s\n",
      key.c_str(), wide ? "wide" : "", flat ? "flat" : "photo", pageBytes / kMB, pictureBytes / kMB,
      before / kMB, peak / kMB, bound / kMB, ok ? "ok" : "OVER");
  return ok ? 0 : 1;
}

int RunEveryCase() {
  struct Case {
    const char* key;
    bool wide;
    bool flat;
  };
  std::vector<Case> cases;
  for (const char* key : {"user", "rl", "rll", "rlu", "rn", "bn", "hn", "gray"})
    for (bool wide : {false, true}) cases.push_back({key, wide, false});
  for (const char* key : {"user", "rl", "gray"}) cases.push_back({key, true, true});
  int failed = 0;
  for (const Case& c : cases) {
    std::string self = "/proc/self/exe";
    std::vector<std::string> args{"quorlan_converter_peak", c.key, c.wide ? "1" : "0"};
    if (c.flat) args.emplace_back("flat");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      std::perror("posix_spawn");
      return 2;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  std::printf("%zu cases, %d over the bound or failed\n", cases.size(), failed);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return RunEveryCase();
  if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "flat") != 0)) {
    std::fprintf(stderr, "usage: %s [KEY WIDE [flat]]\n", argv[0]);
    return 2;
  }
  return ConvertOnce(argv[1], std::strcmp(argv[2], "1") == 0, argc == 4);
}
