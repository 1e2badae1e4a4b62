/*
 * Paints filled lists: text colours by row kind, date and tick, and separator lines through the
 * viewport's background. The action passes read Today() once, then give each row to
 * colorActionRow, which takes the date from RowDate and the colour from actionRowColor; a Brushes
 * cache lives for one pass. Colours are read from Pref during the pass, so a list must be coloured
 * again after its rows, ticks or colour settings change.
 */
#include "ListColors.h"

#include "Clock.h"
#include "ListRows.h"
#include "Preferences.h"
#include "WinColor.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTreeWidget>

#include <deque>

namespace dl {
namespace {

constexpr const char* kStripeProperty = "dlListStripe";

void colorRow(QTreeWidgetItem* row, WinColorNo color, int lastColumn)
{
    const QBrush brush(ColorFromWin(color));
    // columnCount() counts the row's own columns, so cells it lacks are skipped; a row with none
    // still gets column 0.
    for (int c = 0; c <= lastColumn && c < std::max(row->columnCount(), 1); ++c)
        row->setForeground(c, brush);
}

bool isTicked(const QTreeWidgetItem* row)
{
    return (row->flags() & Qt::ItemIsUserCheckable) && row->checkState(0) == Qt::Checked;
}

QDate dateFromShownText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        return d;
    d = QDate::fromString(t, QStringLiteral("yy-MM-dd"));  // a year of the 1900s
    if (!d.isValid())
        return {};
    // The century that brings the date nearest to today.
    const int thisYear = Today().year();
    QDate best = d;
    // With 2025 as this year, "24-03-05" parses as 1924, the loop tries 1924, 2024 and 2124, and
    // 2024 wins at distance 1. The comparison is strict, so on a tie the earlier century stays.
    for (int century = 1900; century <= 2100; century += 100) {
        const QDate c(century + d.year() % 100, d.month(), d.day());
        if (c.isValid() && std::abs(c.year() - thisYear) < std::abs(best.year() - thisYear))
            best = c;
    }
    return best;
}

// The order of the tests matters: a ticked row takes the done colour before its date is compared,
// so finished overdue work does not show as past.
WinColorNo actionRowColor(const QDate& date, bool done, const QDate& today)
{
    if (!date.isValid())
        return Pref.ActClrNoTime;  // an undated row never takes the done colour
    if (done)
        return Pref.ActClrDone;
    if (date < today)
        return Pref.ActClrPast;
    if (date > today)
        return Pref.ActClrFur;
    return Pref.ActClrToday;
}

// The brushes of one colouring pass: a row takes one of a handful of
// colours, each made once.
class Brushes {
public:
    const QBrush& of(WinColorNo color)
    {
        for (const auto& [no, brush] : made_)
            if (no == color)
                return brush;
        made_.emplace_back(color, QBrush(ColorFromWin(color)));
        return made_.back().second;
    }

private:
    // A deque, because emplace_back leaves references to its elements valid; of() hands such
    // references out, and a vector could move its elements when it grows.
    std::deque<std::pair<WinColorNo, QBrush>> made_;
};

void paintRow(QTreeWidgetItem* row, const QBrush& brush, int lastColumn)
{
    for (int c = 0; c <= lastColumn && c < std::max(row->columnCount(), 1); ++c)
        row->setForeground(c, brush);
}

void colorActionRow(QTreeWidgetItem* row, int lastColumn, const QDate& today, Brushes& brushes)
{
    const QString key = RowKey(row);
    if (key.startsWith(QLatin1String("NC"))) {
        paintRow(row, brushes.of(Pref.SDayClr), 0);
        return;
    }
    if (key.startsWith(QLatin1String("CI"))) {
        paintRow(row, brushes.of(Pref.CInfoClr), 0);
        return;
    }
    paintRow(row, brushes.of(actionRowColor(RowDate(row), isTicked(row), today)), lastColumn);
}

void colorActions(QTreeWidget* list, int lastColumn)
{
    if (!list)
        return;
    // Read once, so that a pass running over midnight measures all its rows against the same day.
    const QDate today = Today();
    Brushes brushes;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        colorActionRow(list->topLevelItem(i), lastColumn, today, brushes);
}

} // namespace

