// Fixed-width layout of the daily pages.
#include "companion/pages/text_pages.h"

#include <algorithm>

#include "companion/pages/page_text.h"

namespace pages {

namespace {

// Lines of text written at given columns, padded with blanks.
class Canvas {
 public:
  void Put(int row, int column, const QString& text) {
    while (static_cast<int>(lines_.size()) <= row) lines_.push_back(QString());
    QString& line = lines_[static_cast<std::size_t>(row)];
    if (line.size() < column) line = line.leftJustified(column);
    line = line.left(column) + text + line.mid(column + static_cast<int>(text.size()));
  }
  // `text` centred over the columns [from, to).
  void Centre(int row, int from, int to, const QString& text) {
    Put(row, from + std::max(0, (to - from - static_cast<int>(text.size())) / 2), text);
  }
  int rows() const { return static_cast<int>(lines_.size()); }
  QStringList Lines() const {
    QStringList out;
    for (const QString& l : lines_) {
      QString s = l;
      while (s.endsWith(QLatin1Char(' '))) s.chop(1);
      out << s;
    }
    return out;
  }

 private:
  std::vector<QString> lines_;
};

QString Upper(const QString& s) { return s.toUpper(); }

// "2026 MARCH 4, 5, 6   (WED., THU., FRI.)"
QString Title(const RunPage& run) {
  QString dates, weekdays;
  for (std::size_t i = 0; i < run.days.size(); ++i) {
    const Date& d = run.days[i].date;
    if (i == 0) {
      dates = QStringLiteral("%1 %2 %3").arg(d.year).arg(Upper(MonthName(d.month))).arg(d.day);
    } else {
      const Date& p = run.days[i - 1].date;
      dates += QStringLiteral(", ");
      if (d.year != p.year) {
        dates += QStringLiteral("%1 %2 %3").arg(d.year).arg(Upper(MonthName(d.month))).arg(d.day);
      } else if (d.month != p.month) {
        dates += QStringLiteral("%1 %2").arg(Upper(MonthName(d.month))).arg(d.day);
      } else {
        dates += QString::number(d.day);
      }
    }
    if (i > 0) weekdays += QStringLiteral(", ");
    weekdays += Upper(WeekdayName(run.days[i].weekday).left(3)) + QLatin1Char('.');
  }
  return dates + QStringLiteral("   (") + weekdays + QLatin1Char(')');
}

// "Wed 00" on a day's first hour, "    01" on the others.
QString HourLabel(const DayPage& day, int hour) {
  const QString h = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
  if (hour != 0) return QStringLiteral("    ") + h;
  return WeekdayName(day.weekday).left(3) + QLatin1Char(' ') + h;
}

// "N 72", "   0", "S 60".
QString LatitudeText(int lat) {
  const QChar h = lat > 0 ? QLatin1Char('N') : lat < 0 ? QLatin1Char('S') : QLatin1Char(' ');
  return QString(h) + QStringLiteral("%1").arg(std::abs(lat), 3);
}

const BodyHour* Find(const HourRow& row, const char* name) {
  for (const BodyHour& b : row.bodies) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

// The names of the planets in the hourly rows, in order.
QStringList PlanetNames(const RunPage& run) {
  QStringList names;
  if (run.days.empty() || run.days[0].hours.empty()) return names;
  for (const BodyHour& b : run.days[0].hours[0].bodies) {
    if (b.name != "Sun" && b.name != "Moon") names << QString::fromStdString(b.name);
  }
  return names;
}

// Writes the hourly rows of every day from `row` on, a blank line between
// days; `write` puts the values of one hour on one row.  Returns the rows
// after each day's last hour (for the rules).
template <typename Write>
std::vector<int> HourlyBlock(Canvas& c, const RunPage& run, int row, Write write) {
  std::vector<int> dayEnds;
  for (std::size_t i = 0; i < run.days.size(); ++i) {
    const DayPage& day = run.days[i];
    for (const HourRow& h : day.hours) {
      c.Put(row, 0, HourLabel(day, h.hour));
      write(row, h);
      ++row;
    }
    dayEnds.push_back(row - 1);
    if (i + 1 < run.days.size()) ++row;
  }
  return dayEnds;
}

const QString kTimeScaleNote = QStringLiteral(
    "All times GMT, taken as UT; values for whole hours of GMT (UTC may differ from UT1 by 0.9 s, 0.2').");

// The ephemeris that placed the bodies and its largest differences from the
// JPL ephemeris DE431 over 1900-2050 (tools/accuracy/README.md).
QString EphemerisNote(ephemeris::Kind kind) {
  return kind == ephemeris::Kind::kPrecise
             ? QStringLiteral("Precise ephemeris (ERFA, ELP/MPP02, VSOP87): Aries, Sun, Moon, stars "
                              "within 0.002', planets 0.01' of DE431, 1900-2050.")
             : QStringLiteral("Window ephemeris (classic theories): against DE431, 1900-2050, Sun "
                              "0.34', Moon 1.3', stars 0.53', planets 0.11'.");
}

TextPage LeftPage(const RunPage& run) {
  TextPage page;
  page.title = Title(run);
  Canvas c;
  const QStringList planets = PlanetNames(run);
  const int planetColumn = 18;
  const int starColumn = planetColumn + 20 * static_cast<int>(planets.size()) + 2;

  c.Put(0, 1, QStringLiteral("UT"));
  c.Put(0, 10, QStringLiteral("ARIES"));
  c.Put(1, 11, QStringLiteral("GHA"));
  for (int p = 0; p < planets.size(); ++p) {
    const int col = planetColumn + 20 * p;
    c.Centre(0, col, col + 17, planets[p].toUpper());
    c.Put(1, col + 2, QStringLiteral("GHA"));
    c.Put(1, col + 11, QStringLiteral("Dec"));
  }
  c.Put(0, starColumn - 2, QStringLiteral("|"));
  c.Put(1, starColumn - 2, QStringLiteral("|"));
  c.Centre(0, starColumn, starColumn + 31, QStringLiteral("STARS"));
  c.Put(1, starColumn, QStringLiteral("Name"));
  c.Put(1, starColumn + 17, QStringLiteral("SHA"));
  c.Put(1, starColumn + 26, QStringLiteral("Dec"));
  page.rules.push_back({1, 0, -1});

  const int first = 2;
  const std::vector<int> dayEnds = HourlyBlock(c, run, first, [&](int row, const HourRow& h) {
    c.Put(row, 8, HourAngleText(h.ariesGha));
    for (int p = 0; p < planets.size(); ++p) {
      for (const BodyHour& b : h.bodies) {
        if (QString::fromStdString(b.name) != planets[p]) continue;
        const int col = planetColumn + 20 * p;
        c.Put(row, col, HourAngleText(b.gha));
        c.Put(row, col + 9, DeclinationText(b.dec));
      }
    }
  });
  for (std::size_t i = 0; i < run.stars.size(); ++i) {
    const int row = first + static_cast<int>(i);
    const StarPlace& s = run.stars[i];
    c.Put(row, starColumn, QString::fromStdString(s.name));
    c.Put(row, starColumn + 14, HourAngleText(s.sha));
    c.Put(row, starColumn + 23, DeclinationText(s.dec));
  }
  const int bodyEnd = std::max(c.rows(), first + static_cast<int>(run.stars.size()));
  for (int row = 0; row < bodyEnd; ++row) c.Put(row, starColumn - 2, QStringLiteral("|"));
  for (std::size_t i = 0; i + 1 < dayEnds.size(); ++i) {
    page.rules.push_back({dayEnds[i], 0, starColumn - 2});
  }

  int row = bodyEnd;
  page.rules.push_back({row - 1, 0, -1});
  if (!run.planets.empty()) {
    c.Put(row, 1, QStringLiteral("Planet      SHA     Mer. pass."));
    // Over each day's v and d, the day of the month.
    for (std::size_t i = 0; i < run.days.size(); ++i) {
      c.Put(row, 33 + 15 * static_cast<int>(i),
            QStringLiteral("v, d (%1)").arg(run.days[i].date.day));
    }
    page.rules.push_back({row, 0, -1});
    ++row;
    for (const PlanetSummary& p : run.planets) {
      QString vd;
      for (std::size_t i = 0; i < p.v.size() && i < p.d.size(); ++i) {
        vd += QStringLiteral("  v") + MinutesText(p.v[i], false, 5) + QStringLiteral(" d") +
              MinutesText(p.d[i], true, 5);
      }
      c.Put(row, 1, QString::fromStdString(p.name));
      c.Put(row, 10, HourAngleText(p.sha));
      c.Put(row, 21, EventText(p.meridianPassage));
      c.Put(row, 31, vd);
      ++row;
    }
  }
  const Date& middle = run.days[static_cast<std::size_t>(run.middle)].date;
  if (!run.planets.empty()) {
    c.Put(row++, 1, QStringLiteral("Planets: SHA at 0h and meridian passage at Greenwich of %1 %2 %3; "
                                   "v, d: mean hourly change of GHA above 15 00.0', of Dec.")
                         .arg(middle.day).arg(MonthName(middle.month)).arg(middle.year));
  }
  c.Put(row++, 1, QStringLiteral("Stars: SHA and Dec at 0h GMT of %1 %2 %3.")
                       .arg(middle.day).arg(MonthName(middle.month)).arg(middle.year));
  c.Put(row++, 1, kTimeScaleNote);
  c.Put(row++, 1, EphemerisNote(run.ephemeris));

  page.lines = c.Lines();
  return page;
}

// Columns of the right page.
constexpr int kSunGha = 8;
constexpr int kSunDec = 17;
constexpr int kMoonGha = 28;
constexpr int kMoonV = 37;
constexpr int kMoonDec = 42;
constexpr int kMoonD = 51;
constexpr int kMoonHp = 57;
constexpr int kBar = 62;
constexpr int kTable = 64;            // the table of rising and setting
constexpr int kTableSun = kTable + 6;  // three columns of the Sun, 6 apart
constexpr int kTableMoon = kTable + 25;  // moonrise or moonset per day, 6 apart

// One half of the table: the morning (twilight, sunrise, moonrise) or the
// evening (sunset, twilight, moonset) at every latitude, from `row` on.
void RisingOrSettingTable(Canvas& c, const RunPage& run, int row, bool morning) {
  const int moonDays = static_cast<int>(run.days.size()) + 1;
  c.Put(row, kTable, QStringLiteral("Lat."));
  if (morning) {
    c.Centre(row, kTableSun, kTableSun + 11, QStringLiteral("Twilight"));
    c.Put(row, kTableSun + 12, QStringLiteral("Sunrise"));
    c.Centre(row, kTableMoon, kTableMoon + 6 * moonDays - 1, QStringLiteral("Moonrise"));
    c.Put(row + 1, kTableSun, QStringLiteral("Naut."));
    c.Put(row + 1, kTableSun + 6, QStringLiteral("Civil"));
  } else {
    c.Put(row, kTableSun, QStringLiteral("Sunset"));
    c.Centre(row, kTableSun + 6, kTableSun + 17, QStringLiteral("Twilight"));
    c.Centre(row, kTableMoon, kTableMoon + 6 * moonDays - 1, QStringLiteral("Moonset"));
    c.Put(row + 1, kTableSun + 6, QStringLiteral("Civil"));
    c.Put(row + 1, kTableSun + 12, QStringLiteral("Naut."));
  }
  const Date& middle = run.days[static_cast<std::size_t>(run.middle)].date;
  c.Put(row + 1, morning ? kTableSun + 12 : kTableSun,
        QStringLiteral("(%1)").arg(middle.day).rightJustified(5));
  for (int k = 0; k < moonDays; ++k) {
    const Date& d = k < static_cast<int>(run.days.size())
                        ? run.days[static_cast<std::size_t>(k)].date
                        : run.followingDate;
    c.Put(row + 1, kTableMoon + 6 * k, QString::number(d.day).rightJustified(5));
  }
  for (std::size_t i = 0; i < kLatitudes.size(); ++i) {
    const int r = row + 2 + static_cast<int>(i);
    c.Put(r, kTable, LatitudeText(kLatitudes[i]));
    const phenomena::SunEvents& s = run.sun[i].events;
    c.Put(r, kTableSun, EventText(morning ? s.nauticalBegin : s.sunset));
    c.Put(r, kTableSun + 6, EventText(morning ? s.civilBegin : s.civilEnd));
    c.Put(r, kTableSun + 12, EventText(morning ? s.sunrise : s.nauticalEnd));
    for (int k = 0; k < moonDays; ++k) {
      const MoonLatitude& m = k < static_cast<int>(run.days.size())
                                  ? run.days[static_cast<std::size_t>(k)].moon[i]
                                  : run.followingMoon[i];
      c.Put(r, kTableMoon + 6 * k, EventText(morning ? m.events.moonrise : m.events.moonset));
    }
  }
}

TextPage RightPage(const RunPage& run) {
  TextPage page;
  page.title = Title(run);
  Canvas c;
  c.Put(0, 1, QStringLiteral("UT"));
  c.Centre(0, kSunGha, kSunDec + 8, QStringLiteral("SUN"));
  c.Centre(0, kMoonGha, kMoonHp + 4, QStringLiteral("MOON"));
  c.Put(1, kSunGha + 2, QStringLiteral("GHA"));
  c.Put(1, kSunDec + 2, QStringLiteral("Dec"));
  c.Put(1, kMoonGha + 2, QStringLiteral("GHA"));
  c.Put(1, kMoonV + 3, QStringLiteral("v"));
  c.Put(1, kMoonDec + 2, QStringLiteral("Dec"));
  c.Put(1, kMoonD + 4, QStringLiteral("d"));
  c.Put(1, kMoonHp + 2, QStringLiteral("HP"));
  const int first = 2;
  const std::vector<int> dayEnds = HourlyBlock(c, run, first, [&](int row, const HourRow& h) {
    if (const BodyHour* sun = Find(h, "Sun")) {
      c.Put(row, kSunGha, HourAngleText(sun->gha));
      c.Put(row, kSunDec, DeclinationText(sun->dec));
    }
    if (const BodyHour* moon = Find(h, "Moon")) {
      c.Put(row, kMoonGha, HourAngleText(moon->gha));
      if (moon->v) c.Put(row, kMoonV, MinutesText(*moon->v, false, 4));
      c.Put(row, kMoonDec, DeclinationText(moon->dec));
      if (moon->d) c.Put(row, kMoonD, MinutesText(*moon->d, true, 5));
      if (moon->hp) c.Put(row, kMoonHp, MinutesText(*moon->hp, false, 4));
    }
  });
  const int hourlyEnd = c.rows();

  // Rising and setting beside the hourly values, morning above evening.
  RisingOrSettingTable(c, run, 0, true);
  const int evening = 2 + static_cast<int>(kLatitudes.size()) + 1;
  RisingOrSettingTable(c, run, evening, false);
  // Under the hourly values: the semi-diameters and the Sun's d, per day.
  int row = hourlyEnd;
  QString sunLine = QStringLiteral("Sun   S.D.");
  QString sunD = QStringLiteral("   d");
  QString moonLine = QStringLiteral("Moon  S.D.");
  for (const DayPage& d : run.days) {
    sunLine += MinutesText(d.sunSemiDiameter, false, 5);
    sunD += MinutesText(d.sunD, true, 5);
    moonLine += MinutesText(d.moonSemiDiameter, false, 5);
  }
  c.Put(row, 1, sunLine + sunD);
  c.Put(row + 1, 1, moonLine);

  // Beside them, under the table of rising and setting: the equation of
  // time, the meridian passages, the Moon's age and phase, per day.
  int summary = evening + 2 + static_cast<int>(kLatitudes.size()) + 1;
  c.Centre(summary, kTable, kTable + 24, QStringLiteral("SUN"));
  c.Centre(summary, kTable + 26, kTable + 48, QStringLiteral("MOON"));
  c.Put(summary + 1, kTable, QStringLiteral("Day  Eqn. of time  Mer.   Mer. pass.   Age Phase"));
  c.Put(summary + 2, kTable, QStringLiteral("      00h    12h   pass.  Upper Lower  days"));
  const int summaryHead = summary + 2;
  summary += 3;
  for (const DayPage& d : run.days) {
    c.Put(summary, kTable, QStringLiteral("%1").arg(d.date.day, 3));
    c.Put(summary, kTable + 4, EquationOfTimeText(d.equationOfTime00));
    c.Put(summary, kTable + 11, EquationOfTimeText(d.equationOfTime12));
    c.Put(summary, kTable + 18, EventText(d.sunMeridianPassage));
    c.Put(summary, kTable + 25, EventText(d.moonUpperPassage));
    c.Put(summary, kTable + 31, EventText(d.moonLowerPassage));
    c.Put(summary, kTable + 37, MinutesText(d.moonAgeTenths, false, 4));
    c.Put(summary, kTable + 42, QStringLiteral("%1 %").arg(d.moonPhasePercent, 3));
    ++summary;
  }
  const int bodyEnd = std::max(row + 2, summary);
  for (int r = 0; r < bodyEnd; ++r) c.Put(r, kBar, QStringLiteral("|"));
  page.rules.push_back({1, 0, -1});
  for (int end : dayEnds) page.rules.push_back({end, 0, kBar});
  page.rules.push_back({evening - 1, kBar, -1});
  page.rules.push_back({evening + 1, kBar, -1});
  page.rules.push_back({summaryHead - 3, kBar, -1});
  page.rules.push_back({summaryHead, kBar, -1});
  page.rules.push_back({bodyEnd - 1, 0, -1});

  const QStringList notes = {
      QStringLiteral("Sun's phenomena for the middle day, Moon's for each day; times on the Greenwich "
                     "meridian, LMT on any meridian."),
      QStringLiteral("Sunrise, sunset: upper limb on the visible horizon, centre -50'. Twilight: "
                     "centre -6 deg civil, -12 nautical."),
      QStringLiteral("Moonrise, moonset: centre at 0.7275 HP - 34'.    ") + kAboveSymbol +
          QStringLiteral(" above the horizon all day    ") + kBelowSymbol +
          QStringLiteral(" below it all day"),
      kAllNightSymbol + QStringLiteral(" twilight all night    24:15, 26:03: none that day, next at 00:15, "
                                       "02:03 the day after    --:-- none that day or the next"),
      QStringLiteral("v: Moon's hourly change of GHA above 14 19.0'; d: hourly change of Dec, + "
                     "northward (Sun: mean of the day)."),
      QStringLiteral("S.D., age, phase at 12h. Eqn. of time = apparent - mean time: + when the Sun "
                     "passes the meridian before 12h."),
  };
  row = bodyEnd;
  for (const QString& n : notes) c.Put(row++, 1, n);
  c.Put(row++, 1, kTimeScaleNote);
  c.Put(row++, 1, EphemerisNote(run.ephemeris));

  page.lines = c.Lines();
  return page;
}

// Every decimal point of the page, a point between two digits (no other
// point on the pages stands between digits), written as `separator`.
void UseSeparator(TextPage& page, const QString& separator) {
  if (separator == QLatin1String(".")) return;
  for (QString& line : page.lines) {
    for (qsizetype i = line.size() - 2; i > 0; --i) {
      if (line[i] == QLatin1Char('.') && line[i - 1].isDigit() && line[i + 1].isDigit()) {
        line.replace(i, 1, separator);
      }
    }
  }
}

}  // namespace

std::vector<TextPage> LayoutRun(const RunPage& run, const QString& decimalSeparator) {
  std::vector<TextPage> pages = {LeftPage(run), RightPage(run)};
  for (TextPage& page : pages) UseSeparator(page, decimalSeparator);
  return pages;
}

std::vector<TextPage> LayoutRuns(const std::vector<RunPage>& runs,
                                 const QString& decimalSeparator) {
  std::vector<TextPage> pages;
  for (const RunPage& run : runs) {
    for (TextPage& page : LayoutRun(run, decimalSeparator)) pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace pages
