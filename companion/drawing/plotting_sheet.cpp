// The plotting sheet drawn: graticule and scale, the lines of position
// with their intercepts and labels, the assumed position, the fix, the
// error ellipse, the cocked hat and, for a running fix, the course line and
// the advanced lines.  Black on white, told apart by line style, so that it
// reads when printed in black and white.
#include "companion/drawing/plotting_sheet.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr double kPi = 3.141592653589793;


constexpr int kGraticuleGrey = 150;
constexpr int kCockedHatGrey = 205;
constexpr int kWhite = 255;

// A point at (along, across) in the frame of a text turned by `angle`
// (radians, counter-clockwise on the page) about `origin`: `along` in the
// text's direction, `across` toward the foot of its letters.
QPointF Turned(const QPointF& origin, double angle, double along, double across) {
  const double c = std::cos(angle), s = std::sin(angle);
  return origin + QPointF(c * along + s * across, -s * along + c * across);
}
// A label with its baseline starting at `at`, on a white ground a little
// larger than its letters, so that no line drawn before runs through it.
void LabelOnWhite(TPicture& picture, const QPointF& at, const QString& text, const TFont& font) {
  if (text.isEmpty()) return;
  const double pad = 3;
  const double ascent = TextAscent(font), descent = TextDescent(font);
  picture.Rectangle(QRectF(at.x() - pad, at.y() - ascent - pad, TextWidth(text, font) + 2 * pad,
                           ascent + descent + 2 * pad),
                    TStroke(), kWhite);
  picture.Text(at, text, font);
}

}  // namespace

