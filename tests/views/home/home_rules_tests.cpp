// The home view's arrangement in its three columns and the banner row,
// worked through in twips from the window's inner size; and the context
// filter over its lists.

#include "HomeData.h"
#include "HomeView.h"

#include "ListRows.h"
#include "Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace dl::home;

namespace {

class HomeLayout : public HomeFixture {
protected:
    static double L(const QWidget* w) { return dl::PixelsToTwips(w->x()); }
    static double T(const QWidget* w) { return dl::PixelsToTwips(w->y()); }
    static double W(const QWidget* w) { return dl::PixelsToTwips(w->width()); }
    static double H(const QWidget* w) { return dl::PixelsToTwips(w->height()); }
    // Each step reads back what earlier steps set, in whole pixels: a chain
    // of steps may lose a pixel or two on the way.
    static constexpr double kSlack = 45;
};

struct Box {
    const char* name;
    QWidget* control;
    double left, top, width, height;  // < 0: not checked
};

} // namespace

// With column widths A = 0.29 SW, B = 0.37 SW, C = 0.34 SW - 440 and the
// calendar frame's height Hc (0.35 SH between 2500 and 3500), every list,
// its title, the move buttons, the calendar frame, the project panel and the
// banner's filter stand where the arrangement puts them, at the first size
// of the window and at a larger one.
TEST_F(HomeLayout, ColumnsAndBannerFollowTheWindowSize)
{
    auto v = std::make_unique<HomeView>();
    v->show();
    QApplication::processEvents();
    for (const auto& [sw, sh] : {std::pair{14400.0, 6720.0}, std::pair{15000.0, 9000.0}, std::pair{18000.0, 10500.0}}) {
        SCOPED_TRACE(testing::Message() << sw << " x " << sh);
        v->resize(dl::TwipsToPixels(sw), dl::TwipsToPixels(sh));
        QApplication::processEvents();
        const double A = 0.29 * sw, B = 0.37 * sw, C = 0.34 * sw - 440;
        const double hc = std::clamp(0.35 * sh, 2500.0, 3500.0);
        const double mid = 240 + A, right = 360 + A + B;
        const Box boxes[] = {
            // The left column.
            {"vbtnIB", v->vbtnIB, 120, 600, A, 420},
            {"vbtnSM", v->vbtnSM, 120, 1080, A, 420},
            {"lblReview", v->lblReview, 120, 1575, A, -1},
            {"lvReview", v->lvReview, 120, 2025, A, 0.1 * sh},
            {"lblPrj", v->lblPrj, 120, 2100 + 0.1 * sh, A, -1},
            {"vbtnP(0)", v->vbtnP[0], 120 + A - 850, 2130 + 0.1 * sh, -1, -1},
            {"vbtnP(1)", v->vbtnP[1], 120 + A - 440, 2130 + 0.1 * sh, -1, -1},
            {"lvPrj", v->lvPrj, 120, 2550 + 0.1 * sh, A, sh - 95 - (2550 + 0.1 * sh)},
            // The middle column.
            {"lblTNA", v->lblTNA, mid, 600, B, -1},
            {"lvTNA", v->lvTNA, mid, 1050, B, 0.2 * sh},
            {"lblNA", v->lblNA, mid, 1125 + 0.2 * sh, B, -1},
            {"vbtnA(0)", v->vbtnA[0], mid + B - 850, 1155 + 0.2 * sh, -1, -1},
            {"vbtnA(1)", v->vbtnA[1], mid + B - 440, 1155 + 0.2 * sh, -1, -1},
            {"lvNA", v->lvNA, mid, 1575 + 0.2 * sh, B, sh - 95 - (1575 + 0.2 * sh)},
            // The right column.
            {"frmCal", v->frmCal, right, 0, C, hc},
            // The month calendar snaps its own size to whole rows and columns.
            {"VelCalendar1", v->VelCalendar1.w, 100, 720, -1, -1},
            {"pbxDate", v->pbxDate, C / 2 - 1807.5, 240, -1, -1},
            {"lblWF", v->lblWF, right, hc + 75, C, -1},
            {"lvWF", v->lvWF, right, hc + 525, C, 0.2 * sh},
            {"vlblPrj", v->vlblPrj, right, hc + 600 + 0.2 * sh, C - 380, 300},
            {"vbtnGo", v->vbtnGo, right + C - 375, hc + 600 + 0.2 * sh, -1, -1},
            {"lvActByPrj", v->lvActByPrj, right, hc + 915 + 0.2 * sh, C - 5, sh - 85 - (hc + 915 + 0.2 * sh)},
            // The banner row.
            {"picBanner", v->picBanner, 0, 0, 0.66 * sw + 240, 495},
        };
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name);
            EXPECT_NEAR(L(b.control), b.left, kSlack);
            EXPECT_NEAR(T(b.control), b.top, kSlack);
            if (b.width >= 0) {
                EXPECT_NEAR(W(b.control), b.width, kSlack);
            }
            if (b.height >= 0) {
                EXPECT_NEAR(H(b.control), b.height, kSlack);
            }
        }
        // The filter ends 50 inside the banner, its caption right before it.
        EXPECT_NEAR(L(v->cmbAt) + W(v->cmbAt), 0.66 * sw + 240 - 50, kSlack);
        EXPECT_NEAR(L(v->Label5), L(v->cmbAt) - 255, kSlack);
    }
}

// Choosing a context in the filter narrows the timed list as well as the
// next-action list; "모두" brings every context back.
using HomeContextFilter = HomeLayout;

TEST_F(HomeContextFilter, NarrowsTheTimedListToo)
{
    AddAct({1, "전화 회의", day(0), 0, 1, 9, 0, 0, "10:00"});
    AddAct({2, "외근", day(0), 0, 1, 17, 0, 0, "11:00"});
    AddAct({3, "전화하기", day(0), 0, 0, 9});
    AddAct({4, "정리", day(0), 0, 0, 17});
    auto v = std::make_unique<HomeView>();
    v->show();
    QApplication::processEvents();
    const auto keys = [](const QTreeWidget* list) {
        QStringList k;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            k << dl::RowKey(list->topLevelItem(i));
        return k;
    };
    ASSERT_EQ(v->cmbAt->currentText(), "모두");
    EXPECT_EQ(keys(v->lvTNA), QStringList({"ID1", "ID2"}));

    const auto choose = [&](const QString& context) {
        const int i = v->cmbAt->findText(context);
        ASSERT_GE(i, 0) << context.toStdString();
        v->cmbAt->setCurrentIndex(i);
        emit v->cmbAt->activated(i);
        QApplication::processEvents();
    };
    choose("@전화");
    EXPECT_EQ(keys(v->lvTNA), QStringList({"ID1"}));
    EXPECT_EQ(keys(v->lvNA), QStringList({"ID3"}));
    choose("모두");
    EXPECT_EQ(keys(v->lvTNA), QStringList({"ID1", "ID2"}));
    EXPECT_EQ(keys(v->lvNA), QStringList({"ID3", "ID4"}));
}
