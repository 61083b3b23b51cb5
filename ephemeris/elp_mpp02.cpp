// ELP/MPP02: sums of the truncated series (elp_mpp02_terms.cpp), Laskar's
// P, Q rotation to the ecliptic and equinox of J2000 and the rotation to the
// ICRS, as described in elp_mpp02.h.
#include "ephemeris/elp_mpp02.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ephemeris/elp_mpp02_series.h"

namespace ephemeris {

namespace {

using elp_mpp02::Coordinate;
using elp_mpp02::Series;
using elp_mpp02::Term;

constexpr double kPi = 3.141592653589793238462643;
constexpr double kArcsecToRad = kPi / 648000.0;

// Four doubles, operated on lane by lane (GCC and Clang vector extension;
// SSE2 or AVX instructions where the target has them, plain code elsewhere).
typedef double Lanes __attribute__((vector_size(32)));
typedef std::uint64_t LaneBits __attribute__((vector_size(32)));

// sin(x), lane by lane, for |x| / pi below 2^51.  The argument is reduced
// to r = x - q pi, |r| <= pi/2, q the nearest integer to x / pi (adding and
// subtracting 1.5 * 2^52 rounds to an integer in IEEE double, and leaves the
// parity of q in the lowest bit), and sin(x) = (-1)^q sin(r), sin(r) from its
// Taylor series to r^15 (error below 6e-12 for |r| <= pi/2).  The series'
// arguments stay below 1e5 rad over 1900-2050, where the reduction, like the
// rounding of x itself, errs by about 1e-11 rad: 2e-7" on the largest term.
// (The vectors pass by reference: no vector arguments in the calling
// convention, whose rules differ with and without AVX.)
void Sine(const Lanes& x, Lanes& sine) {
  const double kInvPi = 0.318309886183790671537767526745;
  const double kPiHigh = 3.141592653589793115997963;  // pi rounded to double
  const double kPiLow = 1.2246467991473531772e-16;    // pi - kPiHigh
  const double kRoundToInteger = 6755399441055744.0;  // 1.5 * 2^52
  const Lanes shifted = x * kInvPi + kRoundToInteger;
  const Lanes q = shifted - kRoundToInteger;
  Lanes r = (x - q * kPiHigh) - q * kPiLow;
  LaneBits parity;
  std::memcpy(&parity, &shifted, sizeof parity);
  LaneBits rBits;
  std::memcpy(&rBits, &r, sizeof rBits);
  rBits ^= parity << 63;  // r = -r where q is odd
  std::memcpy(&r, &rBits, sizeof r);
  const Lanes r2 = r * r;
  // Taylor coefficients (-1)^n / (2n + 1)!, n = 7 down to 1.
  Lanes p = r2 * (-1.0 / 1307674368000.0) + 1.0 / 6227020800.0;  // -1/15!, 1/13!
  p = p * r2 - 1.0 / 39916800.0;                                 // -1/11!
  p = p * r2 + 1.0 / 362880.0;                                   // 1/9!
  p = p * r2 - 1.0 / 5040.0;                                     // -1/7!
  p = p * r2 + 1.0 / 120.0;                                      // 1/5!
  p = p * r2 - 1.0 / 6.0;                                        // -1/3!
  sine = r + r * r2 * p;
}

// Four terms of one power of one coordinate, lane by lane.
struct Block {
  Lanes a;
  Lanes f[5];
};

// A coordinate repacked in blocks of four terms, each power padded with
// terms of amplitude zero: the terms of power k are blocks[first[k]] up to,
// not including, blocks[first[k + 1]].
struct PackedCoordinate {
  std::vector<Block> blocks;
  int first[elp_mpp02::kMaxPower + 2];

  explicit PackedCoordinate(const Coordinate& c) {
    // Packed once, at the first place of the Moon, into blocks reserved
    // beforehand (a program that places the Moon once pays for the packing).
    std::size_t count = 0;
    for (int k = 0; k <= elp_mpp02::kMaxPower; ++k) {
      count += static_cast<std::size_t>((c.first[k + 1] - c.first[k] + 3) / 4);
    }
    blocks.reserve(count);
    for (int k = 0; k <= elp_mpp02::kMaxPower; ++k) {
      first[k] = static_cast<int>(blocks.size());
      for (int i = c.first[k]; i < c.first[k + 1]; i += 4) {
        Block b{};
        for (int lane = 0; lane < 4 && i + lane < c.first[k + 1]; ++lane) {
          const Term& term = c.terms[i + lane];
          b.a[lane] = term.a;
          for (int j = 0; j < 5; ++j) b.f[j][lane] = term.f[j];
        }
        blocks.push_back(b);
      }
    }
    first[elp_mpp02::kMaxPower + 1] = static_cast<int>(blocks.size());
  }

