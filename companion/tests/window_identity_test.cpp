// The window and velmoor-almanac show the same texts: the inputs are typed
// into the window's fields and its star list as a user types them, the same
// inputs are given to `at --format json`, and every output box and grid
// cell of the window must read exactly as the member "texts" says, under
// the same locale.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include "app/main_form.h"
#include "app/tests/window_fixture.h"
#include "companion/dispatcher.h"

namespace {

// What is typed into the window, field by field (empty: left alone), and
// the stars checked in the list, oldest first.
struct Typed {
  QString year, month, day, gmt, latitude, longitude;
  QList<int> stars;
};

}  // namespace

Q_DECLARE_METATYPE(Typed)

class WindowIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void sameTexts_data();
  void sameTexts();
};

void WindowIdentityTest::sameTexts_data() {
  QTest::addColumn<Typed>("typed");
  QTest::addColumn<QStringList>("arguments");  // after "at"
  QTest::addColumn<bool>("comma");             // a German locale

  const QStringList example = {"--date", "2026-03-05", "--time", "07:04:09"};
  QTest::newRow("start-up example, nothing typed") << Typed{} << example << false;
  QTest::newRow("three stars")
      << Typed{{}, {}, {}, {}, {}, {}, {52, 38, 55}}
      << example + QStringList{"--star", "Sirius", "--star", "menek", "--star", "VEGA"}
      << false;
  // 03:00:00 on 5 March 2026 is JD 2461104.625 exactly: the half rounds up.
  QTest::newRow("Julian Day tie")
      << Typed{{}, {}, {}, "03:00:00", {}, {}, {35}}
      << QStringList{"--date", "2026-03-05", "--time", "03:00", "--star", "Kochab"}
      << false;
  // The GHA of Aries has just passed 360 degrees; the position typed in the
  // window's packed form and in its display form.
  QTest::newRow("GHA of Aries wraps, south and west")
      << Typed{{}, {}, {}, "13:06:49", "-41.105", QString::fromUtf8("174° 46.5' W"), {11, 1, 48}}
      << QStringList{"--date", "2026-03-05", "--time", "13:06:49", "--lat", "-41.105",
                     "--packed", "--lon", "174 46.5 W", "--star", "Alpheratz", "--star",
                     "Achernar", "--star", "Rigil"}
      << false;
  // The Moon's GHA is a second short of 360 degrees.
  QTest::newRow("Moon's GHA wraps")
      << Typed{{}, {}, {}, "01:17:50", QString::fromUtf8("12° 0.5' S"), "-0.3", {}}
      << QStringList{"--date", "2026-03-05", "--time", "01:17:50", "--lat", "S 12 0.5",
                     "--lon", "-0 30"}
      << false;
  QTest::newRow("last second of the almanac")
      << Typed{"2050", "12", "31", "23:59:59", QString::fromUtf8("89° 59.9' N"),
               QString::fromUtf8("180° 00.0' E"), {20, 56}}
      << QStringList{"--date", "2050-12-31", "--time", "23:59:59", "--lat", "89 59.9 N",
                     "--lon", "180 E", "--star", "Canopus", "--star", "zub"}
      << false;
  QTest::newRow("first day of the almanac")
      << Typed{"1900", "01", "01", "00:00:00", "0", "0", {0}}
      << QStringList{"--date", "1900-01-01", "--time", "00:00", "--lat", "0", "--lon", "0",
                     "--star", "Acamar"}
      << false;
  QTest::newRow("comma locale")
      << Typed{{}, {}, {}, "13:06:49", "53,305", {}, {52}}
      << QStringList{"--date", "2026-03-05", "--time", "13:06:49", "--lat", "53 30.5 N",
                     "--star", "Sirius"}
      << true;
}

void WindowIdentityTest::sameTexts() {
  QFETCH(Typed, typed);
  QFETCH(QStringList, arguments);
  QFETCH(bool, comma);

  const LocaleScope locale(comma ? QLocale(QLocale::German, QLocale::Germany)
                                 : QLocale::c());
  TMainForm form(ExampleClock());
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  const std::pair<QLineEdit*, QString> fields[] = {
      {form.YearInput, typed.year},     {form.MonthInput, typed.month},
      {form.DayInput, typed.day},       {form.GMTInput, typed.gmt},
      {form.Latitude, typed.latitude},  {form.Longitude, typed.longitude},
  };
  for (const auto& [edit, text] : fields) {
    if (text.isEmpty()) continue;
    CHECKED(Retype(edit, text));
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  for (int star : typed.stars) {
    form.StarList->setCurrentIndex(star);
    QTest::keyClick(form.StarList, Qt::Key_Space);
  }
  QCOMPARE(form.FSelCount, static_cast<int>(typed.stars.size()));

  // The program in-process, reading the locale as its entry does.
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  companion::TCommandContext context{outStream, errStream, [] { return qint64(0); },
                                     QLocale().decimalPoint().toStdString()};
  // The window's ephemeris: the program's default is the precise one.
  const int status = companion::RunProgram(
      QStringList{"at"} + arguments + QStringList{"--format", "json", "--ephemeris", "window"},
      context);
  QVERIFY2(status == 0, qPrintable(err));
  const QJsonObject texts =
      QJsonDocument::fromJson(out.toUtf8()).object().value("texts").toObject();

  // Every box and every cell of both grids, nothing else.
  QCOMPARE(texts.size(), 11 + 3 * 6 + 3 * 4);
  static const QRegularExpression cellName(R"(^(\w+)\[(\d),(\d)\]$)");
  for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
    QString shown;
    const QRegularExpressionMatch cell = cellName.match(it.key());
    if (cell.hasMatch()) {
      const auto* grid = form.findChild<QTableWidget*>(cell.captured(1));
      QVERIFY2(grid != nullptr, qPrintable(it.key()));
      shown = Cell(grid, cell.captured(2).toInt(), cell.captured(3).toInt());
    } else {
      const auto* box = form.findChild<QLineEdit*>(it.key());
      QVERIFY2(box != nullptr, qPrintable(it.key()));
      shown = box->text();
    }
    QVERIFY2(shown == it.value().toString(),
             qPrintable(it.key() + ": window '" + shown + "', program '" +
                        it.value().toString() + "'"));
  }
  if (comma) QVERIFY(texts.value("JulDay").toString().contains(','));
}

QTEST_MAIN(WindowIdentityTest)
#include "window_identity_test.moc"
