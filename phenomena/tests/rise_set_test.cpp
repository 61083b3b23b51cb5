// Rising, setting and twilight against published times and DE431, and the
// states of the polar day and night, of twilight all night and of a day
// without moonrise.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/interpolated_source.h"
#include "ephemeris/precise_source.h"
#include "phenomena/phenomena.h"

using namespace phenomena;

namespace {

constexpr long double kDegree = 3.14159265358979323846L / 180;

enum class Which {
  kNauticalBegin,
  kCivilBegin,
  kSunrise,
  kSunset,
  kCivilEnd,
  kNauticalEnd,
  kMoonrise,
  kMoonset,
};

const char* Name(Which w) {
  switch (w) {
    case Which::kNauticalBegin: return "nautical twilight begins";
    case Which::kCivilBegin: return "civil twilight begins";
    case Which::kSunrise: return "sunrise";
    case Which::kSunset: return "sunset";
    case Which::kCivilEnd: return "civil twilight ends";
    case Which::kNauticalEnd: return "nautical twilight ends";
    case Which::kMoonrise: return "moonrise";
    case Which::kMoonset: return "moonset";
  }
  return "";
}

struct Place {
  double latitude;    // degrees, north positive
  double longitude;   // degrees, east positive
  double zoneHours;   // zone time minus GMT
};

// The Greenwich meridian, where the nautical almanacs tabulate their times
// (local mean time at the tabulated latitude).
Place Greenwich(double latitude) { return {latitude, 0, 0}; }

// Utqiagvik (Barrow), Alaska: 71 17' 26" N, 156 47' 19" W, AKST = GMT - 9 h.
const Place kUtqiagvik{71.2906, -156.7886, -9};
// Auckland, the standard port of the New Zealand Nautical Almanac:
// 36 51' S, 174 46' E, NZST = GMT + 12 h.
const Place kAuckland{-(36 + 51.0 / 60), 174 + 46.0 / 60, 12};
// Denver, Colorado: 39.74 N, 104.98 W, MST = GMT - 7 h.
const Place kDenver{39.74, -104.98, -7};

// The ephemerides the events are found from: the window's classic theories,
// the precise ephemeris, and the precise ephemeris interpolated as the daily
// pages take it.
struct NamedSource {
  const char* name;
  const ephemeris::Source* source;
};
const std::vector<NamedSource>& Sources() {
  static const ephemeris::PreciseSource precise;
  static const ephemeris::InterpolatedSource interpolated(precise);
  static const std::vector<NamedSource> sources = {
      {"window", &ephemeris::WindowEphemeris()},
      {"precise", &precise},
      {"interpolated precise", &interpolated},
  };
  return sources;
}

Event EventOf(const ephemeris::Source& ephemeris, Which w, const Date& date, const Place& p) {
  const long double lat = p.latitude * kDegree;
  const long double lon = p.longitude * kDegree;
  const long double zone = p.zoneHours * 60;
  if (w == Which::kMoonrise || w == Which::kMoonset) {
    const MoonEvents m = MoonEventsAt(ephemeris, date, lat, lon, zone);
    return w == Which::kMoonrise ? m.moonrise : m.moonset;
  }
  const SunEvents s = SunEventsAt(ephemeris, date, lat, lon, zone);
  switch (w) {
    case Which::kNauticalBegin: return s.nauticalBegin;
    case Which::kCivilBegin: return s.civilBegin;
    case Which::kSunrise: return s.sunrise;
    case Which::kSunset: return s.sunset;
    case Which::kCivilEnd: return s.civilEnd;
    default: return s.nauticalEnd;
  }
}

struct PublishedTime {
  const char* source;
  Date date;
  Place place;
  Which which;
  int hour, minute;  // as published, rounded to the minute
};

// Each published time is rounded to the minute; the computed time, before
// rounding, must lie within one minute of it, by every ephemeris.
TEST(PublishedTimes, WithinOneMinute) {
  const PublishedTime cases[] = {
      // The Nautical Almanac 2020, daily page of January 1-3, quoted in a
      // worked example "Sunrise calculation" (scribd.com, document 500714717).
      {"NA 2020", {2020, 1, 2}, Greenwich(45), Which::kSunrise, 7, 38},
      {"NA 2020", {2020, 1, 2}, Greenwich(50), Which::kSunrise, 7, 58},
      // The Nautical Almanac 2019, page of January 15-17, quoted in a worked
      // example "Sunrise, Sunset, Twilight Calculation" (scribd.com, document
      // 498183338).
      {"NA 2019", {2019, 1, 16}, Greenwich(20), Which::kCivilBegin, 6, 14},
      {"NA 2019", {2019, 1, 16}, Greenwich(20), Which::kSunrise, 6, 38},
      {"NA 2019", {2019, 1, 16}, Greenwich(30), Which::kCivilBegin, 6, 31},
      {"NA 2019", {2019, 1, 16}, Greenwich(30), Which::kSunrise, 6, 56},
      // The Nautical Almanac 2006, 8 May, quoted on the Starpath forum
      // "Interpolating sunrise and twilight times" (May 2009).
      {"NA 2006", {2006, 5, 8}, Greenwich(30), Which::kSunset, 18, 42},
      {"NA 2006", {2006, 5, 8}, Greenwich(20), Which::kSunset, 18, 26},
      // The Nautical Almanac 1981, moonrise at 20 S on 29 and 30 January,
      // from a US Coast Guard examination problem worked out at
      // nauticalinformation.blogspot.com ("Moonrise and moonset", 2007).
      {"NA 1981", {1981, 1, 29}, Greenwich(-20), Which::kMoonrise, 0, 18},
      {"NA 1981", {1981, 1, 30}, Greenwich(-20), Which::kMoonrise, 0, 58},
      // The Air Almanac 1989, 4 August, moonrise at 30 N, from the US Navy
      // Aerographer's Mate training manual (tpub.com/weather3/6b-31.htm).
      {"AA 1989", {1989, 8, 4}, Greenwich(30), Which::kMoonrise, 7, 50},
      // The last sunset of 2019 at Utqiagvik and the first of 2020, from the
      // National Weather Service, reported by Alaska's News Source (KTUU)
      // on 18 November 2019.
      {"NWS 2019", {2019, 11, 18}, kUtqiagvik, Which::kSunset, 13, 49},
      {"NWS 2020", {2020, 1, 23}, kUtqiagvik, Which::kSunrise, 13, 9},
      // The New Zealand Nautical Almanac 2022/23 (Land Information New
      // Zealand), moonrise and moonset at Auckland in NZST, quoted in
      // github.com/sffjunkie/astral issue 88.
      {"NZNA 2023", {2023, 1, 13}, kAuckland, Which::kMoonrise, 23, 14},
      {"NZNA 2023", {2023, 1, 13}, kAuckland, Which::kMoonset, 10, 37},
      {"NZNA 2023", {2023, 1, 27}, kAuckland, Which::kMoonrise, 11, 15},
      {"NZNA 2023", {2023, 1, 27}, kAuckland, Which::kMoonset, 22, 58},
  };
  for (const NamedSource& source : Sources()) {
    for (const PublishedTime& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << source.name << ": " << c.source << " " << c.date.year << "-" << c.date.month
                   << "-" << c.date.day << " lat " << c.place.latitude << " " << Name(c.which));
      const Event e = EventOf(*source.source, c.which, c.date, c.place);
      ASSERT_EQ(e.state, State::kEvent);
      EXPECT_NEAR(static_cast<double>(e.minutes), c.hour * 60 + c.minute, 1.0);
    }
  }
}

