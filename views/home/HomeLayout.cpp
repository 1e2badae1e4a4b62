// The home view's layout: three columns and a banner row that follow the
// size of the window, computed in twips in one fixed order.

#include "HomeView.h"

#include "Twips.h"
#include "ViewLayout.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

namespace dl::home {
namespace {

// These four read a widget's present geometry in twips. Positions are stored in whole pixels, so a
// value written by place() comes back rounded, and later steps build on the rounded place and stay
// aligned with what is on screen.
double L(const QWidget* w) { return PixelsToTwips(w->x()); }
double T(const QWidget* w) { return PixelsToTwips(w->y()); }
double W(const QWidget* w) { return PixelsToTwips(w->width()); }
double H(const QWidget* w) { return PixelsToTwips(w->height()); }

// Places a control; a step that would give a negative size is refused and
// leaves the control where it was.
void place(QWidget* w, double left, double top, double width, double height)
{
    // A refusal drops all four values, not just the negative one, and the steps that follow then
    // read the control's old geometry.
    if (width < 0 || height < 0)
        return;
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Keeps the control's height, as moveTo() keeps both width and height, so label and button heights
// set elsewhere survive a resize.
void setLeftTopWidth(QWidget* w, double left, double top, double width)
{
    place(w, left, top, width, H(w));
}

void moveTo(QWidget* w, double left, double top)
{
    place(w, left, top, W(w), H(w));
}

// The first column of a list takes what its other columns leave beside the
// scroll bar. A fixed reserve for the bar and the border would be wrong for
// any style whose bar is wider, and the last column would lie under it.
void firstColumn(QTreeWidget* list)
{
    ui::FitFirstColumn(list);
}

// The column titles over a day list stand over its columns: the first over
// the title column, the second over the date, the third over the icon
// columns and the scroll bar beside them.
void alignTitles(const QTreeWidget* list, QLabel* title, QLabel* title2, QLabel* title3)
{
    // Works in pixels, unlike the steps in Form_Resize(), and needs the list placed and its first
    // column fitted beforehand. With the list at x 10, a frame of 1, columns 0 and 2 of 300 and 70
    // and a width of 420, dateLeft is 311 and iconsLeft 381, so the titles are 301, 70 and 49 wide
    // and end at the list's right edge, 430.
    const int dateLeft = list->x() + list->frameWidth() + list->columnWidth(0);
    const int iconsLeft = dateLeft + list->columnWidth(2);
    title->setGeometry(list->x(), title->y(), dateLeft - list->x(), title->height());
    title2->setGeometry(dateLeft, title2->y(), iconsLeft - dateLeft, title2->height());
    title3->setGeometry(iconsLeft, title3->y(), list->x() + list->width() - iconsLeft, title3->height());
}

// The result is in twips, 15 outside the list on each side. A list at 120, 3000 sized 4500 by 1500
// gives 105, 2985 and 4530 by 1530. It has to be taken after the list is placed.
QRect frameAround(const QWidget* list)
{
    return {static_cast<int>(L(list) - 15), static_cast<int>(T(list) - 15), static_cast<int>(W(list) + 30),
            static_cast<int>(H(list) + 30)};
}

} // namespace

// Each step reads geometry that earlier steps have just set, so the order matters: a step moved
// ahead of its source would use positions from the previous layout. Widths flow from vbtnIB down
// the first column, from lblTNA down the second and from frmCal down the third, and the banner
// comes last because it depends on frmCal.
void HomeView::Form_Resize()
{
    const double SW = PixelsToTwips(width());
    const double SH = PixelsToTwips(height());
    // Keeps the half-finished positions from being painted. It has to be matched by the call at
    // the end, so a return added in between would leave the view without repaints.
    setUpdatesEnabled(false);

    place(vbtnIB, L(vbtnIB), T(vbtnIB), 0.29 * SW, H(vbtnIB));                                      // 1
    place(vbtnSM, L(vbtnSM), T(vbtnSM), W(vbtnIB), H(vbtnSM));                                      // 2
    setLeftTopWidth(lblReview, L(vbtnSM), T(vbtnSM) + H(vbtnSM) + 75, W(vbtnSM));                   // 3
    // The first title gives up 1200 twips and the second takes them, so together they are as wide
    // as lblReview above them.
    setLeftTopWidth(lblReviewTitle, L(lblReview), T(lblReview) + H(lblReview), W(lblReview) - 1200); // 4
    setLeftTopWidth(lblReviewTitle2, L(lblReviewTitle) + W(lblReviewTitle), T(lblReviewTitle), 1200); // 5
    place(lvReview, L(lblReviewTitle), T(lblReviewTitle) + H(lblReviewTitle) + 15, W(lblReview), 0.1 * SH); // 6
    shapes[QStringLiteral("shpReview")] = frameAround(lvReview);                                     // 7
    firstColumn(lvReview);                                                                           // 8
    setLeftTopWidth(lblPrj, L(vbtnSM), T(lvReview) + H(lvReview) + 75, W(vbtnSM));                   // 9
    // Both buttons are placed from the right edge of lblPrj. The first starts 850 before it and
    // the second 410 further on, which leaves 440 for the second one.
    moveTo(vbtnP[0], L(lblPrj) + W(lblPrj) - 850, T(lblPrj) + 30);                                   // 10
    moveTo(vbtnP[1], L(vbtnP[0]) + 410, T(vbtnP[0]));                                                // 11
    setLeftTopWidth(lblPrjTitle, L(vbtnSM), T(lblPrj) + H(lblPrj), W(vbtnIB) - 1000);               // 12
    setLeftTopWidth(lblPrjTitle2, L(lblPrjTitle) + W(lblPrjTitle), T(lblPrjTitle), 1000);           // 13
    place(lvPrj, 120, T(lblPrjTitle) + H(lblPrjTitle) + 15, W(vbtnIB),
          SH - T(lblPrjTitle) + H(lblPrjTitle) - 500);                                               // 14
    shapes[QStringLiteral("shpPrj")] = frameAround(lvPrj);                                           // 15
    firstColumn(lvPrj);                                                                              // 16

    // The second column starts 120 twips after the first and takes 37 percent of the width,
    // against 29 percent for the first. The third column gets what remains.
    setLeftTopWidth(lblTNA, L(vbtnIB) + W(vbtnIB) + 120, T(vbtnIB), 0.37 * SW);                     // 17
    // The 1400 twips given up here are split into 1000 and 400 by the next two steps. These widths
    // are provisional: alignTitles() replaces them once the columns are known, but keeps the tops
    // and heights set here.
    setLeftTopWidth(lblTNATitle, L(lblTNA), T(lblTNA) + H(lblTNA), W(lblTNA) - 1400);               // 18
    setLeftTopWidth(lblTNATitle2, L(lblTNATitle) + W(lblTNATitle), T(lblTNATitle), 1000);           // 19
    setLeftTopWidth(lblTNATitle3, L(lblTNATitle2) + W(lblTNATitle2), T(lblTNATitle), 400);          // 20
    place(lvTNA, L(lblTNATitle), T(lblTNATitle) + H(lblTNATitle) + 15, W(lblTNA), 0.2 * SH);       // 21
    shapes[QStringLiteral("shpTNA")] = frameAround(lvTNA);                                           // 22
    // The first column has to be fitted before alignTitles(), which takes the date title's left
    // edge from its width.
    firstColumn(lvTNA);
    alignTitles(lvTNA, lblTNATitle, lblTNATitle2, lblTNATitle3);                                     // 23
    setLeftTopWidth(lblNA, L(lblTNA), T(lvTNA) + H(lvTNA) + 75, W(lblTNA));                          // 24
    moveTo(vbtnA[0], L(lblNA) + W(lblNA) - 850, T(lblNA) + 30);                                      // 25
    moveTo(vbtnA[1], L(vbtnA[0]) + 410, T(vbtnA[0]));                                                // 26
    setLeftTopWidth(lblNATitle, L(lblNA), T(lblNA) + H(lblNA), W(lblNA) - 1400);                    // 27
    setLeftTopWidth(lblNATitle2, L(lblNATitle) + W(lblNATitle), T(lblNATitle), 1000);               // 28
    setLeftTopWidth(lblNATitle3, L(lblNATitle2) + W(lblNATitle2), T(lblNATitle), 400);              // 29
    place(lvNA, L(lblNATitle), T(lblNATitle) + H(lblNATitle) + 15, W(lblNA),
          SH - T(lblNATitle) + H(lblNATitle) - 500);                                                 // 30
    shapes[QStringLiteral("shpNA")] = frameAround(lvNA);                                             // 31
    firstColumn(lvNA);
    alignTitles(lvNA, lblNATitle, lblNATitle2, lblNATitle3);                                         // 32

    // The calendar's height is 35 percent of the view but stays within 2500 and 3500 twips: a view
    // height of 6000 gives 2100 and is raised to 2500, 9000 gives 3150, and 12000 gives 4200 and
    // is cut to 3500.
    const double hc = std::clamp(0.35 * SH, 2500.0, 3500.0);
    // The frame starts 120 twips after the second column and is 200 narrower than the space left,
    // so 80 remain free at the right edge of the view.
    place(frmCal, L(lblTNA) + W(lblTNA) + 120, 0, SW - L(lblTNA) - W(lblTNA) - 200, hc);           // 33
    moveTo(pbxDate, W(frmCal) / 2 - 3615.0 / 2, T(pbxDate));                                         // 34
    // Leaves 100 twips at either side of the calendar and 80 below it. Because the frame is at
    // least 2500 high, the height here cannot turn negative.
    place(VelCalendar1.w, 100, 720, W(frmCal) - 200, H(frmCal) - 800);                               // 35
    setLeftTopWidth(lblWF, L(frmCal), T(frmCal) + H(frmCal) + 75, W(frmCal));                        // 36
    setLeftTopWidth(lblWFTitle, L(lblWF), T(lblWF) + H(lblWF), W(lblWF) - 1400);                    // 37
    setLeftTopWidth(lblWFTitle2, L(lblWFTitle) + W(lblWFTitle), T(lblWFTitle), 1000);               // 38
    setLeftTopWidth(lblWFTitle3, L(lblWFTitle2) + W(lblWFTitle2), T(lblWFTitle), 400);              // 39
    place(lvWF, L(lblWFTitle), T(lblWFTitle) + H(lblWFTitle) + 15, W(lblWF), 0.2 * SH);            // 40
    shapes[QStringLiteral("shpWF")] = frameAround(lvWF);                                             // 41
    firstColumn(lvWF);
    alignTitles(lvWF, lblWFTitle, lblWFTitle2, lblWFTitle3);                                         // 42
    // The label leaves 380 twips for vbtnGo, which starts 5 after it. With lvWF 4000 wide the
    // label gets 3620, the button starts 3625 along, and the list below gets 3620 + 375 = 3995.
    setLeftTopWidth(vlblPrj, L(lvWF), T(lvWF) + H(lvWF) + 75, W(lvWF) - 380);                        // 43
    moveTo(vbtnGo, L(vlblPrj) + W(vlblPrj) + 5, T(vlblPrj));                                         // 44
    place(lvActByPrj, L(vlblPrj), T(vlblPrj) + H(vlblPrj) + 15, W(vlblPrj) + 375,
          SH - T(vlblPrj) + H(vlblPrj) - 700);                                                       // 45
    shapes[QStringLiteral("shpDJ")] = frameAround(lvActByPrj);                                       // 46
    firstColumn(lvActByPrj);                                                                         // 47
    // Uses the width of frmCal, so it has to follow step 33. cmbAt is then set 50 twips inside the
    // banner's right edge, and Label5 is placed from cmbAt, which fixes the order of these three
    // steps.
    place(picBanner, L(picBanner), T(picBanner), SW - W(frmCal) - 200, H(picBanner));                // 48
    moveTo(cmbAt, L(picBanner) + W(picBanner) - W(cmbAt) - 50, T(cmbAt));                            // 49
    moveTo(Label5, L(cmbAt) - 255, T(Label5));                                                       // 50

    setUpdatesEnabled(true);
    update();
}

} // namespace dl::home
