// Sights reduced by hand from the printed daily pages and tables, as a
// navigator reduces them whose electronics have failed: the GHA and the
// declination of the whole hour from the daily page, the increments and the
// v and d corrections from the Increments and Corrections, the altitude
// corrections from the tables (dip, Sun, stars and planets, the planets'
// parallax, the Moon's first and second corrections, the additional
// correction for the weather), each value as printed, to 0.1'.  The
// results must agree with `velmoor-almanac sight` and `polaris`, which
// compute directly: Ho within 0.1', and the intercept within 0.1' besides
// what the rounding of the printed place (up to 0.15' in GHA and Dec) carries
// into Hc.  The printed values are read from
// `pages --format json`, which gives every printed number (times 600 or
// 10, the printed tenths).
//
// Then the tables against the printed Nautical Almanac where it publishes
// the same numbers.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180;

QJsonObject RunJson(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VELMOOR_ALMANAC_PROGRAM), arguments + QStringList{"--format", "json"});
  process.closeWriteChannel();
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    ADD_FAILURE() << arguments.join(' ').toStdString() << ": "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Printed values back to tenths of a minute: degrees times 600, minutes
// times 10.
long FromDegrees(const QJsonValue& v) { return std::lround(v.toDouble() * 600); }
long FromMinutes(const QJsonValue& v) { return std::lround(v.toDouble() * 10); }

// The daily page of one day and the tables, as printed.
class Almanac {
 public:
  explicit Almanac(const QString& date)
      : doc_(RunJson({"pages", "--from", date, "--days", "1", "--tables", "all"})) {}

  QJsonObject Run() const { return doc_["runs"].toArray()[0].toObject(); }
  QJsonObject Day() const { return Run()["days"].toArray()[0].toObject(); }
  QJsonObject Hour(int h) const { return Day()["hours"].toArray()[h].toObject(); }
  QJsonObject Planet(const QString& name) const {
    for (const QJsonValue& p : Run()["planets"].toArray()) {
      if (p.toObject()["name"].toString() == name) return p.toObject();
    }
    return {};
  }
  QJsonObject Star(const QString& name) const {
    for (const QJsonValue& s : Run()["stars"].toArray()) {
      if (s.toObject()["name"].toString() == name) return s.toObject();
    }
    return {};
  }
  QJsonObject Tables() const { return doc_["tables"].toObject(); }
  QJsonObject Corrections() const { return Tables()["altitude_corrections"].toObject(); }

  // Increments and Corrections for m minutes s seconds: column "sun_planets",
  // "aries" or "moon"; and the correction for v or d in that minute, with
  // the sign of v or d.
  long Increment(int m, int s, const char* column) const {
    return FromMinutes(Tables()["increments"].toArray()[m].toObject()["seconds"].toArray()[s]
                           .toObject()[QLatin1String(column)]);
  }
  long VdCorrection(int m, long vd) const {
    const long c = FromMinutes(Tables()["increments"].toArray()[m].toObject()["v_or_d_corrections"]
                                   .toArray()[static_cast<int>(std::labs(vd))]);
    return vd < 0 ? -c : c;
  }

  // A critical table of altitudes: the value whose "from" is the last at or
  // below the apparent altitude (tenths of a minute).
  long Critical(const char* table, long haTenths) const {
    long value = 0;
    for (const QJsonValue& e : Corrections()[QLatin1String(table)].toArray()) {
      if (std::lround(e.toObject()["from_degrees"].toDouble() * 600) > haTenths) break;
      value = FromMinutes(e.toObject()["correction"]);
    }
    return value;
  }
  long Dip(double metres) const {
    long value = 0;
    for (const QJsonValue& e : Corrections()["dip"].toArray()) {
      if (e.toObject()["from_metres"].toDouble() > metres + 1e-9) break;
      value = FromMinutes(e.toObject()["dip"]);
    }
    return value;
  }

 private:
  QJsonObject doc_;
};

// Tenths of a minute to radians.
double Radians(long tenths) { return tenths / 600.0 * kDeg; }

// What the navigator works out with a calculator from the hand-found LHA
// and declination: Hc (tenths, to 0.1') and the intercept.
long ComputedAltitude(long latTenths, long decTenths, long lhaTenths) {
  const double lat = Radians(latTenths), dec = Radians(decTenths), lha = Radians(lhaTenths);
  const double hc = std::asin(std::sin(lat) * std::sin(dec) +
                              std::cos(lat) * std::cos(dec) * std::cos(lha));
  return std::lround(hc / kDeg * 600);
}

