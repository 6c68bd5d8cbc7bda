#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A run-time failure with the error number the program reports to the user
// (the editor's set-up shows the number; the other handlers show a fixed text).
class Fault : public std::runtime_error {
 public:
  enum Number : int {
    kInvalidCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kFileNotFound = 53,
    kDiskFull = 61,
    kPathAccess = 75,
  };
  Fault(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// 16-bit signed counters of the original routines: passing the range is an overflow.
inline short CheckedInt16(long long v) {
  if (v < -32768 || v > 32767) throw Fault(Fault::kOverflow, "16-bit overflow");
  return static_cast<short>(v);
}

}  // namespace platform
