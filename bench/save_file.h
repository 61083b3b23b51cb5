// A benchmark's output file written as the program writes its files: whole,
// beside its place and moved over it when complete (QSaveFile).
#ifndef VELMOOR_BENCH_SAVE_FILE_H
#define VELMOOR_BENCH_SAVE_FILE_H

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace bench {

// True when the whole of `bytes` reached the file `name`.
inline bool SaveFile(const QString& name, const QByteArray& bytes) {
  QSaveFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace bench

#endif  // VELMOOR_BENCH_SAVE_FILE_H
