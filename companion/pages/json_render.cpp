// The daily pages as JSON.
#include <QJsonArray>
#include <QJsonObject>

#include "companion/pages/page_text.h"
#include "companion/pages/pages.h"

namespace pages {

namespace {

// An angle as printed, in degrees.
double Degrees(Tenths t) { return static_cast<double>(t) / 600.0; }

// Tenths of a minute as minutes.
double Minutes(Tenths t) { return static_cast<double>(t) / 10.0; }

QString StateName(phenomena::State s) {
  switch (s) {
    case phenomena::State::kEvent: return QStringLiteral("event");
    case phenomena::State::kFollowingDay: return QStringLiteral("following_day");
    case phenomena::State::kNoEvent: return QStringLiteral("none");
    case phenomena::State::kAlwaysAbove: return QStringLiteral("above_all_day");
    case phenomena::State::kAlwaysBelow: return QStringLiteral("below_all_day");
    case phenomena::State::kTwilightAllNight: return QStringLiteral("twilight_all_night");
  }
  return QString();
}

// {"state": "event", "minutes": 343, "time": "05:43"}; a time on the
// following day counts on past 24h; the other states have no time.
QJsonObject EventJson(const Event& e) {
  QJsonObject o{{QStringLiteral("state"), StateName(e.state)}};
  if (e.state == phenomena::State::kEvent || e.state == phenomena::State::kFollowingDay) {
    const long m = EventMinutes(e);
    o.insert(QStringLiteral("minutes"), static_cast<qint64>(m));
    o.insert(QStringLiteral("time"), ClockText(m));
  }
  return o;
}

QJsonObject BodyJson(const BodyHour& b) {
  QJsonObject o{{QStringLiteral("gha"), Degrees(b.gha)}, {QStringLiteral("dec"), Degrees(b.dec)}};
  if (b.v) o.insert(QStringLiteral("v"), Minutes(*b.v));
  if (b.d) o.insert(QStringLiteral("d"), Minutes(*b.d));
  if (b.hp) o.insert(QStringLiteral("hp"), Minutes(*b.hp));
  return o;
}

QJsonObject HourJson(const HourRow& h) {
  QJsonObject o{{QStringLiteral("hour"), h.hour},
                {QStringLiteral("aries"), QJsonObject{{QStringLiteral("gha"), Degrees(h.ariesGha)}}}};
  QJsonObject planets;
  for (const BodyHour& b : h.bodies) {
    if (b.name == "Sun") {
      o.insert(QStringLiteral("sun"), BodyJson(b));
    } else if (b.name == "Moon") {
      o.insert(QStringLiteral("moon"), BodyJson(b));
    } else {
      planets.insert(QString::fromStdString(b.name), BodyJson(b));
    }
  }
  if (!planets.isEmpty()) o.insert(QStringLiteral("planets"), planets);
  return o;
}

QJsonArray MoonTableJson(const std::vector<MoonLatitude>& table) {
  QJsonArray a;
  for (const MoonLatitude& m : table) {
    a.append(QJsonObject{{QStringLiteral("latitude"), m.latitude},
                         {QStringLiteral("moonrise"), EventJson(m.events.moonrise)},
                         {QStringLiteral("moonset"), EventJson(m.events.moonset)}});
  }
  return a;
}

QJsonObject DayJson(const DayPage& d) {
  QJsonArray hours;
  for (const HourRow& h : d.hours) hours.append(HourJson(h));
  const QJsonObject sun{
      {QStringLiteral("sd"), Minutes(d.sunSemiDiameter)},
      {QStringLiteral("d"), Minutes(d.sunD)},
      {QStringLiteral("equation_of_time_00h"), EquationOfTimeText(d.equationOfTime00)},
      {QStringLiteral("equation_of_time_00h_seconds"), d.equationOfTime00},
      {QStringLiteral("equation_of_time_12h"), EquationOfTimeText(d.equationOfTime12)},
      {QStringLiteral("equation_of_time_12h_seconds"), d.equationOfTime12},
      {QStringLiteral("meridian_passage"), EventJson(d.sunMeridianPassage)},
  };
  const QJsonObject moon{
      {QStringLiteral("sd"), Minutes(d.moonSemiDiameter)},
      {QStringLiteral("meridian_passage_upper"), EventJson(d.moonUpperPassage)},
      {QStringLiteral("meridian_passage_lower"), EventJson(d.moonLowerPassage)},
      {QStringLiteral("age_days"), d.moonAgeTenths / 10.0},
      {QStringLiteral("phase_percent"), d.moonPhasePercent},
      {QStringLiteral("rising_setting"), MoonTableJson(d.moon)},
  };
  return QJsonObject{{QStringLiteral("date"), IsoDate(d.date)},
                     {QStringLiteral("weekday"), WeekdayName(d.weekday)},
                     {QStringLiteral("hours"), hours},
                     {QStringLiteral("sun"), sun},
                     {QStringLiteral("moon"), moon}};
}

QJsonObject RunJson(const RunPage& run) {
  QJsonArray days;
  for (const DayPage& d : run.days) days.append(DayJson(d));
  QJsonArray sun;
  for (const SunLatitude& s : run.sun) {
    sun.append(QJsonObject{{QStringLiteral("latitude"), s.latitude},
                           {QStringLiteral("nautical_twilight_begins"), EventJson(s.events.nauticalBegin)},
                           {QStringLiteral("civil_twilight_begins"), EventJson(s.events.civilBegin)},
                           {QStringLiteral("sunrise"), EventJson(s.events.sunrise)},
                           {QStringLiteral("sunset"), EventJson(s.events.sunset)},
                           {QStringLiteral("civil_twilight_ends"), EventJson(s.events.civilEnd)},
                           {QStringLiteral("nautical_twilight_ends"), EventJson(s.events.nauticalEnd)}});
  }
  QJsonArray stars;
  for (const StarPlace& s : run.stars) {
    stars.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(s.name)},
                             {QStringLiteral("sha"), Degrees(s.sha)},
                             {QStringLiteral("dec"), Degrees(s.dec)}});
  }
  QJsonArray planets;
  for (const PlanetSummary& p : run.planets) {
    QJsonArray v, d;
    for (Tenths x : p.v) v.append(Minutes(x));
    for (Tenths x : p.d) d.append(Minutes(x));
    planets.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(p.name)},
                               {QStringLiteral("sha"), Degrees(p.sha)},
                               {QStringLiteral("meridian_passage"), EventJson(p.meridianPassage)},
                               {QStringLiteral("v"), v},
                               {QStringLiteral("d"), d}});
  }
  const Date& middle = run.days[static_cast<std::size_t>(run.middle)].date;
  return QJsonObject{
      {QStringLiteral("days"), days},
      {QStringLiteral("middle_day"), IsoDate(middle)},
      {QStringLiteral("sun_rising_setting"), sun},
      {QStringLiteral("following_day"),
       QJsonObject{{QStringLiteral("date"), IsoDate(run.followingDate)},
                   {QStringLiteral("moon_rising_setting"), MoonTableJson(run.followingMoon)}}},
      {QStringLiteral("stars"), stars},
      {QStringLiteral("planets"), planets},
  };
}

}  // namespace

QJsonDocument RenderJson(const std::vector<RunPage>& runs) {
  QJsonArray a;
  for (const RunPage& r : runs) a.append(RunJson(r));
  const QJsonObject units{
      {QStringLiteral("angles"), QStringLiteral("degrees, rounded to 0.1 minute of arc; north positive")},
      {QStringLiteral("v_d_hp_sd"), QStringLiteral("minutes of arc")},
      {QStringLiteral("times"), QStringLiteral("GMT (taken as UT), minutes after 0h of the day, on the Greenwich meridian")},
      {QStringLiteral("equation_of_time"), QStringLiteral("apparent minus mean solar time")},
  };
  QJsonObject document{{QStringLiteral("units"), units}, {QStringLiteral("runs"), a}};
  if (!runs.empty()) {
    document.insert(QStringLiteral("ephemeris"),
                    QString::fromLatin1(ephemeris::KindName(runs.front().ephemeris)));
  }
  return QJsonDocument(document);
}

}  // namespace pages
