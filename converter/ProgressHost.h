#pragma once
#include <QString>

#include "platform/core/Color.h"
#include "platform/core/Surface.h"

// What a long-running routine (the page writer, an effect) needs of the window
// that runs it: its status strip and label, the strip's background and the
// once-per-unit yield to pending window events.
class ProgressHost {
 public:
  virtual ~ProgressHost() = default;
  virtual platform::Surface& Strip() = 0;
  virtual void SetLabel(const QString& text) = 0;
  virtual platform::ColorValue BackColor() = 0;
  // Lets pending window events run once (and shows the strip as drawn so far).
  virtual void Yield() = 0;
};

// The page writer also reads the main window's custom text.
class ConverterHost : public ProgressHost {
 public:
  virtual QString CustomText() = 0;
};
