#pragma once
// Pictures of the exam's clock and end, drawn at run time: the countdown bar, the hand-in sheet
// and the sheet's heading strips. Sizes are the design sizes of their image controls in pixels;
// the drawn fields and buttons lie under the labels and hot spots of the windows.

#include <QPixmap>

namespace exam {

// The countdown bar: the subject's title, a person icon, the name and ticket fields, four white
// icons (double chevron, monitor, check list, question mark), the time field and the red 交卷
// button at the right end.
QPixmap barPicture();
// The bar's own blue, for the edges of the window that the picture leaves.
inline constexpr unsigned BarEdgeColor = 0x00924219; // &H00BBGGRR

// The hand-in sheet behind its cells: the header with 总题量, 已作答, 未作答 and 标记, the legend,
// and the heading of the choice questions.
QPixmap sheetPicture();

// The heading strips of the sheet's operation questions.
enum class SheetHeading { FillIn, Modify, Design };
QPixmap sheetHeading(SheetHeading which);

} // namespace exam