// A sight and where it was taken.
struct Case {
  const char* name;
  const char* body;      // as `sight --body` takes it
  const char* date;
  int hour, minute, second;
  long latTenths, lonTenths;  // east positive
  long hsTenths;
  double indexError;     // minutes
  double height;         // metres
  const char* limb;      // "lower", "upper", or "" for a point
  double temperature, pressure;
};

// The sextant reading to Ha, as the navigator writes it: index correction
// and the dip of the table.
long ApparentAltitude(const Almanac& a, const Case& c) {
  return c.hsTenths + std::lround(c.indexError * 10) + a.Dip(c.height);
}

// The additional correction for the weather from the two tables, in
// hundredths of a minute: the factor f by temperature and pressure, then
// the correction by Ha and f, each interpolated.
long WeatherCorrection(const Almanac& a, const Case& c, long haTenths) {
  const QJsonObject w = a.Corrections()["weather"].toObject();
  // f between the rows of temperature and the columns of pressure.
  const QJsonArray temps = w["temperatures_celsius"].toArray();
  const QJsonArray press = w["pressures_hpa"].toArray();
  int ti = 0, pi = 0;
  while (ti + 2 < temps.size() && temps[ti + 1].toDouble() <= c.temperature) ++ti;
  while (pi + 2 < press.size() && press[pi + 1].toDouble() <= c.pressure) ++pi;
  const double tu = (c.temperature - temps[ti].toDouble()) / (temps[ti + 1].toDouble() - temps[ti].toDouble());
  const double pu = (c.pressure - press[pi].toDouble()) / (press[pi + 1].toDouble() - press[pi].toDouble());
  const auto factor = [&](int r, int k) { return w["factors"].toArray()[r].toArray()[k].toDouble(); };
  const double fLow = factor(ti, pi) + pu * (factor(ti, pi + 1) - factor(ti, pi));
  const double fHigh = factor(ti + 1, pi) + pu * (factor(ti + 1, pi + 1) - factor(ti + 1, pi));
  const double f = fLow + tu * (fHigh - fLow);
  const QJsonArray columns = w["factor_columns"].toArray();
  const QJsonArray altitudes = w["altitudes_degrees"].toArray();
  int col = 0;
  while (col + 2 < columns.size() && columns[col + 1].toDouble() <= f) ++col;
  int row = 0;
  const double ha = haTenths / 600.0;
  while (row + 2 < altitudes.size() && altitudes[row + 1].toDouble() <= ha) ++row;
  const auto at = [&](int r, int k) {
    return w["additional"].toArray()[r].toArray()[k].toDouble();
  };
  const double fu = (f - columns[col].toDouble()) / (columns[col + 1].toDouble() - columns[col].toDouble());
  const double hu = (ha - altitudes[row].toDouble()) /
                    (altitudes[row + 1].toDouble() - altitudes[row].toDouble());
  const double low = at(row, col) + fu * (at(row, col + 1) - at(row, col));
  const double high = at(row + 1, col) + fu * (at(row + 1, col + 1) - at(row + 1, col));
  return std::lround((low + hu * (high - low)) * 100);  // hundredths
}

// The hand reduction of one sight: GHA, Dec, Ho and Hc, in tenths; and
// how far the almanac's own method may put the GHA and Dec off, minutes:
// the Moon's v and d corrections are for the middle of the minute, so a
// sight s seconds into it is off by (|v| + |d|) |s - 30| / 3600.
struct Hand {
  long gha = 0, dec = 0, ho = 0, hc = 0;
  double minuteMiddle = 0;
};

