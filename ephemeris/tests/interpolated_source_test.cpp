// The interpolated ephemeris against the exact one it interpolates: every
// quantity at instants spread over 1900-2050, at the ends and the middles of
// spans, and across a year's end and a leap day.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/interpolated_source.h"
#include "ephemeris/precise_source.h"

namespace {

using namespace ephemeris;

constexpr double kPi = 3.14159265358979323846;
constexpr double kArcmin = kPi / 10800;

// The difference of two angles, radians, in (-pi, pi].
double AngleDifference(long double a, long double b) {
  return std::remainder(static_cast<double>(a - b), 2 * kPi);
}

// The angle between two directions, radians.
double Separation(long double ra1, long double dec1, long double ra2, long double dec2) {
  const double d1 = static_cast<double>(dec1), d2 = static_cast<double>(dec2);
  const double x = std::sin(d1) * std::sin(d2) +
                   std::cos(d1) * std::cos(d2) * std::cos(static_cast<double>(ra1 - ra2));
  const double y = std::hypot(std::cos(d2) * std::sin(static_cast<double>(ra1 - ra2)),
                              std::cos(d1) * std::sin(d2) -
                                  std::sin(d1) * std::cos(d2) * std::cos(static_cast<double>(ra1 - ra2)));
  return std::atan2(y, x);
}

// Instants: pseudo-random days 1900-2050 and times, chosen ones, and days
// around the conjunctions of the planets with the Sun in 2026 (Venus
// 2026-01-06 and 2026-10-24, Mars 2026-01-09, Saturn 2026-03-25, Jupiter
// 2026-07-29), from 8 days before to 8 days after: within a few degrees of
// the Sun, where its light deflection bends the planets' paths.
std::vector<Instant> Instants() {
  std::vector<Instant> out = {
      {1900, 1, 1, 0, 0, 0},       {2050, 12, 31, 23, 59, 59}, {1999, 12, 31, 23, 30, 0},
      {2000, 1, 1, 0, 0, 0},       {2024, 2, 29, 12, 0, 0},    {2026, 3, 5, 7, 4, 9},
      {1957, 5, 9, 18, 17, 44},    {2026, 6, 20, 0, 0, 0.5},
  };
  const Instant conjunctions[] = {{2026, 1, 6, 12, 0, 0},  {2026, 10, 24, 12, 0, 0},
                                  {2026, 1, 9, 12, 0, 0},  {2026, 3, 25, 12, 0, 0},
                                  {2026, 7, 29, 12, 0, 0}};
  for (const Instant& c : conjunctions) {
    for (double offset : {-8.0, -5.3, -3.1, -1.7, -0.9, -0.4, 0.45, 1.1, 2.3, 4.2, 6.6}) {
      out.push_back(InstantFromJ2000(DaysFromJ2000(c) + offset));
    }
  }
  std::uint64_t x = 0x56454C4D4F4F52;
  for (int i = 0; i < 400; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    const double days = static_cast<double>(x >> 11) / 9007199254740992.0 * 55152.0;
    out.push_back(InstantFromJ2000(days - 36524.5));
  }
  return out;
}

// How closely the interpolation must follow an exact source: directions and
// angles (arc minutes), the equation of time (seconds).
struct Tolerance {
  double directionArcmin;
  double planetArcmin;
  double ariesArcmin;
  double equationOfTimeSeconds;
};

void ExpectFollows(const Source& exact, const Tolerance& tol) {
  const InterpolatedSource interpolated(exact);
  const double tolerance = tol.directionArcmin * kArcmin;
  for (const Instant& t : Instants()) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(t.year) << "-" << static_cast<int>(t.month)
                                      << "-" << static_cast<int>(t.day) << " "
                                      << static_cast<double>(t.hour) << "h"
                                      << static_cast<double>(t.minute) << "m"
                                      << static_cast<double>(t.second) << "s");
    EXPECT_NEAR(AngleDifference(interpolated.AriesGha(t), exact.AriesGha(t)), 0,
                tol.ariesArcmin * kArcmin);

    const SunPlace s0 = exact.Sun(t), s1 = interpolated.Sun(t);
    EXPECT_NEAR(Separation(s1.rightAscension, s1.declination, s0.rightAscension, s0.declination),
                0, tolerance);
    EXPECT_NEAR(static_cast<double>(s1.semiDiameterArcmin - s0.semiDiameterArcmin), 0, 1e-6);
    EXPECT_GE(s1.rightAscension, 0);
    EXPECT_LT(s1.rightAscension, 2 * kPi);

