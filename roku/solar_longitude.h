// The Sun's apparent geocentric longitude, and the instants at which it
// reaches a given value (the solar terms).
#pragma once

namespace roku {

// Apparent longitude of the Sun in degrees [0, 360), referred to the true
// equinox of date, at an instant in Terrestrial Time (JDE).
double apparentSolarLongitudeDeg(double jde);

// The instant (JDE) nearest `jdeGuess` at which the apparent longitude equals
// `longitudeDeg`; `jdeGuess` must lie within about a month of it.
double solarLongitudeInstant(double longitudeDeg, double jdeGuess);

}  // namespace roku