Hand Reduce(const Almanac& a, const Case& c) {
  const QJsonObject hour = a.Hour(c.hour);
  const std::string body = c.body;
  Hand h;
  // 1. GHA and Dec at the time of the sight.
  if (body == "sun") {
    h.gha = FromDegrees(hour["sun"].toObject()["gha"]) + a.Increment(c.minute, c.second, "sun_planets");
    // The Sun's d: the day's mean, on the daily page.
    const long d = FromMinutes(a.Day()["sun"].toObject()["d"]);
    h.dec = FromDegrees(hour["sun"].toObject()["dec"]) + a.VdCorrection(c.minute, d);
  } else if (body == "moon") {
    const QJsonObject moon = hour["moon"].toObject();
    h.gha = FromDegrees(moon["gha"]) + a.Increment(c.minute, c.second, "moon") +
            a.VdCorrection(c.minute, FromMinutes(moon["v"]));
    h.dec = FromDegrees(moon["dec"]) + a.VdCorrection(c.minute, FromMinutes(moon["d"]));
    h.minuteMiddle = (std::fabs(moon["v"].toDouble()) + std::fabs(moon["d"].toDouble())) *
                     std::abs(c.second - 30) / 3600.0;
  } else if (body == "venus" || body == "jupiter" || body == "mars" || body == "saturn") {
    const QString name = QString::fromStdString(body).left(1).toUpper() + QString::fromStdString(body).mid(1);
    const QJsonObject place = hour["planets"].toObject()[name].toObject();
    const QJsonObject planet = a.Planet(name);
    h.gha = FromDegrees(place["gha"]) + a.Increment(c.minute, c.second, "sun_planets") +
            a.VdCorrection(c.minute, FromMinutes(planet["v"].toArray()[0]));
    h.dec = FromDegrees(place["dec"]) + a.VdCorrection(c.minute, FromMinutes(planet["d"].toArray()[0]));
  } else {
    const QJsonObject star = a.Star(QString::fromLatin1(c.body));
    EXPECT_FALSE(star.isEmpty()) << c.body;
    h.gha = FromDegrees(hour["aries"].toObject()["gha"]) + a.Increment(c.minute, c.second, "aries") +
            FromDegrees(star["sha"]);
    h.dec = FromDegrees(star["dec"]);
  }
  h.gha %= 216000;

  // 2. Hs to Ho.
  const long ha = ApparentAltitude(a, c);
  long corr = 0;
  const std::string limb = c.limb;
  if (body == "sun") {
    const long sd = FromMinutes(a.Day()["sun"].toObject()["sd"]);
    corr = a.Critical("sun_refraction_parallax", ha) + (limb == "upper" ? -sd : sd);
  } else if (body == "moon") {
    // First correction: the column of 5 degrees, interpolated between the
    // rows 10' apart; second: the nearest HP row, L or U.
    const QJsonObject moonTable = a.Corrections()["moon"].toObject();
    const int columnIndex = static_cast<int>(ha / 3000);
    const QJsonObject column = moonTable["columns"].toArray()[columnIndex].toObject();
    const long inColumn = ha - columnIndex * 3000;  // tenths into the column
    const int row = static_cast<int>(inColumn / 100);
    const QJsonArray first = column["first"].toArray();
    const double f0 = first[row].toDouble();
    const double f1 = row + 1 < first.size()
                          ? first[row + 1].toDouble()
                          : moonTable["columns"].toArray()[columnIndex + 1].toObject()["first"].toArray()[0].toDouble();
    const long firstCorr = std::lround((f0 + (f1 - f0) * (inColumn - row * 100) / 100.0) * 10);
    // The second correction between the rows of HP 0.3' apart,
    // interpolated as the navigator reads between them.
    const long hp = FromMinutes(hour["moon"].toObject()["hp"]);
    const QJsonArray seconds = column[limb == "upper" ? "upper" : "lower"].toArray();
    const int hpRow = std::max(0, std::min(24, static_cast<int>((hp - 540) / 3)));
    const double s0 = seconds[hpRow].toDouble(), s1 = seconds[hpRow + 1].toDouble();
    const long second = std::lround((s0 + (s1 - s0) * (hp - 540 - 3 * hpRow) / 3.0) * 10);
    corr = firstCorr + second - (limb == "upper" ? 300 : 0);
  } else {
    corr = a.Critical("stars_refraction", ha);
    if (body == "venus" || body == "jupiter" || body == "mars" || body == "saturn") {
      const QString name = QString::fromStdString(body).left(1).toUpper() + QString::fromStdString(body).mid(1);
      const long hp = FromMinutes(a.Planet(name)["hp"]);
      if (hp > 0) {
        const QJsonObject p = a.Corrections()["planets_parallax"].toObject();
        const int column = static_cast<int>(std::lround(ha / 6000.0));
        corr += FromMinutes(p["parallax"].toArray()[static_cast<int>(hp - 1)].toArray()[column]);
      }
    }
  }
  if (c.temperature != 10 || c.pressure != 1010) {
    corr += std::lround(WeatherCorrection(a, c, ha) / 10.0);
  }
  h.ho = ha + corr;

  // 3. LHA and Hc.
  const long lha = ((h.gha + c.lonTenths) % 216000 + 216000) % 216000;
  h.hc = ComputedAltitude(c.latTenths, h.dec, lha);
  return h;
}

