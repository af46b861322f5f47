// Loads koyomi1.dll and koyomi3.dll by file name and calls their exports by
// name, as an outside caller does. The expected values are those of the
// native build; the Windows math library may differ in the last bits, so
// times and degrees are compared to a millionth.
#include <windows.h>

#include <cmath>
#include <cstdio>

namespace {

using SetsetFn = double(__stdcall*)(double, double, double, int, int, int);
using IntToDoubleFn = double(__stdcall*)(int);
using SetdataFn = double(__stdcall*)(double, double, double, int, int, int, int*, int*);
using ReaderFn = double(__stdcall*)(int, double*);

// Counts failed checks, loads and lookups together; main reads it before the first library call,
// so that a null pointer is not called, and again for the exit code.
int failures = 0;

void check(bool ok, const char* what, double got) {
  std::printf("%s %s: %.17g\n", ok ? "ok  " : "FAIL", what, got);
  if (!ok) ++failures;
}

// A NaN result fails here, because an ordered comparison with NaN is false.
void checkNear(const char* what, double got, double expected, double tolerance = 1e-6) {
  check(std::fabs(got - expected) <= tolerance, what, got);
}

void checkEqual(const char* what, double got, double expected) {
  check(got == expected, what, got);
}

// The caller must pick an Fn that matches the export's real signature and calling convention,
// since the casts check nothing. A missing export is counted and returned as null, so one run
// reports every missing name.
template <typename Fn>
Fn bind(HMODULE library, const char* name) {
  auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (fn == nullptr) {
    std::printf("FAIL %s not exported by that name\n", name);
    ++failures;
  }
  return fn;
}

HMODULE load(const wchar_t* fileName) {
  HMODULE library = LoadLibraryW(fileName);
  if (library == nullptr) {
    std::printf("FAIL %ls not loaded (error %lu)\n", fileName, GetLastError());
    ++failures;
  }
  return library;
}

}  // namespace

int main() {
  HMODULE koyomi1 = load(L"koyomi1.dll");
  HMODULE koyomi3 = load(L"koyomi3.dll");
  if (koyomi1 == nullptr || koyomi3 == nullptr) return 1;

  const auto setset = bind<SetsetFn>(koyomi1, "setset");
  const auto geturei = bind<IntToDoubleFn>(koyomi1, "geturei");
  const auto moon = bind<IntToDoubleFn>(koyomi1, "moon");
  const auto sun = bind<IntToDoubleFn>(koyomi1, "sun");
  const auto setdata = bind<SetdataFn>(koyomi3, "setdata");
  const auto moonage = bind<IntToDoubleFn>(koyomi3, "moonage");
  const auto moonrs = bind<ReaderFn>(koyomi3, "moonrs");
  const auto sunrs = bind<ReaderFn>(koyomi3, "sunrs");
  if (failures != 0) return 1;

  // koyomi1 in Tokyo.
  checkNear("setset 2024-02-04 (立春 at 17.4 h)", setset(35.66, 139.74, 0.0, 2024, 2, 4),
            3.0174365498971225, 1e-9);
  checkEqual("setset 2024-02-05 (none)", setset(35.66, 139.74, 0.0, 2024, 2, 5), 27.0);
  // The result is dropped: the call is made for the place and day it leaves in koyomi1, which sun,
  // moon and geturei then work from, as they take only one int.
  setset(35.66, 139.74, 0.0, 2024, 1, 1);
  checkNear("sun(1) sunrise 2024-01-01", sun(1), 6840.1181302255209);
  checkNear("moon(1) moonrise 2024-01-01", moon(1), 21503.077985106225);
  checkEqual("geturei(12) 2024-01-01", geturei(12), 19.1);
  checkEqual("sun(6)", sun(6), 999999.999);
  checkEqual("moon(0)", moon(0), 999999.999);

  // koyomi3 in Sapporo, 17 m.
  int weekday = -1;
  // Both outputs start at -1, which no check below expects, so a call that left one unwritten
  // would show up.
  int termIndex = -1;
  checkNear("setdata 2024-06-21 (夏至 hour)",
            setdata(43.06, 141.35, 17.0, 2024, 6, 21, &weekday, &termIndex), 5.879922932168312,
            1e-9);
  checkEqual("setdata term index", termIndex, 13);
  // Weekdays count from Sunday as 0, so Friday 2024-06-21 gives 5.
  checkEqual("setdata weekday", weekday, 5);
  double value = 0.0;
  // The return value is the time and the pointer receives the angle; value must be checked before
  // the next call overwrites it.
  checkNear("sunrs(1) time", sunrs(1, &value), 3.9039476334443046);
  checkNear("sunrs(1) azimuth", value, 55.901097881432079);
  // The expected time is negative, so a caller cannot assume that results lie within 0 to 24.
  checkNear("moonrs(3) time", moonrs(3, &value), -1.776920498357855);
  checkNear("moonrs(3) altitude", value, 20.579213228351104);
  checkEqual("moonage(12)", moonage(12), 14.6);
  checkEqual("sunrs(6)", sunrs(6, &value), 99.9);
  // Before this call value held the altitude from moonrs(3), so the check shows that sunrs(6)
  // writes its output too.
  checkEqual("sunrs(6) value", value, 999.9);
  setdata(35.66, 139.74, 0.0, 2000, 1, 9, &weekday, &termIndex);
  checkEqual("setdata 2000-01-09 weekday (Sunday)", weekday, 0);

  // Each library keeps its own day.
  checkEqual("geturei(12) after setdata", geturei(12), 19.1);

  // The bound pointers lead into these libraries, so every call has to come before this.
  FreeLibrary(koyomi3);
  FreeLibrary(koyomi1);
  std::printf("%s\n", failures == 0 ? "all calls as expected" : "some calls failed");
  return failures == 0 ? 0 : 1;
}
