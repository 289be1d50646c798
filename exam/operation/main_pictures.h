#pragma once
// The four page pictures of the exam main window, drawn at run time in the manner of a
// paperless exam client (our own art): the tab bar with the page's own tab highlighted; on the
// 选择题 page the 开始作答 button and the rules of the choice part; on each operation page the
// tool row (上一题, 下一题, 工具箱, 考生文件夹, 查看原始素材, 退出系统), the task area and the bottom
// row with the question numbers 41, 42, 43 and the step buttons.
//
// Every button is drawn at the place below, which is also the design place of the hot spot that
// takes its clicks; a greyed button, 工具箱 and the numbers have no hot spot.

#include "ui/design.h"

#include <QColor>
#include <QPixmap>
#include <array>

namespace exam::pictures {

// The pages, in the order of their frames Frame1..Frame4 and of the tabs.
enum class ExamPage { Choice = 1, FillIn = 2, Modify = 3, Design = 4 };

// The client area of the window, in twips; the pages lie at its top left and reach beyond it.
inline constexpr int WindowClientWidth = 14445, WindowClientHeight = 8235;

// Places in twips of the page (the frame that holds it), 15 twips to a pixel.
inline constexpr ui::Twips ChoicePagePicture{0, 120, 14415, 8205};    // 961 × 547 px
inline constexpr ui::Twips OperationPagePicture{0, 120, 14400, 8160}; // 960 × 544 px

// The four tabs of a page, in page order. A page's own tab is drawn a little wider.
std::array<ui::Twips, 4> tabPlaces(ExamPage page);

inline constexpr ui::Twips StartAnswering{6360, 2520, 1575, 615}; // 开始作答, 选择题 page

// The tool row of the operation pages.
inline constexpr ui::Twips ToolPrevious{120, 960, 1335, 375};
inline constexpr ui::Twips ToolNext{1560, 960, 1335, 375};
inline constexpr ui::Twips ToolBox{3000, 960, 1335, 375};          // 工具箱: drawn, no hot spot
inline constexpr ui::Twips MaterialButton{4560, 960, 1695, 375};   // 考生文件夹
inline constexpr ui::Twips OriginalButton{6360, 960, 2055, 375};   // 查看原始素材
inline constexpr ui::Twips LeaveButton{12600, 960, 1575, 375};     // 退出系统
// The task text box.
inline constexpr ui::Twips TaskText{0, 1440, 14415, 6135};
// The bottom row: the question numbers at the left, then the analysis button and the share link
// (controls of the window, not drawn), the step buttons at the right.
inline constexpr ui::Twips BottomPrevious{11400, 7680, 1335, 375};
inline constexpr ui::Twips BottomNext{12840, 7680, 1335, 375};
// The middle of the drawn number of question n (41..43), in pixels of the page.
QPoint questionNumberCentre(int n);
// The analysis button and the share label; the 程序设计题 page has them a little to the right.
ui::Twips analysisButtonPlace(ExamPage page);
ui::Twips shareLabelPlace(ExamPage page);

// The face of the drawn buttons, of the 退出系统 button and of the highlighted tab.
QColor toolButtonFace();
QColor leaveFace();
QColor activeTabFace();
// The colour of the page around and above its picture.
QColor pageBackground();

// The picture of a page, drawn for its place in the page.
QPixmap pagePicture(ExamPage page);

} // namespace exam::pictures