struct ComputedTime {
  Date date;
  Place place;
  Which which;
  double minutes;  // after 0h GMT, to a tenth
};

// Times computed from the JPL ephemeris DE431 through swetest (the Swiss
// Ephemeris, run as a separate program): the apparent right ascension and
// declination and the apparent sidereal time at Greenwich every minute, the
// altitude of the centre by the cosine formula, and its crossing of the
// almanac's horizon interpolated between the minutes: -12° for nautical
// twilight; for the Moon 0.7275 HP - 34', the upper limb on the visible
// horizon (HP from the distance and the Earth's equatorial radius,
// 6378.14 km).  Chosen where the almanac's definitions show: at 50° N at
// midsummer the Sun goes down to -16.6°, past -12° but not to -18°, so
// nautical twilight begins and ends although astronomical twilight lasts
// all night; at 70° and 72° N the Moon of these days rises and sets slowly,
// some 1' of altitude a minute, so its horizon's 0.045 HP (2.5') is over
// two minutes of time.  Within half a minute, by every ephemeris; within
// 0.1 minute by the precise ephemeris, which follows DE431.
TEST(De431Times, WithinHalfAMinute) {
  const ComputedTime cases[] = {
      {{2020, 6, 21}, Greenwich(50), Which::kNauticalBegin, 120.4},
      {{2020, 6, 21}, Greenwich(50), Which::kNauticalEnd, 1323.4},
      {{2020, 6, 21}, Greenwich(52), Which::kNauticalBegin, 92.4},
      {{2020, 7, 16}, Greenwich(70), Which::kMoonset, 1193.3},
      {{2020, 7, 16}, Greenwich(70), Which::kMoonrise, 1284.7},
      {{2020, 10, 6}, Greenwich(70), Which::kMoonset, 862.5},
      {{2020, 10, 6}, Greenwich(70), Which::kMoonrise, 949.8},
      {{2020, 9, 21}, Greenwich(72), Which::kMoonrise, 878.6},
      {{2020, 9, 21}, Greenwich(72), Which::kMoonset, 981.0},
  };
  for (const NamedSource& source : Sources()) {
    const bool precise = source.source->kind() == ephemeris::Kind::kPrecise;
    for (const ComputedTime& c : cases) {
      SCOPED_TRACE(::testing::Message() << source.name << ": " << c.date.year << "-"
                                        << c.date.month << "-" << c.date.day << " lat "
                                        << c.place.latitude << " " << Name(c.which));
      const Event e = EventOf(*source.source, c.which, c.date, c.place);
      ASSERT_EQ(e.state, State::kEvent);
      EXPECT_NEAR(static_cast<double>(e.minutes), c.minutes, precise ? 0.1 : 0.5);
    }
  }
}

