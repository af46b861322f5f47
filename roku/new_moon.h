// Instants of new moon.
#pragma once

namespace roku {

// The new moon of lunation `k` (k = 0 is the new moon of 6 January 2000,
// negative before it), as a JDE in Terrestrial Time.
double newMoonInstant(int k);

// The number of the lunation whose new moon comes nearest before or at the
// instant `jde` (give or take one; callers check the neighbours).
int lunationNear(double jde);

}  // namespace roku
