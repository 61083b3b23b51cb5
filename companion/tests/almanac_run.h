// velmoor-almanac run as a process by the tests that check it from outside:
// in the C locale, with `input` on its standard input, waited for up to two
// minutes.  VELMOOR_ALMANAC_PROGRAM names the built program.
#ifndef VELMOOR_COMPANION_TESTS_ALMANAC_RUN_H
#define VELMOOR_COMPANION_TESTS_ALMANAC_RUN_H

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifndef VELMOOR_ALMANAC_PROGRAM
#error "VELMOOR_ALMANAC_PROGRAM must name the built program"
#endif

namespace almanac_test {

struct TRun {
  int status = -1;  // -1: did not finish normally
  QString out;
  QString err;
};

inline TRun Run(const QStringList& arguments, const QByteArray& input = QByteArray()) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(VELMOOR_ALMANAC_PROGRAM), arguments);
  process.write(input);
  process.closeWriteChannel();
  TRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace almanac_test

#endif  // VELMOOR_COMPANION_TESTS_ALMANAC_RUN_H
