// The koyomi1 binding on Windows: koyomi1.dll found by file name and called
// through its stdcall exports; a missing DLL and a DLL without the functions
// reported as failures. Runs under Wine in the 64-bit build.
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/lore/koyomi_binding.h"
#include "base/text.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

bool near(std::optional<double> got, double expected) {
  return got && std::fabs(*got - expected) <= 1e-6;
}

}  // namespace

int main() {
  app::lore::Koyomi1Binding koyomi;
  check(near(koyomi.setset(35.66, 139.74, 0.0, 2024, 2, 4), 3.0174365498971225),
        "setset 2024-02-04 gives 立春 at 17.4 h");
  check(koyomi.setset(35.66, 139.74, 0.0, 2024, 1, 1) == 27.0, "setset 2024-01-01 gives none");
  check(near(koyomi.sun(1), 6840.1181302255209), "sun(1) 2024-01-01");
  check(koyomi.geturei(12) == 19.1, "geturei(12) 2024-01-01");
  check(koyomi.failure().empty(), "no failure");

  app::lore::Koyomi1Binding missing(u"koyomi_missing.dll");
  check(!missing.geturei(12), "a missing DLL gives no result");
  std::printf("     %s\n", base::toUtf8(missing.failure()).c_str());
  check(missing.failure().find(u"koyomi_missing.dll") != std::u16string::npos,
        "the failure names the DLL");

  app::lore::Koyomi1Binding other(u"koyomi3.dll");
  check(!other.sun(1), "a DLL without the functions gives no result");
  std::printf("     %s\n", base::toUtf8(other.failure()).c_str());
  check(other.failure().find(u"setset") != std::u16string::npos, "the failure names the function");

  return failures == 0 ? 0 : 1;
}
