// The daily pages of the almanac: build the runs of days and print them as
// fixed-width text or as JSON (Qt Core only).
//
//   std::string why = pages::RangeError(from, days);   // "" when printable
//   std::vector<pages::RunPage> runs = pages::BuildPages(source, from, days);
//   QString text = pages::RenderText(runs, decimalSeparator);
//   QByteArray json = pages::RenderJson(runs).toJson();
//
// The PDF is drawn by the drawing module of the program
// (companion/drawing/drawing.h) from the same pages, pages::LayoutRuns.
#ifndef VELMOOR_COMPANION_PAGES_PAGES_H
#define VELMOOR_COMPANION_PAGES_PAGES_H

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <vector>

#include "companion/pages/page_model.h"

namespace pages {

// Every run as two facing pages of fixed-width text (lines of at most 132
// characters, UTF-8 when written out), pages separated by a form feed;
// decimal points written as `decimalSeparator`.
QString RenderText(const std::vector<RunPage>& runs,
                   const QString& decimalSeparator = QStringLiteral("."));

// Every value of every run, for programs.  Angles are degrees, as printed
// (rounded to 0.1'): multiply by 600 and round to get the tenths of a minute
// back; v, d, HP and S.D. are minutes of arc; times are minutes after 0h GMT
// of the day with their "hh:mm" text, or a state; "ephemeris" names the
// ephemeris that placed the bodies ("precise" or "window").
QJsonDocument RenderJson(const std::vector<RunPage>& runs);

}  // namespace pages

#endif  // VELMOOR_COMPANION_PAGES_PAGES_H