// "49 45 N" and the like for the command line.
QString Position(long tenths, char positive, char negative) {
  const long a = std::labs(tenths);
  return QStringLiteral("%1 %2.%3 %4")
      .arg(a / 600)
      .arg(a % 600 / 10)
      .arg(a % 10)
      .arg(QChar(tenths < 0 ? negative : positive));
}

QStringList Where(const Case& c) {
  return {"--date",
          QString::fromLatin1(c.date),
          "--time",
          QStringLiteral("%1:%2:%3")
              .arg(c.hour, 2, 10, QLatin1Char('0'))
              .arg(c.minute, 2, 10, QLatin1Char('0'))
              .arg(c.second, 2, 10, QLatin1Char('0')),
          "--lat",
          Position(c.latTenths, 'N', 'S'),
          "--lon",
          Position(c.lonTenths, 'E', 'W')};
}

QString Altitude(long tenths) {
  return QStringLiteral("%1 %2.%3").arg(tenths / 600).arg(tenths % 600 / 10).arg(tenths % 10);
}

constexpr long Dm(int d, double m) { return static_cast<long>(d * 600 + m * 10 + 0.5); }

TEST(HandReduction, AgreesWithSight) {
  // Off Ushant and off Plymouth, evening and noon sights of each kind.
  const Case cases[] = {
      {"Sun, lower limb, at noon", "sun", "2026-03-05", 12, 26, 40, Dm(49, 45), -Dm(6, 0),
       Dm(34, 7.2), -1.5, 3.2, "lower", 10, 1010},
      {"Sirius at dusk", "Sirius", "2026-03-05", 18, 31, 10, Dm(49, 45), -Dm(6, 0), Dm(19, 32.1),
       -1.5, 3.2, "", 10, 1010},
      {"Regulus on a cold clear night", "Regulus", "2026-06-20", 20, 14, 37, Dm(50, 22), -Dm(4, 29),
       Dm(30, 40.0), 0.8, 2.5, "", -5, 1030},
      {"Venus at dusk", "venus", "2026-06-20", 20, 14, 37, Dm(50, 22), -Dm(4, 29), Dm(23, 48.0),
       0.0, 2.5, "", 10, 1010},
      {"Jupiter at dusk", "jupiter", "2026-06-20", 20, 14, 37, Dm(50, 22), -Dm(4, 29),
       Dm(17, 20.5), 0.0, 2.5, "", 10, 1010},
      {"Moon, lower limb", "moon", "2026-06-20", 20, 14, 37, Dm(50, 22), -Dm(4, 29), Dm(31, 35.0),
       0.0, 2.5, "lower", 10, 1010},
      {"Moon, upper limb", "moon", "2026-06-22", 21, 47, 52, Dm(50, 22), -Dm(4, 29), Dm(20, 5.0),
       -0.5, 2.5, "upper", 10, 1010},
  };
  std::map<std::string, Almanac> almanacs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto it = almanacs.find(c.date);
    if (it == almanacs.end()) it = almanacs.emplace(c.date, Almanac(QString::fromLatin1(c.date))).first;
    const Hand hand = Reduce(it->second, c);

    QStringList sight = {"sight", "--body", QString::fromLatin1(c.body), "--hs", Altitude(c.hsTenths),
                         "--ie", QString::number(c.indexError), "--height", QString::number(c.height),
                         "--temperature", QString::number(c.temperature), "--pressure",
                         QString::number(c.pressure)};
    if (*c.limb) sight << "--limb" << QString::fromLatin1(c.limb);
    const QJsonObject direct = RunJson(sight + Where(c));
    const double ho = direct["Ho"].toDouble() * 60;  // minutes
    const double intercept = direct["intercept"].toDouble();  // signed, + toward
    const QJsonObject place = direct["body"].toObject();
    const double ghaOff = std::remainder(hand.gha / 10.0 - place["GHA"].toDouble() * 60, 21600.0);
    const double decOff = hand.dec / 10.0 - place["Dec"].toDouble() * 60;
    const QString where = QStringLiteral("GHA %1' against %2', Dec %3' against %4'")
                              .arg(hand.gha / 10.0, 0, 'f', 1)
                              .arg(place["GHA"].toDouble() * 60, 0, 'f', 3)
                              .arg(hand.dec / 10.0, 0, 'f', 1)
                              .arg(place["Dec"].toDouble() * 60, 0, 'f', 3);
    // The place: the hourly value, the increment and the v or d correction
    // are each rounded to 0.1', so the hand's GHA and Dec may be 0.15' off.
    EXPECT_LE(std::fabs(ghaOff), 0.15 + hand.minuteMiddle) << where.toStdString();
    EXPECT_LE(std::fabs(decOff), 0.15 + hand.minuteMiddle) << where.toStdString();
    EXPECT_NEAR(hand.ho / 10.0, ho, 0.1) << where.toStdString();
    // The intercept: within 0.1' of sight's, besides what the rounding of the
    // place carries into Hc (dHc <= dDec + cos(lat) dLHA, to first order).
    const double carried =
        std::fabs(decOff) + std::cos(Radians(c.latTenths)) * std::fabs(ghaOff);
    EXPECT_NEAR((hand.ho - hand.hc) / 10.0, intercept, 0.1 + carried + hand.minuteMiddle)
        << where.toStdString();
  }
}

