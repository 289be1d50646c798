#include "examinee_folder.h"

#include "ui/platform.h"

namespace exam {

void PrepareExamineeFolder() {
    ui::Platform& fs = ui::platform();
    if (fs.folderExists(ExamineeFolder)) {
        fs.changeFolder(ExamineeFolder);
        return;
    }
    if (!fs.folderExists(ExamineeParentFolder)) {
        fs.changeFolder(DriveRoot);
        if (!fs.makeFolder(ExamineeParentFolder)) return;
    }
    fs.changeFolder(ExamineeParentFolder);
    // Every path is absolute: the folders entered on the way decide nothing. Only a folder that
    // was made is entered at the end.
    if (!fs.makeFolder(ExamineeFolder)) return;
    fs.changeFolder(ExamineeFolder);
}

void Form16::build(ui::Design& d) { d.window(QStringLiteral("Form16"), {0, 0, 1500, 900}, ui::Border::None); }

void Form16::Form_Load() { PrepareExamineeFolder(); }

} // namespace exam