    const MoonPlace m0 = exact.Moon(t), m1 = interpolated.Moon(t);
    EXPECT_NEAR(Separation(m1.rightAscension, m1.declination, m0.rightAscension, m0.declination),
                0, tolerance);
    EXPECT_NEAR(static_cast<double>(m1.hpDegrees - m0.hpDegrees) * 60, 0, 1e-6);
    EXPECT_NEAR(static_cast<double>(m1.semiDiameterArcmin - m0.semiDiameterArcmin), 0, 1e-6);

    EXPECT_NEAR(static_cast<double>(interpolated.EquationOfTimeHours(t) -
                                    exact.EquationOfTimeHours(t)) * 3600, 0,
                tol.equationOfTimeSeconds);
    EXPECT_NEAR(AngleDifference(interpolated.MoonMinusSunLongitude(t),
                                exact.MoonMinusSunLongitude(t)), 0, tolerance);

    for (const planets::Planet planet : planets::kPlanets) {
      const planets::PlanetPlace p0 = exact.Planet(planet, t), p1 = interpolated.Planet(planet, t);
      EXPECT_NEAR(Separation(p1.rightAscension, p1.declination, p0.rightAscension, p0.declination),
                  0, tol.planetArcmin * kArcmin) << planets::PlanetName(planet);
      EXPECT_NEAR(static_cast<double>(p1.distance / p0.distance - 1), 0, 1e-9);
      EXPECT_NEAR(static_cast<double>(p1.hpArcmin - p0.hpArcmin), 0, 1e-8);
      EXPECT_NEAR(static_cast<double>(p1.sdArcmin - p0.sdArcmin), 0, 1e-8);
      EXPECT_NEAR(static_cast<double>(p1.sunDistance / p0.sunDistance - 1), 0, 1e-9);
      EXPECT_NEAR(static_cast<double>(p1.phaseAngle - p0.phaseAngle), 0, 1e-9);
    }
    const StarPlace a = exact.Star(52, t), b = interpolated.Star(52, t);
    EXPECT_EQ(a.rightAscension, b.rightAscension);
    EXPECT_EQ(a.declination, b.declination);
  }
}

// The precise ephemeris is smooth: the Sun, the Moon, Aries and the planets
// to a millionth of a minute of arc, the equation of time to 10
// microseconds; the planets near the Sun too, where the sub-spans follow
// the Sun's light deflection (and within a degree the places are the exact
// ones).
TEST(InterpolatedSource, FollowsThePreciseEphemeris) {
  const PreciseSource precise;
  ExpectFollows(precise, {1e-6, 1e-6, 1e-6, 1e-5});
}

// Asked for, the 57 stars too: their apparent places change smoothly
// (aberration, nutation, precession, the orbits of alpha Cen A and Sirius A),
// followed to a millionth of a minute of arc; near the Sun, where its light
// deflection bends them (Regulus in late August, Zuben'ubi in early
// November among the instants), the exact places.
TEST(InterpolatedSource, FollowsThePreciseStarsWhenAsked) {
  const PreciseSource precise;
  InterpolatedSource::Bodies bodies;
  bodies.stars = true;
  const InterpolatedSource interpolated(precise, bodies);
  for (const Instant& t : Instants()) {
    for (int i = 0; i < 57; ++i) {
      const StarPlace a = precise.Star(i, t), b = interpolated.Star(i, t);
      EXPECT_NEAR(Separation(a.rightAscension, a.declination, b.rightAscension, b.declination), 0,
                  1e-6 * kArcmin)
          << "star " << i << " on " << static_cast<int>(t.year) << "-" << static_cast<int>(t.month)
          << "-" << static_cast<int>(t.day);
      EXPECT_GE(b.rightAscension, 0);
      EXPECT_LT(b.rightAscension, 2 * kPi);
    }
  }
}

// The Sun alone: Aries, the Sun and the equation of time interpolated, the
// Moon, the elongation and the planets the exact source's own, to the bit.
TEST(InterpolatedSource, PassesOnWhatItDoesNotInterpolate) {
  const PreciseSource precise;
  InterpolatedSource::Bodies sunOnly;
  sunOnly.moon = false;
  sunOnly.planets = false;
  const InterpolatedSource interpolated(precise, sunOnly);
  for (const Instant& t : {Instant{2026, 3, 5, 7, 4, 9}, Instant{1957, 5, 9, 18, 17, 44}}) {
    const SunPlace s0 = precise.Sun(t), s1 = interpolated.Sun(t);
    EXPECT_NEAR(Separation(s1.rightAscension, s1.declination, s0.rightAscension, s0.declination),
                0, 1e-6 * kArcmin);
    const MoonPlace m0 = precise.Moon(t), m1 = interpolated.Moon(t);
    EXPECT_EQ(m0.rightAscension, m1.rightAscension);
    EXPECT_EQ(m0.declination, m1.declination);
    EXPECT_EQ(m0.hpDegrees, m1.hpDegrees);
    EXPECT_EQ(precise.MoonMinusSunLongitude(t), interpolated.MoonMinusSunLongitude(t));
    const planets::PlanetPlace p0 = precise.Planet(planets::Planet::Venus, t);
    const planets::PlanetPlace p1 = interpolated.Planet(planets::Planet::Venus, t);
    EXPECT_EQ(p0.rightAscension, p1.rightAscension);
    EXPECT_EQ(p0.declination, p1.declination);
  }
}

