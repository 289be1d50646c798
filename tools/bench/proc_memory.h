#pragma once
// Resident memory of this process by kind, from /proc/self/status, in MiB: "RssAnon" (heap and
// other private memory), "RssFile" (mapped files: libraries, fonts), "RssShmem". Shared by the
// benchmark and the bare reference program, which links nothing of ours.

#include <QByteArray>
#include <QFile>

namespace bench {

inline double rssMiB(const char* kind) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(kind) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace bench