TPicture PlottingSheetPicture(const TPlottingSheet& m) {
  TPicture p = PlotPage();
  if (!m.title.isEmpty()) p.SetTitle(m.title.front());
  const navigation::PlottingSheet& s = m.sheet;
  const double margin = 95;
  const double side = kPlotWidth - 2 * margin;
  const double top = 150;
  const QRectF square(margin, top, side, side);
  const QPointF centre = square.center();
  const double scale = side / 2 / s.halfSize;  // units per mile
  const auto at = [&](const navigation::SheetPoint& q) {
    return QPointF(centre.x() + q.x * scale, centre.y() - q.y * scale);
  };

  TitleLines(p, m.title);

  p.Save();
  p.Clip(square);
  // Graticule.
  for (const navigation::GridLine& g : s.parallels) {
    p.Line(at(g.segment.a), at(g.segment.b), Stroke(1.6, TDash::kSolid, kGraticuleGrey));
  }
  for (const navigation::GridLine& g : s.meridians) {
    p.Line(at(g.segment.a), at(g.segment.b), Stroke(1.6, TDash::kSolid, kGraticuleGrey));
  }
  // Cocked hat, shaded.
  if (s.cockedHat.size() == 3) {
    std::vector<QPointF> hat;
    for (const navigation::SheetPoint& c : s.cockedHat) hat.push_back(at(c));
    p.Polygon(hat, TStroke(), kCockedHatGrey);
  }
  // Error ellipse.
  if (!s.ellipse.empty()) {
    std::vector<QPointF> outline;
    for (const navigation::SheetPoint& e : s.ellipse) outline.push_back(at(e));
    p.Polyline(outline, Stroke(2.5, TDash::kDash));
  }
  // Lines of position: the intercept from the assumed position (dash-dot,
  // toward the body), the line itself; a line of a running fix is drawn
  // dotted where it was taken and solid where it is advanced to.
  for (const navigation::SheetLine& l : s.lines) {
    p.Line(at(s.assumedPosition), at(l.interceptEnd), Stroke(1.8, TDash::kDashDot));
    p.Line(at(l.line.a), at(l.line.b),
           l.advanced ? Stroke(2, TDash::kDot) : Stroke(3.2));
    if (l.advanced) p.Line(at(l.advancedLine.a), at(l.advancedLine.b), Stroke(3.2));
    // A small ring at the intercept's end.
    p.Circle(at(l.interceptEnd), 5, Stroke(2), kNoFill);
  }
  // Course line of a running fix, with an arrowhead.
  if (s.hasCourse) {
    const QPointF a = at(s.courseLine.a), b = at(s.courseLine.b);
    p.Line(a, b, Stroke(2.6, TDash::kDash));
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    p.Polygon({b, b - QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4)) * 22,
               b - QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4)) * 22},
              Stroke(1), 0);
    if (!m.courseLabel.isEmpty()) {
      // Beside the arrow's end, on the side of the sheet's centre.
      const TFont font{20, false};
      const double width = TextWidth(m.courseLabel, font);
      const double dx = b.x() > centre.x() ? -width - 12 : 12;
      LabelOnWhite(p, b + QPointF(dx, -12), m.courseLabel, font);
    }
  }
  // Labels of the lines, along them, on a white ground.
  const TFont labelFont{21, true};
  const double labelHeight = TextAscent(labelFont) + TextDescent(labelFont);
  for (const navigation::SheetLine& l : s.lines) {
    const QString label = QString::fromStdString(l.label);
    const QPointF origin = at(l.labelAt);
    const double angle = l.labelAngle;
    const double length = TextWidth(label, labelFont) + 8;
    const double above = -labelHeight - 4, below = -2;
    p.Polygon({Turned(origin, angle, 0, above), Turned(origin, angle, length, above),
               Turned(origin, angle, length, below), Turned(origin, angle, 0, below)},
              TStroke(), kWhite);
    const double baseline = (above + below) / 2 + CentredBaseline(labelFont);
    p.Text(Turned(origin, angle, 4, baseline), label, labelFont, TAlign::kLeft,
           angle * 180 / kPi);
  }
  // The assumed position: a square; the fix: a circle round a dot.
  const QPointF ap = at(s.assumedPosition);
  p.Rectangle(QRectF(ap - QPointF(9, 9), QSizeF(18, 18)), Stroke(2.6), kWhite);
  LabelOnWhite(p, ap + QPointF(14, 26), m.assumedPositionLabel, {21, true});
  const QPointF fix = at(s.fix);
  p.Circle(fix, 14, Stroke(3.5), kNoFill);
  p.Circle(fix, 4, Stroke(3.5), 0);
  LabelOnWhite(p, fix + QPointF(18, -18), m.fixLabel, {21, true});
  p.Restore();

  // Frame, graticule labels and the scale of miles.
  p.Rectangle(square, Stroke(3), kNoFill);
  const TFont marginFont{19, false};
  for (int i = 0; i < static_cast<int>(s.parallels.size()) && i < m.parallelLabels.size(); ++i) {
    const QPointF a = at(s.parallels[i].segment.a);
    p.Text(QPointF(margin - 8, a.y() + CentredBaseline(marginFont)), m.parallelLabels[i],
           marginFont, TAlign::kRight);
  }
  for (int i = 0; i < static_cast<int>(s.meridians.size()) && i < m.meridianLabels.size(); ++i) {
    const QPointF a = at(s.meridians[i].segment.a);
    p.Text(QPointF(a.x(), square.bottom() + 6 + TextAscent(marginFont)), m.meridianLabels[i],
           marginFont, TAlign::kCentre);
  }
  // Scale: one graticule step of latitude, in miles, ticked every mile (or
  // every fifth of the step).
  const double miles = s.gridMinutes;
  const double tick = miles <= 5 ? 1 : miles / 5;
  const QPointF start(square.left(), square.bottom() + 75);
  p.Line(start, start + QPointF(miles * scale, 0), Stroke(2.5));
  for (double d = 0; d <= miles + 1e-9; d += tick) {
    p.Line(start + QPointF(d * scale, 0), start + QPointF(d * scale, -12), Stroke(2.5));
  }
  p.Text(start + QPointF(miles * scale + 14, 6),
         QStringLiteral("%1 nautical miles = %1' of latitude").arg(miles), marginFont);
  // Legend.
  const TFont legendFont{17, false};
  const QPointF legend(square.left(), square.bottom() + 115);
  p.Text(legend,
         QStringLiteral("Square: assumed position.  Dash-dot: intercept toward the body.  "
                        "Solid: line of position."),
         legendFont);
  p.Text(legend + QPointF(0, 26),
         QStringLiteral("Circled dot: fix.  Dashed oval: error ellipse (one standard error).  "
                        "Shaded: cocked hat."),
         legendFont);
  if (s.hasCourse) {
    p.Text(legend + QPointF(0, 52),
           QStringLiteral("Running fix: dotted, a line where it was taken; solid, advanced "
                          "along the dashed course line."),
           legendFont);
  }
  return p;
}

}  // namespace drawing
