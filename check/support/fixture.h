#pragma once
// Chapter-test content for tests while the question and review banks are written elsewhere.
//
// The test bank (tests/chapter_test.txt) and the review bank (tests/review.txt) hold the 223
// questions of the chapter tests. Where a content folder lacks them, a generated stand-in of the
// same shape takes their place in tests: every chapter with its N numbered questions, the text
// figure of 指针 6..8, the irregular review records, and answer lines that agree with the
// scoring tables. Its texts say plainly that they are test texts. Once the real files are in
// the content folder, they are used and nothing is generated.

#include <QString>

namespace check {

// Writes the fixture files that content folder `folder` lacks; their answer lines are the keys
// of the folder's scoring tables. Returns the relative names written.
QStringList completeChapterTestContent(const QString& folder);
// Copies content folder `source` into `target` and completes the copy.
bool copyCompleteContent(const QString& source, const QString& target);

// Points the program at a copy of its content folder (NCRE2C_CONTENT_DIR, else the installed
// one) completed with the fixture files, once per process, before any bank is read; returns
// the copy's folder.
QString useCompleteContent();

} // namespace check
