#include "platform/core/Ui.h"

#include <QCoreApplication>
#include <cstdlib>

namespace platform {
namespace {
Ui* g_ui = nullptr;
}

Ui& ui() {
  if (!g_ui) std::abort();  // a program error: services are installed at start
  return *g_ui;
}

Ui* SetUi(Ui* services) {
  Ui* previous = g_ui;
  g_ui = services;
  return previous;
}

void Yield() { QCoreApplication::processEvents(); }

}  // namespace platform