// Interpolation pays from kPlacesPerSpan places in each span they fall in.
TEST(InterpolationPays, FromSixtyFourPlacesASpan) {
  // Day 16000 from J2000.0 (2043-10-22) begins span 4000; `count` instants
  // half a day into `spans` consecutive spans, a few seconds apart.
  const double start = 16000;
  const auto within = [&](int count, int spans) {
    std::vector<Instant> instants;
    for (int i = 0; i < count; ++i) {
      instants.push_back(InstantFromJ2000(start + kSpanDays * (i % spans) + 0.5 + i * 1e-4));
    }
    return instants;
  };
  EXPECT_FALSE(InterpolationPays(within(63, 1)));
  EXPECT_TRUE(InterpolationPays(within(64, 1)));
  EXPECT_TRUE(InterpolationPays(within(128, 2)));
  EXPECT_FALSE(InterpolationPays(within(128, 3)));
  std::vector<Instant> notADate = within(100, 1);
  notADate.back().year = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_FALSE(InterpolationPays(notADate));
}

// The window's classic theories take Delta T, the mean sidereal time and
// the nutation of the sidereal time at 0h of the date, so their places step
// by a few milliseconds of time at each midnight (Aries by about 0.001',
// the equation of time by a few ms): the spans that straddle a midnight
// follow them to that step.
TEST(InterpolatedSource, FollowsTheWindowEphemeris) {
  ExpectFollows(WindowEphemeris(), {1e-4, 1e-4, 0.002, 0.01});
}

// An instant that is not a date (a field not a number, a year far outside
// the calendar) is answered as the exact source answers it: not a number,
// never a span of its own.
TEST(InterpolatedSource, AnInstantThatIsNotADate) {
  const PreciseSource precise;
  const InterpolatedSource interpolated(precise);
  const double nan = std::nan("");
  const Instant instants[] = {{nan, 1, 1, 0, 0, 0}, {2026, 3, nan, 0, 0, 0},
                              {2026, 3, 5, 0, 0, std::numeric_limits<double>::infinity()},
                              {1e12, 1, 1, 0, 0, 0}};
  for (const Instant& t : instants) {
    EXPECT_TRUE(std::isnan(interpolated.AriesGha(t)));
    EXPECT_TRUE(std::isnan(interpolated.Sun(t).rightAscension));
    EXPECT_TRUE(std::isnan(interpolated.Moon(t).declination));
    EXPECT_TRUE(std::isnan(interpolated.EquationOfTimeHours(t)));
    EXPECT_TRUE(std::isnan(interpolated.MoonMinusSunLongitude(t)));
    EXPECT_TRUE(std::isnan(interpolated.Planet(planets::Planet::Mars, t).rightAscension));
  }
}

// The instant of a number of days from J2000.0 and back, to a microsecond,
// across a leap day, a year's end and the century day that is not a leap
// day.
TEST(InterpolatedSource, InstantsAndDaysFromJ2000) {
  struct Case {
    Instant instant;
    double days;
  };
  // Julian Days of the dates counted from JD 2440587.5 at 1970-01-01 0h
  // (days of the proleptic Gregorian calendar); J2000.0 is 2000-01-01 12h.
  const Case cases[] = {
      {{2000, 1, 1, 12, 0, 0}, 0.0},
      {{2000, 1, 1, 0, 0, 0}, -0.5},
      {{1900, 1, 1, 0, 0, 0}, 2415020.5 - 2451545.0},
      {{1900, 3, 1, 0, 0, 0}, 2415079.5 - 2451545.0},  // 1900 has no 29 February
      {{2024, 2, 29, 18, 0, 0}, 2460370.25 - 2451545.0},
      {{2050, 12, 31, 23, 59, 59}, 2470171.5 + 86399.0 / 86400 - 2451545.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DaysFromJ2000(c.instant), c.days, 1e-9);
    const Instant back = InstantFromJ2000(c.days);
    EXPECT_EQ(back.year, c.instant.year);
    EXPECT_EQ(back.month, c.instant.month);
    EXPECT_EQ(back.day, c.instant.day);
    EXPECT_NEAR(static_cast<double>((back.hour * 60 + back.minute) * 60 + back.second),
                static_cast<double>((c.instant.hour * 60 + c.instant.minute) * 60 + c.instant.second),
                1e-4);
  }
}

}  // namespace