TEST(HandReduction, PolarisAgreesWithThePolarisSubcommand) {
  const struct {
    const char* date;
    int hour, minute, second;
    long latTenths, lonTenths;  // the DR position
    long hsTenths;
    double height;
  } cases[] = {
      {"2026-03-05", 19, 3, 0, Dm(49, 45), -Dm(6, 0), Dm(50, 19.6), 3.2},
      {"2026-06-20", 23, 30, 12, Dm(30, 10), -Dm(20, 0), Dm(29, 58.0), 4.0},
      {"2026-11-10", 5, 12, 48, Dm(64, 40), -Dm(20, 30), Dm(64, 32.0), 6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const Almanac a(QString::fromLatin1(c.date));
    // Ho: dip and the stars' refraction.
    Case sight{"Polaris", "", c.date, c.hour, c.minute, c.second, c.latTenths, c.lonTenths,
               c.hsTenths, 0, c.height, "", 10, 1010};
    const long ha = ApparentAltitude(a, sight);
    const long ho = ha + a.Critical("stars_refraction", ha);
    // LHA Aries from the daily page and the increments.
    const long gha = FromDegrees(a.Hour(c.hour)["aries"].toObject()["gha"]) +
                     a.Increment(c.minute, c.second, "aries");
    const long lha = ((gha + c.lonTenths) % 216000 + 216000) % 216000;
    const QJsonObject p = a.Tables()["polaris"].toArray()[0].toObject();
    // a0 interpolated to the minute; a1 by the nearest latitude and a2 by
    // the month, both in the column of the LHA's ten degrees.
    const QJsonArray a0 = p["a0"].toArray();
    const int degree = static_cast<int>(lha / 600);
    const double a0Value = a0[degree].toDouble() +
                           (a0[degree + 1].toDouble() - a0[degree].toDouble()) * (lha % 600) / 600.0;
    const int band = degree / 10;
    const QJsonArray lats = p["a1_latitudes"].toArray();
    int row = 0;
    for (int i = 0; i < lats.size(); ++i) {
      if (std::labs(lats[i].toInt() * 600 - c.latTenths) < std::labs(lats[row].toInt() * 600 - c.latTenths)) row = i;
    }
    const double a1 = p["a1"].toArray()[row].toArray()[band].toDouble();
    const int month = QString::fromLatin1(c.date).mid(5, 2).toInt() - 1;
    const double a2 = p["a2"].toArray()[month].toArray()[band].toDouble();
    const double latitude = ho / 10.0 - 60 + std::lround(a0Value * 10) / 10.0 + a1 + a2;

    const QJsonObject direct =
        RunJson(QStringList{"polaris", "--hs", Altitude(c.hsTenths), "--height", QString::number(c.height)} +
                Where(sight));
    EXPECT_NEAR(latitude, direct["latitude"].toDouble() * 60, 0.1);
  }
}

}  // namespace
