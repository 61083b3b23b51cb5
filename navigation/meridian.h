// Sights on the meridian: latitude from the observed altitude of a body at
// its upper or lower meridian passage, latitude from Polaris at any hour
// angle, and the Sun's amplitude at theoretical rising and setting with the
// compass error it gives.
//
// Angles in radians (latitude north, declination north, longitude east
// positive; azimuths from north through east, 0..2 pi).  The altitudes are
// observed altitudes Ho: the sextant altitude corrected for index error,
// dip, refraction, semi-diameter and parallax (astro/altitude_corrections.h),
// the altitude of the body's centre above the celestial horizon seen from
// the Earth's centre.
//
// References: N. Bowditch, The American Practical Navigator (NIMA Pub. 9,
// 2002), chapter 20, "Latitude at meridian transit" (zenith distance and
// declination, same or contrary name; lower transit, latitude = Ho + polar
// distance) and "Latitude by Polaris"; chapter 17, "Amplitudes" (sin A =
// sin d sec L).
#ifndef VELMOOR_NAVIGATION_MERIDIAN_H
#define VELMOOR_NAVIGATION_MERIDIAN_H

namespace navigation {

enum class Transit { kUpper, kLower };

// Where the body stood from the observer when it crossed the meridian.
enum class MeridianBearing { kNorth, kSouth };

// A latitude found from a sight.
struct LatitudeResult {
  bool ok = false;          // false: no latitude fits (see the function)
  double latitude = 0;      // radians
  MeridianBearing bearing = MeridianBearing::kSouth;  // of the body
};

// Latitude from the observed altitude ho of a body of declination dec on
// the meridian.
//  - Upper transit: the zenith distance z = 90 deg - ho; the body bears south
//    when the observer is north of its declination, latitude = dec + z, and
//    north when the observer is south of it, latitude = dec - z.  Of the two,
//    the one nearer the dead-reckoning latitude drLatitude is taken (they
//    are 2 z apart: a body near the zenith, z below a few degrees, needs a
//    good DR latitude or a bearing seen at the sight).
//  - Lower transit (below the elevated pole, which the body must be
//    circumpolar for): latitude = ho + (90 deg - |dec|), in the hemisphere
//    of the declination; the body bears toward that pole.
// Not ok for ho outside 0..90 degrees, |dec| above 90 degrees, a lower
// transit whose latitude would pass the pole, or a non-finite input.
LatitudeResult LatitudeAtMeridianPassage(double ho, double dec, Transit transit,
                                         double drLatitude);

// Latitude from Polaris at any hour angle, solved rigorously from the
// altitude formula of the sight reduction
//   sin ho = sin phi sin dec + cos phi cos dec cos lha,
// lha = GHA + longitude of the observer: with a = sin dec and
// b = cos dec cos lha, sin ho = R sin(phi + t), R = sqrt(a^2 + b^2),
// t = atan2(b, a), so phi = asin(sin ho / R) - t; the other root lies near
// the south pole and is never taken.  Not ok when no latitude gives that
// altitude (|sin ho| > R) or for a non-finite input.
LatitudeResult LatitudeByPolaris(double ho, double dec, double lha);

// The approximation behind the Nautical Almanac's Polaris tables (Bowditch
// 1977, art. 2027):
//   latitude - ho = -p cos h + (p / 2) sin p sin^2 h tan(latitude),
// p = 90 deg - dec the polar distance, h = lha (so that on the meridian
// above the pole, h = 0, the latitude is ho - p); the latitude on the right
// taken as ho.  Good to about 0.1' for Polaris; for checks and the tables.
double PolarisTableLatitude(double ho, double dec, double lha);

// The three terms of the Nautical Almanac's Polaris tables, minutes of arc,
// from the same approximation with tan(latitude) split at 50 degrees, so
// that latitude = ho - 1 deg + a0 + a1 + a2, each term kept positive by its
// constant:
//   a0 = 58.8' - p0 cos h + (p0 / 2) sin p0 sin^2 h tan 50 deg,
//   a1 = 0.6' + (p0 / 2) sin p0 sin^2 h (tan latitude - tan 50 deg),
//   a2 = 0.6' - (p - p0) cos h + p0 sin h (SHA - SHA0),
// p0 and SHA0 the mean polar distance (minutes of arc) and SHA of Polaris
// over the year, p and SHA those of the month, h = LHA Aries + SHA0, the
// hour angle of the mean Polaris (radians).
double PolarisA0(double h, double p0Arcmin);
double PolarisA1(double h, double p0Arcmin, double latitude);
double PolarisA2(double h, double p0Arcmin, double pArcmin, double shaMinusSha0);

// Amplitude of a body of declination dec at theoretical rising or setting
// (its centre on the celestial horizon) seen from latitude: the angle from
// the prime vertical toward the pole of the declination's name,
//   sin A = sin dec / cos latitude.
// The true bearing of the rising is 90 deg - A, of the setting 270 deg + A
// (A north positive).  Not ok where the body does not rise or set
// (|sin dec| >= cos latitude).
struct Amplitude {
  bool ok = false;
  double amplitude = 0;      // radians, north positive
  double risingAzimuth = 0;  // radians, 0..2 pi
  double settingAzimuth = 0;
};
Amplitude AmplitudeOf(double dec, double latitude);

// Compass error from a true and a compass bearing of one body (radians):
// true - compass, reduced to (-pi, pi]; east positive (the compass reads
// less than the truth).  With the variation (east positive) the deviation
// is the error less the variation.
double CompassError(double trueBearing, double compassBearing);

// An angle reduced to (-pi, pi].
double SignedAngle(double radians);

// An angle reduced to [0, 2 pi).
double Azimuth0To2Pi(double radians);

}  // namespace navigation

#endif  // VELMOOR_NAVIGATION_MERIDIAN_H
