// Latitude on the meridian, by Polaris, amplitudes and compass error.
#include "navigation/meridian.h"

#include <cmath>

namespace navigation {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;

bool Finite(double x) { return std::isfinite(x); }

}  // namespace

double SignedAngle(double radians) {
  double a = std::remainder(radians, 2 * kPi);
  if (a <= -kPi) a += 2 * kPi;
  return a;
}

double Azimuth0To2Pi(double radians) {
  double a = std::fmod(radians, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  if (a >= 2 * kPi) a = 0;
  return a;
}

LatitudeResult LatitudeAtMeridianPassage(double ho, double dec, Transit transit,
                                         double drLatitude) {
  LatitudeResult r;
  if (!Finite(ho) || !Finite(dec) || !Finite(drLatitude) || ho < 0 || ho > kHalfPi ||
      std::fabs(dec) > kHalfPi) {
    return r;
  }
  if (transit == Transit::kLower) {
    const double latitude = ho + (kHalfPi - std::fabs(dec));
    if (latitude > kHalfPi) return r;
    r.ok = true;
    r.latitude = dec < 0 ? -latitude : latitude;
    r.bearing = dec < 0 ? MeridianBearing::kSouth : MeridianBearing::kNorth;
    return r;
  }
  const double z = kHalfPi - ho;
  const double northOfBody = dec + z;  // the body bears south
  const double southOfBody = dec - z;  // the body bears north
  const bool northFits = northOfBody <= kHalfPi;
  const bool southFits = southOfBody >= -kHalfPi;
  const bool takeNorth =
      northFits && (!southFits || std::fabs(northOfBody - drLatitude) <=
                                      std::fabs(southOfBody - drLatitude));
  r.ok = northFits || southFits;
  r.latitude = takeNorth ? northOfBody : southOfBody;
  r.bearing = takeNorth ? MeridianBearing::kSouth : MeridianBearing::kNorth;
  return r;
}

LatitudeResult LatitudeByPolaris(double ho, double dec, double lha) {
  LatitudeResult r;
  if (!Finite(ho) || !Finite(dec) || !Finite(lha)) return r;
  const double a = std::sin(dec);
  const double b = std::cos(dec) * std::cos(lha);
  const double R = std::hypot(a, b);
  const double s = std::sin(ho) / R;
  if (!(std::fabs(s) <= 1)) return r;
  const double t = std::atan2(b, a);
  r.latitude = std::asin(s) - t;
  if (!(std::fabs(r.latitude) <= kHalfPi)) return r;
  r.ok = true;
  r.bearing = MeridianBearing::kNorth;
  return r;
}

double PolarisTableLatitude(double ho, double dec, double lha) {
  const double p = kHalfPi - dec;
  const double sinH = std::sin(lha);
  return ho - p * std::cos(lha) + p / 2 * std::sin(p) * sinH * sinH * std::tan(ho);
}

namespace {

constexpr double kArcminute = kHalfPi / 5400;

// (p0 / 2) sin p0 sin^2 h, minutes of arc: the second-order term of the
// Polaris tables without its tan(latitude).
double SecondOrder(double h, double p0Arcmin) {
  const double sinH = std::sin(h);
  return p0Arcmin / 2 * std::sin(p0Arcmin * kArcminute) * sinH * sinH;
}

// tan 50 deg, where the tables split tan(latitude) between a0 and a1.
const double kTan50 = std::tan(50 * kHalfPi / 90);

}  // namespace

double PolarisA0(double h, double p0Arcmin) {
  return 58.8 - p0Arcmin * std::cos(h) + SecondOrder(h, p0Arcmin) * kTan50;
}

double PolarisA1(double h, double p0Arcmin, double latitude) {
  return 0.6 + SecondOrder(h, p0Arcmin) * (std::tan(latitude) - kTan50);
}

double PolarisA2(double h, double p0Arcmin, double pArcmin, double shaMinusSha0) {
  return 0.6 - (pArcmin - p0Arcmin) * std::cos(h) + p0Arcmin * std::sin(h) * shaMinusSha0;
}

Amplitude AmplitudeOf(double dec, double latitude) {
  Amplitude a;
  if (!Finite(dec) || !Finite(latitude)) return a;
  const double s = std::sin(dec) / std::cos(latitude);
  if (!(std::fabs(s) < 1)) return a;
  a.ok = true;
  a.amplitude = std::asin(s);
  a.risingAzimuth = Azimuth0To2Pi(kHalfPi - a.amplitude);
  a.settingAzimuth = Azimuth0To2Pi(3 * kHalfPi + a.amplitude);
  return a;
}

double CompassError(double trueBearing, double compassBearing) {
  return SignedAngle(trueBearing - compassBearing);
}

}  // namespace navigation
