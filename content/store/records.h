#pragma once
// Reader of the content record format (content/FORMAT.md).

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace content {

struct Record {
    QString tag;
    QStringList args;
    std::optional<QString> text; // lines joined by CR LF; absent when no text line follows
    int line = 0;                // line number of the directive
};

struct ParseResult {
    std::vector<Record> records;
    QString error; // empty when the file is sound
    bool ok() const { return error.isEmpty(); }
};

// The largest content file read: far above any bank (the largest is well under 1 MiB).
inline constexpr qint64 MaxContentFileSize = 16 * 1024 * 1024;

// Parses the UTF-8 bytes of a content file. A line holding a control character (other than the
// line end itself) is damage, reported with its line number.
ParseResult parseRecords(const QByteArray& utf8);

// The folder that holds the content files: NCRE2C_CONTENT_DIR when set, else the folder
// installed beside the executable.
QString contentDir();
// Reads and parses content file `relative` (for example "choice/form6.txt"). A missing or
// unreadable file, anything but a regular file (a pipe, a device, a folder) and a file larger
// than MaxContentFileSize are errors of the result; nothing else is opened or read.
ParseResult loadRecords(const QString& relative);

// A file that holds one long text: a single @text without arguments, of `lineCount` lines. Gives
// the text, or "" and the reason in `problem` (cleared when sound); `what` names the text there.
QString singleTextFromRecords(const std::vector<Record>& records, int lineCount, const QString& what, QString* problem);
// Reads content file `relative` and checks it as above.
QString loadSingleText(const QString& relative, int lineCount, const QString& what, QString* problem);

// Problems met while loading content, one line each; the program shows them once.
QStringList& contentProblems();
void reportContentProblem(const QString& file, const QString& what);

} // namespace content