  // Sum at t: sum over k of t^k * sum A sin(phase(t)).
  double Sum(double t) const {
    double total = 0;
    for (int k = elp_mpp02::kMaxPower; k >= 0; --k) {
      Lanes s = {0, 0, 0, 0};
      for (int i = first[k]; i < first[k + 1]; ++i) {
        const Block& b = blocks[i];
        const Lanes phase = b.f[0] + t * (b.f[1] + t * (b.f[2] + t * (b.f[3] + t * b.f[4])));
        Lanes sine;
        Sine(phase, sine);
        s += b.a * sine;
      }
      total = total * t + ((s[0] + s[1]) + (s[2] + s[3]));
    }
    return total;
  }
};

struct PackedSeries {
  const double* w1;
  PackedCoordinate longitude;
  PackedCoordinate latitude;
  PackedCoordinate distance;

  explicit PackedSeries(const Series& s)
      : w1(s.w1), longitude(s.longitude), latitude(s.latitude), distance(s.distance) {}
};

const PackedSeries& Packed() {
  static const PackedSeries packed(elp_mpp02::TruncatedSeries());
  return packed;
}

// The ICRS axes from those of the theory's ecliptic and equinox of J2000:
// R3(-phi) R1(-epsilon), epsilon and phi of the note's Table 7 (frame
// JPL/DE405).
struct EclipticToIcrs {
  double m[3][3];
  EclipticToIcrs() {
    const double epsilon = (23.0 * 3600.0 + 26.0 * 60.0 + 21.40960) * kArcsecToRad;
    const double phi = -0.05028 * kArcsecToRad;
    const double ce = std::cos(epsilon), se = std::sin(epsilon);
    const double cp = std::cos(phi), sp = std::sin(phi);
    // R1(-epsilon): rows (1, 0, 0), (0, ce, -se), (0, se, ce); then R3(-phi):
    // rows (cp, -sp, 0), (sp, cp, 0), (0, 0, 1).
    const double r1[3][3] = {{1, 0, 0}, {0, ce, -se}, {0, se, ce}};
    const double r3[3][3] = {{cp, -sp, 0}, {sp, cp, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        m[i][j] = r3[i][0] * r1[0][j] + r3[i][1] * r1[1][j] + r3[i][2] * r1[2][j];
      }
    }
  }
};

}  // namespace

void MoonEclipticJ2000Km(double jdTdb, double km[3]) {
  const PackedSeries& series = Packed();
  const double t = (jdTdb - 2451545.0) / 36525.0;
  const double* w1 = series.w1;
  const double meanLongitude = w1[0] + t * (w1[1] + t * (w1[2] + t * (w1[3] + t * w1[4])));
  const double v = meanLongitude + series.longitude.Sum(t) * kArcsecToRad;
  const double u = series.latitude.Sum(t) * kArcsecToRad;
  const double r = series.distance.Sum(t);
  const double x1 = r * std::cos(u) * std::cos(v);
  const double x2 = r * std::cos(u) * std::sin(v);
  const double x3 = r * std::sin(u);
  // Laskar's P and Q (the note, and ELPMPP02.for): from the inertial mean
  // ecliptic of date to that of J2000.
  const double p =
      t * (0.10180391e-4 + t * (0.47020439e-6 + t * (-0.5417367e-9 + t * (-0.2507948e-11 + t * 0.463486e-14))));
  const double q =
      t * (-0.113469002e-3 + t * (0.12372674e-6 + t * (0.1265417e-8 + t * (-0.1371808e-11 + t * -0.320334e-14))));
  const double ra = 2.0 * std::sqrt(1.0 - p * p - q * q);
  const double pw2 = 1.0 - 2.0 * p * p;
  const double qw2 = 1.0 - 2.0 * q * q;
  const double pwqw = 2.0 * p * q;
  km[0] = pw2 * x1 + pwqw * x2 + p * ra * x3;
  km[1] = pwqw * x1 + qw2 * x2 - q * ra * x3;
  km[2] = -p * ra * x1 + q * ra * x2 + (pw2 + qw2 - 1.0) * x3;
}

void MoonGcrsKm(double jdTdb, double km[3]) {
  static const EclipticToIcrs rotation;
  double e[3];
  MoonEclipticJ2000Km(jdTdb, e);
  for (int i = 0; i < 3; ++i) {
    km[i] = rotation.m[i][0] * e[0] + rotation.m[i][1] * e[1] + rotation.m[i][2] * e[2];
  }
}

}  // namespace ephemeris
