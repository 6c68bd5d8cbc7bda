#pragma once
#include "common/modMain.h"
#include "converter/modQRL.h"

// The page writer's character source and run flags as the program starts
// them, so that one test's run does not carry into the next.
inline void ResetConverterState() {
  CharSource = CharSourceRecord{};
  ReloadCustomText = false;
  CustomTextWide = false;
  CharSourceOK = true;
  StopConvert = false;
}
