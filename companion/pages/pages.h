// The daily pages of the almanac: build the runs of days and print them as
// fixed-width text or as JSON (Qt Core only).
//
//   std::string why = pages::RangeError(from, days);   // "" when printable
//   std::vector<pages::RunPage> runs = pages::BuildPages(source, from, days);
//   pages::AlmanacTables tables = pages::BuildTables(source, selection, y0, y1);
//   std::vector<pages::TextPage> all =
//       pages::LayoutAlmanac(runs, tables, source.kind(), decimalSeparator);
//   QString text = pages::RenderText(all);
//   QByteArray json = pages::RenderJson(runs, tables).toJson();
//
// The PDF is drawn by the drawing module of the program
// (companion/drawing/drawing.h) from the same pages of text.
#ifndef VELMOOR_COMPANION_PAGES_PAGES_H
#define VELMOOR_COMPANION_PAGES_PAGES_H

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <vector>

#include "companion/pages/page_model.h"
#include "companion/pages/tables.h"
#include "companion/pages/text_pages.h"

namespace pages {

// Every run as two facing pages of fixed-width text (lines of at most 132
// characters, UTF-8 when written out), pages separated by a form feed;
// decimal points written as `decimalSeparator`.
QString RenderText(const std::vector<RunPage>& runs,
                   const QString& decimalSeparator = QStringLiteral("."));

// Pages of fixed-width text as they are printed: each page's title, a blank
// line, its lines, and its notes after a blank line; pages separated by a
// form feed.
QString RenderText(const std::vector<TextPage>& pages);

// Every value of every run, for programs.  Angles are degrees, as printed
// (rounded to 0.1'): multiply by 600 and round to get the tenths of a minute
// back; v, d, HP and S.D. are minutes of arc; times are minutes after 0h GMT
// of the day with their "hh:mm" text, or a state.
// With `tables`, the selected tables too, under "tables": increments and
// corrections in minutes of arc as printed, the altitude corrections, the
// Polaris tables of each year.  "ephemeris" names the ephemeris that placed
// the bodies ("precise" or "window").
QJsonDocument RenderJson(const std::vector<RunPage>& runs,
                         const AlmanacTables& tables = AlmanacTables());

}  // namespace pages

#endif  // VELMOOR_COMPANION_PAGES_PAGES_H
