// Meridian passage, the Moon's age and its illuminated fraction, against the
// equation of time, the Swiss Ephemeris and the published instants of the
// Moon's phases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/astrproc.h"
#include "ephemeris/interpolated_source.h"
#include "ephemeris/precise_source.h"
#include "phenomena/phenomena.h"
#include "stars/stars.h"

using namespace phenomena;

namespace {

const ephemeris::Source& kWindow = ephemeris::WindowEphemeris();

TEST(MeridianPassage, SunPassesAtNoonMinusTheEquationOfTime) {
  // Apparent noon at Greenwich is 12h minus the equation of time, which the
  // ephemeris computes independently of any root search (at 12h the
  // equation changes by less than a second an hour).
  const Date dates[] = {{1999, 11, 3}, {2024, 2, 11}, {2026, 3, 5}, {2026, 7, 26}};
  for (const Date& d : dates) {
    SCOPED_TRACE(::testing::Message() << d.year << "-" << d.month << "-" << d.day);
    const Track sun(ephemeris::WindowEphemeris(), Body::kSun, d, -kStepMinutes, 2 * 1440 + kStepMinutes);
    const Event e = MeridianPassage(sun, Transit::kUpper, 0);
    ASSERT_EQ(e.state, State::kEvent);
    const long double eqMinutes = astro::EquationOfTime(d.year, d.month, d.day, 12, 0, 0) * 60;
    EXPECT_NEAR(static_cast<double>(e.minutes), static_cast<double>(720 - eqMinutes), 0.02);
    const Event lower = MeridianPassage(sun, Transit::kLower, 0);
    ASSERT_EQ(lower.state, State::kEvent);
    // Half a day from the upper passage, before or after it.
    EXPECT_NEAR(std::fabs(static_cast<double>(lower.minutes - e.minutes)), 720, 1.0);
  }
}

// A star's passages and the Sun's theoretical rising and setting off
// Ushant (49 45 N, 6 00 W) on 2026-03-05, the day from 0h GMT, against the
// Swiss Ephemeris (DE431), run once as
//   swetest -b5.3.2026 -ut -pf -xfSirius -metr -geopos-6,49.75,0 -n2
//   swetest -b5.3.2026 -ut -p0 -rise -geopos-6,49.75,0 -norefrac -disccenter
// (Kochab likewise): within 3 seconds of time.
int StarIndex(const char* name) {
  for (int i = 0; i < stars::StarCount; ++i) {
    if (std::string(stars::StarName(i)).rfind(name, 0) == 0) return i;
  }
  return -1;
}

constexpr double kUshantLongitude = -6 * astro::kPi / 180;
constexpr double kUshantLatitude = 49.75 * astro::kPi / 180;

TEST(MeridianPassage, StarsAgainstSwissEphemeris) {
  const struct {
    const char* star;
    Transit transit;
    double swissSeconds;  // after 0h UT
  } cases[] = {
      {"Sirius", Transit::kUpper, 20 * 3600 + 15 * 60 + 57.3},
      {"Sirius", Transit::kLower, 8 * 3600 + 17 * 60 + 55.3},
      {"Kochab", Transit::kUpper, 4 * 3600 + 22 * 60 + 58.0},
      {"Kochab", Transit::kLower, 16 * 3600 + 21 * 60 + 0.1},
  };
  const ephemeris::PreciseSource precise;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    const int star = StarIndex(c.star);
    ASSERT_GE(star, 0);
    const Event e =
        StarMeridianPassageAt(precise, star, {2026, 3, 5}, kUshantLongitude, c.transit);
    ASSERT_EQ(e.state, State::kEvent);
    EXPECT_NEAR(static_cast<double>(e.minutes) * 60, c.swissSeconds, 3);
  }
}

TEST(TheoreticalSunRiseSet, AgainstSwissEphemeris) {
  const ephemeris::PreciseSource precise;
  const RiseSet r = TheoreticalSunRiseSet(precise, {2026, 3, 5}, kUshantLatitude, kUshantLongitude);
  ASSERT_EQ(r.rise.state, State::kEvent);
  ASSERT_EQ(r.set.state, State::kEvent);
  EXPECT_NEAR(static_cast<double>(r.rise.minutes) * 60, 7 * 3600 + 4 * 60 + 7.8, 3);
  EXPECT_NEAR(static_cast<double>(r.set.minutes) * 60, 18 * 3600 + 7 * 60 + 35.9, 3);
}