void SetListStripe(QTreeWidget* list, WinColorNo lineColor)
{
    if (!list)
        return;
    QWidget* viewport = list->viewport();
    QPalette pal = list->palette();
    // Taken from the list's palette, since the viewport's may already hold the tile of an earlier
    // call.
    const QColor back = pal.color(QPalette::Base);
    if (list->topLevelItemCount() == 0) {
        pal.setBrush(QPalette::Base, QBrush(back));
        viewport->setPalette(pal);
        list->setProperty(kStripeProperty, false);
        viewport->update();
        return;
    }
    // The first row's height stands for all rows. At 20 pixels the tile is 40 high with its line
    // at 20, so lines fall at 20, 60, 100. The minimum of 1 keeps the pixmap from being empty.
    const int h = std::max(1, list->visualItemRect(list->topLevelItem(0)).height());
    // One tile of two rows with a line at the height of one row.
    QPixmap tile(10, 2 * h);
    tile.fill(back);
    {
        QPainter p(&tile);
        p.fillRect(0, h, tile.width(), 1, ColorFromWin(lineColor));
    }
    QPalette vp = viewport->palette();
    vp.setBrush(QPalette::Base, QBrush(tile));
    viewport->setPalette(vp);
    viewport->setAutoFillBackground(true);
    list->setProperty(kStripeProperty, true);
    viewport->update();
}

bool HasListStripe(const QTreeWidget* list)
{
    return list && list->property(kStripeProperty).toBool();
}

QDate RowDate(const QTreeWidgetItem* row)
{
    if (!row)
        return {};
    const QVariant full = RowData(row, 1);
    // Stored row data wins even when blank: blank means undated, and the shown text is then not
    // read.
    if (full.isValid()) {
        const QString text = full.toString().trimmed();
        return text.isEmpty() ? QDate() : StoredDate(text);
    }
    return dateFromShownText(row->text(1));
}

QString RowDateText(const QTreeWidgetItem* row)
{
    const QDate d = RowDate(row);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

WinColorNo ActionRowColor(const QDate& date, bool done)
{
    return actionRowColor(date, done, Today());
}

void ColorActionList(QTreeWidget* list)
{
    colorActions(list, 2);
}

void ColorActionRows(const QList<QTreeWidgetItem*>& rows)
{
    const QDate today = Today();
    Brushes brushes;
    for (QTreeWidgetItem* row : rows)
        colorActionRow(row, 2, today, brushes);
}

void ColorWeekList(QTreeWidget* list)
{
    colorActions(list, 1);
}

void ColorDoneRows(QTreeWidget* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (RowKey(row).left(2) != QLatin1String("ID"))
            continue;
        bool ok = false;
        if (row->text(2).trimmed().toInt(&ok) == 1 && ok)
            colorRow(row, Pref.ActClrDone, 1);
    }
}

WinColorNo GetPrjStatusColor(const QString& status)
{
    if (status == QStringLiteral("진행중"))
        return Pref.PrjClrIng;
    if (status == QStringLiteral("대기중"))
        return Pref.PrjClrWait;
    if (status == QStringLiteral("보류중"))
        return Pref.PrjClrII;
    if (status == QStringLiteral("완료"))
        return Pref.PrjClrFinish;
    return 0;
}

WinColorNo ProjectShownColor(qint64 prjColor, const QString& status)
{
    // 0 counts as a project's own colour; only negative values fall back to the status.
    return prjColor >= 0 ? prjColor : GetPrjStatusColor(status);
}

QString MakePrjTag(const QString& title, int n)
{
    // With n = 2, "Garden plan" is cut to "Gard" and gets "..", while "Yard" fits and gets none. A
    // negative n cuts to empty text.
    const QString cut = title.left(std::max(0, 2 * n)).trimmed();
    const bool shortened = title.trimmed() != cut;
    return Pref.Sep1 + cut + (shortened ? QStringLiteral("..") : QString()) + Pref.Sep2 + QLatin1Char(' ');
}

} // namespace dl
