// Stands in for one running copy of the program in the instance tests: asks
// the instance question once, prints 1 or 0 and how long the answer took (in
// milliseconds), and keeps its claim until its input closes or it is killed.
//
// With --foreign-lock it is instead another program that write-locks the
// instances file (a record lock, as a script's lockf takes): it prints
// "locked" once it holds the lock, or "failed".
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "platform/widgets/QtUi.h"

namespace {

bool LockTheInstancesFile() {
  const QByteArray path = QFile::encodeName(platform::QtUi::InstancesFile());
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_SETLK, &lock) == 0;  // held until the process ends
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  platform::QtUi services;
  if (argc > 1 && std::strcmp(argv[1], "--foreign-lock") == 0) {
    std::printf("%s\n", LockTheInstancesFile() ? "locked" : "failed");
  } else {
    QElapsedTimer clock;
    clock.start();
    const bool running = services.PreviousInstance();
    std::printf("%d %lld\n", running ? 1 : 0, static_cast<long long>(clock.elapsed()));
  }
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  return 0;
}
