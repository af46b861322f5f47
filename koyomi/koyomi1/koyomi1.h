// koyomi1: every result packed into one double.
#pragma once

#include "koyomi/export.h"

extern "C" {

// Sets the place and the date and computes the day. Returns the solar term
// that begins that day as its index plus 0.001 x the hour it begins, or
// exactly 27.0 when none begins.
KOYOMI_API double KOYOMI_CALL setset(double latitude, double longitude, double height, int year,
                                     int month, int day);

// Moon age in days at the hour of the set date, rounded to 0.1; 99.0 when it
// cannot be found.
KOYOMI_API double KOYOMI_CALL geturei(int hour);

// Event 1 moonrise, 2 moonset, 3 transit of the set date, packed as
// trunc(hours x 1000) + degrees x 0.001 (azimuth; altitude for the transit).
// 0.0 when the event was not found, 999999.999 for another index.
KOYOMI_API double KOYOMI_CALL moon(int index);

// Event 1 sunrise, 2 sunset, 3 transit, 4 dawn, 5 dusk, packed as moon().
KOYOMI_API double KOYOMI_CALL sun(int index);

}  // extern "C"