TEST(MeridianPassage, MoonSkipsADayOncePerLunation) {
  // The Moon's upper passage comes about 50 minutes later each day; over a
  // lunation exactly one day has none, and its time then falls early on the
  // following day.
  const Date first{2026, 1, 1};
  const Track moon(ephemeris::WindowEphemeris(), Body::kMoon, first, -kStepMinutes, 32 * 1440 + kStepMinutes);
  int skipped = 0;
  for (int day = 0; day < 30; ++day) {
    const Event e = MeridianPassage(moon, Transit::kUpper, day * 1440.0L);
    if (e.state == State::kFollowingDay) {
      ++skipped;
      EXPECT_LT(e.minutes, 1440 + 60);
    } else {
      ASSERT_EQ(e.state, State::kEvent) << day;
    }
  }
  EXPECT_EQ(skipped, 1);
}

// Instants of the Moon's phases, UT, from the US Naval Observatory's
// "Phases of the Moon" for 2024.
struct Phase {
  Date date;
  int hour, minute;
};
const Phase kNewMoons[] = {{{2024, 1, 11}, 11, 57}, {{2024, 2, 9}, 22, 59},
                           {{2024, 4, 8}, 18, 21}};
const Phase kFullMoons[] = {{{2024, 1, 25}, 17, 54}, {{2024, 2, 24}, 12, 30}};
const Phase kFirstQuarters[] = {{{2024, 1, 18}, 3, 52}, {{2024, 2, 16}, 15, 1}};

TEST(Lunation, NewMoonAtThePublishedInstant) {
  // The Moon's longitude is good to about 1', two minutes of its motion;
  // allow five.
  for (const Phase& p : kNewMoons) {
    SCOPED_TRACE(::testing::Message() << p.date.year << "-" << p.date.month << "-" << p.date.day);
    const long double published = p.hour * 60 + p.minute;
    // Seen from ten days later, and from just after the instant itself.
    const Date later = AddDays(p.date, 10);
    EXPECT_NEAR(static_cast<double>(LastNewMoon(kWindow, later, 0) + 10 * 1440), static_cast<double>(published), 5);
    EXPECT_NEAR(static_cast<double>(LastNewMoon(kWindow, p.date, published + 10)), static_cast<double>(published), 5);
    EXPECT_NEAR(static_cast<double>(MoonAge(kWindow, later, published)), 10.0, 5.0 / 1440);
  }
}

// The precise ephemeris's Moon follows DE431 to a few thousandths of a
// minute of arc: the published minute, from an hour, ten days and 29 days
// after the new moon (the search for the conjunction then starts from the
// mean motion of the elongation, a month back), exact and interpolated.
TEST(Lunation, NewMoonByThePreciseEphemeris) {
  const ephemeris::PreciseSource precise;
  const ephemeris::InterpolatedSource interpolated(precise);
  for (const ephemeris::Source* source : {static_cast<const ephemeris::Source*>(&precise),
                                          static_cast<const ephemeris::Source*>(&interpolated)}) {
    for (const Phase& p : kNewMoons) {
      SCOPED_TRACE(::testing::Message() << p.date.year << "-" << p.date.month << "-" << p.date.day);
      const long double published = p.hour * 60 + p.minute;
      for (int days : {0, 10, 29}) {
        const long double found = LastNewMoon(*source, AddDays(p.date, days), published + 60) +
                                  days * 1440.0L;
        EXPECT_NEAR(static_cast<double>(found), static_cast<double>(published), 1.0) << days;
      }
    }
  }
}

TEST(Lunation, IlluminatedFractionAtThePhases) {
  for (const Phase& p : kNewMoons) {
    EXPECT_LT(IlluminatedFraction(kWindow, p.date, p.hour * 60 + p.minute), 0.01);
  }
  for (const Phase& p : kFullMoons) {
    EXPECT_GT(IlluminatedFraction(kWindow, p.date, p.hour * 60 + p.minute), 0.99);
    // Half a lunation after the new moon.
    EXPECT_NEAR(static_cast<double>(MoonAge(kWindow, p.date, p.hour * 60 + p.minute)), 14.77, 1.0);
  }
  for (const Phase& p : kFirstQuarters) {
    EXPECT_NEAR(static_cast<double>(IlluminatedFraction(kWindow, p.date, p.hour * 60 + p.minute)), 0.5, 0.01);
  }
}

}  // namespace