struct ExpectedState {
  const char* why;
  Date date;
  Place place;
  Which which;
  State state;
};

TEST(States, PolarDayAndNightTwilightAllNightAndNoMoonrise) {
  const ExpectedState cases[] = {
      // Polar night at Utqiagvik from 19 November 2019 to 22 January 2020
      // (National Weather Service, as above).
      {"Utqiagvik polar night begins", {2019, 11, 19}, kUtqiagvik, Which::kSunrise,
       State::kAlwaysBelow},
      {"Utqiagvik polar night ends", {2020, 1, 22}, kUtqiagvik, Which::kSunset,
       State::kAlwaysBelow},
      // At the June solstice the Sun's declination is +23 26': at 72 N its
      // lowest altitude is 72 + 23.4 - 90 = +5.4 degrees, at 72 S its highest
      // is 90 - 72 - 23.4 = -5.4 degrees, above -6 but below -50'.
      {"72 N midsummer", {2020, 6, 21}, Greenwich(72), Which::kSunrise, State::kAlwaysAbove},
      {"72 N midsummer", {2020, 6, 21}, Greenwich(72), Which::kNauticalBegin, State::kAlwaysAbove},
      {"72 S midwinter", {2020, 6, 21}, Greenwich(-72), Which::kSunset, State::kAlwaysBelow},
      {"72 S midwinter", {2020, 6, 21}, Greenwich(-72), Which::kCivilBegin, State::kEvent},
      {"72 N midwinter", {2020, 12, 21}, Greenwich(72), Which::kSunrise, State::kAlwaysBelow},
      {"72 S midsummer", {2020, 12, 21}, Greenwich(-72), Which::kCivilEnd, State::kAlwaysAbove},
      // At 60 N the Sun's lowest altitude at midsummer is -6.6 degrees: civil
      // twilight ends and begins, nautical twilight lasts all night; at 64 N
      // (-2.6 degrees) civil twilight too; at 66 N (-0.6 degrees, above
      // -50') the Sun does not set.
      {"50 N midsummer", {2020, 6, 21}, Greenwich(50), Which::kNauticalEnd, State::kEvent},
      {"60 N midsummer", {2020, 6, 21}, Greenwich(60), Which::kCivilEnd, State::kEvent},
      {"60 N midsummer", {2020, 6, 21}, Greenwich(60), Which::kNauticalEnd, State::kTwilightAllNight},
      {"64 N midsummer", {2020, 6, 21}, Greenwich(64), Which::kCivilBegin, State::kTwilightAllNight},
      {"64 N midsummer", {2020, 6, 21}, Greenwich(64), Which::kSunset, State::kEvent},
      {"66 N midsummer", {2020, 6, 21}, Greenwich(66), Which::kCivilBegin, State::kAlwaysAbove},
      // The Moon near its major standstill: declination between +27.2 and
      // +28.4 degrees on 11 January 2025, so it stays above the horizon at
      // 72 N (lowest altitude about +9 degrees) and below it at 72 S.
      {"Moon circumpolar", {2025, 1, 11}, Greenwich(72), Which::kMoonrise, State::kAlwaysAbove},
      {"Moon never rises", {2025, 1, 11}, Greenwich(-72), Which::kMoonset, State::kAlwaysBelow},
      // No moonrise at Denver on 4 November 2015 (timeanddate.com, cited in
      // github.com/mourner/suncalc issue 56); the Moon sets that day and
      // rises again after midnight.
      {"Denver, no moonrise", {2015, 11, 4}, kDenver, Which::kMoonrise, State::kFollowingDay},
      {"Denver, moonset", {2015, 11, 4}, kDenver, Which::kMoonset, State::kEvent},
  };
  for (const NamedSource& source : Sources()) {
    for (const ExpectedState& c : cases) {
      SCOPED_TRACE(::testing::Message() << source.name << ": " << c.why << ", " << Name(c.which));
      EXPECT_EQ(EventOf(*source.source, c.which, c.date, c.place).state, c.state);
    }
  }
}

