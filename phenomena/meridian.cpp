// Meridian passage: the instant at which the hour angle of a body at the
// track's meridian is 0 (upper) or pi (lower).
#include <cmath>

#include "astro/constants.h"
#include "phenomena/phenomena.h"

namespace phenomena {

namespace {

// The local hour angle from the meridian of the passage, in (-pi, pi]:
// negative before the passage, positive after it.
long double HourAngleFrom(const Place& p, long double longitude,
                          long double meridian) {
  long double h = std::fmod(p.gha + longitude - meridian, astro::kTwoPi);
  if (h > astro::kPi) h -= astro::kTwoPi;
  if (h <= -astro::kPi) h += astro::kTwoPi;
  return h;
}

}  // namespace

Event MeridianPassage(const Track& track, Transit transit,
                      long double dayStart) {
  const long double meridian = transit == Transit::kUpper ? 0 : astro::kPi;
  const long double lon = track.longitude();
  const auto f = [&track, lon, meridian](long double t) {
    return HourAngleFrom(track.At(t), lon, meridian);
  };
  const long double end = dayStart + 2 * kMinutesPerDay;
  std::size_t i = track.FirstAtOrAfter(dayStart - kStepMinutes);
  for (; i + 1 < track.size(); ++i) {
    const Sample& a = track.sample(i);
    const Sample& b = track.sample(i + 1);
    const long double ta = a.minutes, tb = b.minutes;
    if (tb < dayStart) continue;
    if (ta >= end) break;
    const long double ha = HourAngleFrom(a.place, lon, meridian);
    const long double hb = HourAngleFrom(b.place, lon, meridian);
    // The hour angle grows by about 7.5 degrees a step; a fall marks the
    // opposite meridian, where it jumps from pi to -pi.
    if (!(ha < 0 && hb >= 0 && hb - ha < astro::kPi)) continue;
    const long double t = FindRoot(f, ta, ha, tb, hb, kTimeTolerance);
    if (t < dayStart) continue;
    const long double m = t - dayStart;
    if (m < kMinutesPerDay) return {State::kEvent, m};
    if (m < 2 * kMinutesPerDay) return {State::kFollowingDay, m};
    break;
  }
  return {State::kNoEvent, 0};
}

Event MeridianPassageAt(const ephemeris::Source& ephemeris, Body body, const Date& date,
                        long double longitude, Transit transit, long double zoneMinutes) {
  const long double dayStart = -zoneMinutes;
  const Track track(ephemeris, body, date, dayStart - 2 * kStepMinutes,
                    dayStart + 2 * kMinutesPerDay + 2 * kStepMinutes, longitude);
  return MeridianPassage(track, transit, dayStart);
}

Event StarMeridianPassageAt(const ephemeris::Source& ephemeris, int star, const Date& date,
                            long double longitude, Transit transit, long double zoneMinutes) {
  const long double dayStart = -zoneMinutes;
  const double rate = 2 * astro::kPi / 1436.0682;  // radians of hour angle a minute
  const double target = transit == Transit::kUpper ? 0 : astro::kPi;
  const auto lha = [&](double minutes) {
    const ephemeris::Instant at = InstantAt(date, minutes);
    const ephemeris::StarPlace p = ephemeris.Star(star, at);
    return static_cast<double>(
               ephemeris::GreenwichHourAngle(ephemeris.AriesGha(at), p.rightAscension)) +
           static_cast<double>(longitude);
  };
  double minutes = static_cast<double>(dayStart);
  for (int i = 0; i < 4; ++i) {
    double ahead = std::fmod(target - lha(minutes), 2 * astro::kPi);
    if (i == 0 && ahead < 0) ahead += 2 * astro::kPi;
    if (i > 0) ahead = std::remainder(target - lha(minutes), 2 * astro::kPi);
    minutes += ahead / rate;
  }
  if (!std::isfinite(minutes)) return {State::kNoEvent, 0};
  const long double m = minutes - dayStart;
  return {m < kMinutesPerDay ? State::kEvent : State::kFollowingDay, m};
}

}  // namespace phenomena
