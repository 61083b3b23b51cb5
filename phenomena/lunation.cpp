// The Moon's age (time since the conjunction in ecliptic longitude) and its
// illuminated fraction (from the elongation).
#include <cmath>
#include <limits>

#include "astro/astrproc.h"
#include "astro/trig.h"
#include "phenomena/phenomena.h"

namespace phenomena {

namespace {


// Tolerance of the conjunction, minutes.
constexpr long double kConjunctionTolerance = 0.01L;

// The mean synodic month, days (Meeus, Astronomical Algorithms, 2nd ed.,
// eq. 49.1, near J2000).
constexpr long double kSynodicMonth = 29.530588861L;

// Whole days by which the search may skip back before looking for the
// change of sign, from the elongation `elongation` (radians) at the instant:
// the age at the mean rate of the elongation, less two days.  The true
// elongation runs ahead of or behind the mean one by at most 10.5 degrees
// (the amplitudes of the Moon's equation of centre 6.29, evection 1.27,
// variation 0.66 and 2M' term 0.21, its annual equation 0.19, and the Sun's
// equation of centre 1.92; Meeus, Astronomical Algorithms, chapters 25 and
// 47), 0.9 day of mean motion, so the conjunction lies at least a day
// before the day the search starts from.
long SkippedDays(long double elongation) {
  const long double ahead = elongation < 0 ? elongation + astro::kTwoPi : elongation;
  const long double meanAge = ahead / astro::kTwoPi * kSynodicMonth;
  if (!(meanAge >= 3)) return 0;  // NaN too
  return static_cast<long>(std::floor(meanAge)) - 2;
}

}  // namespace

long double LastNewMoon(const ephemeris::Source& ephemeris, const Date& date,
                        long double minutes) {
  // Moon's longitude minus the Sun's apparent longitude, radians, in
  // (-pi, pi].
  const auto f = [&ephemeris, &date](long double t) {
    return ephemeris.MoonMinusSunLongitude(InstantAt(date, t));
  };
  // Step back a day at a time until the elongation changes from negative
  // (earlier) to positive (later) by less than half a turn: the new moon,
  // not the full moon where it jumps from +pi to -pi.  The steps fall on
  // whole days before the instant, and the search skips the days that the
  // mean motion of the elongation puts surely after the conjunction: it
  // finds the same day as a search that steps back from the instant itself,
  // at a few evaluations of the elongation rather than up to 30.  A
  // lunation is shorter than 30 days, so at most 31 steps are taken; the
  // bound of 40 only keeps a value that is not a number from stepping back
  // forever.
  const long double halfTurn = astro::kTwoPi / 2;
  long double tLater = minutes;
  long double fLater = f(tLater);
  if (fLater == 0) return tLater;
  const long skipped = SkippedDays(fLater);
  if (skipped > 0) {
    tLater = minutes - skipped * kMinutesPerDay;
    fLater = f(tLater);
  }
  for (int step = 0; step < 40; ++step) {
    const long double tEarlier = tLater - kMinutesPerDay;
    const long double fEarlier = f(tEarlier);
    if (fEarlier < 0 && fLater >= 0 && fLater - fEarlier < halfTurn) {
      return FindRoot(f, tEarlier, fEarlier, tLater, fLater, kConjunctionTolerance);
    }
    tLater = tEarlier;
    fLater = fEarlier;
  }
  return std::numeric_limits<long double>::quiet_NaN();
}

long double MoonAge(const ephemeris::Source& ephemeris, const Date& date,
                    long double minutes) {
  return (minutes - LastNewMoon(ephemeris, date, minutes)) / kMinutesPerDay;
}

long double IlluminatedFraction(const ephemeris::Source& ephemeris,
                                const Date& date, long double minutes) {
  const ephemeris::Instant instant = InstantAt(date, minutes);
  const ephemeris::SunPlace sun = ephemeris.Sun(instant);
  const ephemeris::MoonPlace moon = ephemeris.Moon(instant);
  const long double cosPsi =
      astro::Sin(sun.declination) * astro::Sin(moon.declination) +
      astro::Cos(sun.declination) * astro::Cos(moon.declination) *
          astro::Cos(sun.rightAscension - moon.rightAscension);
  return (1 - cosPsi) / 2;
}

}  // namespace phenomena