TEST(States, FollowingDayTimeIsTheNextDaysEvent) {
  // The moonrise missing at Denver on 4 November 2015 is the one shortly
  // after midnight on the 5th, counted from 0h of the 4th.
  const Event missing = EventOf(ephemeris::WindowEphemeris(), Which::kMoonrise, {2015, 11, 4}, kDenver);
  const Event next = EventOf(ephemeris::WindowEphemeris(), Which::kMoonrise, {2015, 11, 5}, kDenver);
  ASSERT_EQ(next.state, State::kEvent);
  EXPECT_LT(next.minutes, 120);
  EXPECT_NEAR(static_cast<double>(missing.minutes), static_cast<double>(next.minutes + 1440),
              0.01);
}

TEST(FindCrossings, FindsABriefDipBetweenTwoSamples) {
  // At 66 N the Sun first dips below -50' in the night of 29 to 30 June
  // 2020, for about a quarter of an hour around its lower transit near 0h
  // (its centre no more than a minute of arc below).  The samples at 23:45
  // and 0:15 both lie above the horizon: the sunset and the sunrise between
  // them are found from the turning point.
  const Track sun(ephemeris::WindowEphemeris(), Body::kSun, {2020, 6, 29}, -45, 2 * 1440 + 45);
  const std::vector<Crossing> c =
      FindCrossings(sun, kSunriseSunset, 66 * kDegree, 720, 2160);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].direction, Direction::kSetting);
  EXPECT_EQ(c[1].direction, Direction::kRising);
  EXPECT_LT(c[1].minutes - c[0].minutes, 25);
  EXPECT_NEAR(static_cast<double>((c[0].minutes + c[1].minutes) / 2), 1444, 10);
  for (std::size_t i = 0; i < sun.size(); ++i) {
    const long double t = sun.sample(i).minutes;
    EXPECT_FALSE(t > c[0].minutes && t < c[1].minutes) << "sample inside the dip";
  }
}

}  // namespace
