// Nutation in longitude (IAU 1980 theory, its largest terms).
#pragma once

namespace roku {

// Δψ in arcseconds at an instant in Terrestrial Time (JDE).
double nutationInLongitudeArcsec(double jde);

}  // namespace roku
