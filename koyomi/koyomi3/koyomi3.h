// koyomi3: results returned through pointer arguments.
#pragma once

#include "koyomi/export.h"

extern "C" {

// Sets the place and the date and computes the day. Returns the hour at which
// a solar term begins that day (0.0 when none); `termIndex` receives the
// term's index (27 when none) and `weekday` the weekday (0 = Sunday) for
// dates from 2 January 2000 on. Either pointer may be null.
KOYOMI_API double KOYOMI_CALL setdata(double latitude, double longitude, double height, int year,
                                      int month, int day, int* weekday, int* termIndex);

// Moon age in days at the hour of the set date, rounded to 0.1; 99.0 when it
// cannot be found.
KOYOMI_API double KOYOMI_CALL moonage(int hour);

// Event 1 moonrise, 2 moonset, 3 transit of the set date: returns its time in
// hours and stores its azimuth (altitude for the transit) in `value`. Returns
// 99.9 and stores 999.9 for another index.
KOYOMI_API double KOYOMI_CALL moonrs(int index, double* value);

// Event 1 sunrise, 2 sunset, 3 transit, 4 dawn, 5 dusk, as moonrs().
KOYOMI_API double KOYOMI_CALL sunrs(int index, double* value);

}  // extern "C"
