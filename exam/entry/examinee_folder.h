#pragma once
// The mock exam's examinee folder "c:\wexam\24010001" (in the per-user folder that stands for
// drive C), made when it is missing and made the current folder, at every load of the exam main
// window and at each time-out of the countdown bar. Form16 is the hidden window whose load does
// it at the time-out.

#include "ui/design.h"

namespace exam {

inline const QString DriveRoot = QStringLiteral("c:\\");
inline const QString ExamineeParentFolder = QStringLiteral("c:\\wexam");
inline const QString ExamineeFolder = QStringLiteral("c:\\wexam\\24010001");

// Makes "c:\wexam" and "c:\wexam\24010001" when they are missing and enters the examinee folder.
// A folder that cannot be made (no drive, a file in its place, no permission) ends the run
// quietly; entering a folder that fails changes nothing. No message either way.
void PrepareExamineeFolder();

// Never shown; its load prepares the examinee folder.
class Form16 : public ui::Form {
public:
    Form16() : Form(QStringLiteral("Form16")) {}

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

} // namespace exam
