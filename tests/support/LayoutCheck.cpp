#include "LayoutCheck.h"
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace dl::test {
namespace {

// What takes its own room on the window: a control, and also a slider or a
// menu bar. (The names check leaves these two out: a menu bar is read by its
// menus, and a scroll area's scroll bar has no label to be named by.)
bool IsPlaced(const QWidget* w)
{
    return IsControl(w) || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QMenuBar*>(w);
}

// The contents of a scroll area (not a list) may reach past its viewport:
// the user scrolls to them.
bool IsScrolledContents(const QWidget* w)
{
    const QWidget* viewport = w->parentWidget();
    return viewport && qobject_cast<const QScrollArea*>(viewport->parentWidget());
}

QString Name(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(w->metaObject()->className());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
            name += QStringLiteral("\"%1\"").arg(b->text());
    }
    return InWindowPart(w, name);
}

// Where a plain label draws its text, in its own coordinates (empty for
// anything else). A label's text may overlap nothing and must stay inside
// its frame, though the label itself may be drawn wider than its text.
QRect TextRect(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText)
        return {};
    QRect room = label->contentsRect();
    if (label->indent() > 0 && (label->alignment() & Qt::AlignLeft))
        room.setLeft(room.left() + label->indent());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text()) & label->rect();
}

// A plain label whose single line of text is wider than the room the label
// gives it: the user reads it cut.
void CheckTextCut(const QWidget* w, QStringList& problems)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->wordWrap() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return;
    QString text = label->text();
    if (text.contains(QLatin1Char('\n')) || text.trimmed().isEmpty())
        return;
    if (label->buddy())
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int room = label->contentsRect().width() - 2 * label->margin();
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
        const int indent = label->indent() >= 0 ? label->indent()
                           : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                     : 0;
        room -= indent;
    }
    const int need = label->fontMetrics().horizontalAdvance(text);
    if (need > room)
        problems << QStringLiteral("%1 cuts its text \"%2\" (%3 px in %4)").arg(Name(w), text).arg(need).arg(room);
}

// A caption as shown: each "&" marking an access letter left out, "&&" as "&".
QString ShownCaption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// A button (the family's button, a push, check or radio button) whose
// caption is wider than the room it has beside the button's border, icon or
// check mark: the user reads it cut.
void CheckButtonCaption(const QWidget* w, QStringList& problems)
{
    QString shown;
    int need = 0;
    int room = 0;
    if (w->inherits("VelButton")) {
        shown = ShownCaption(w->property("Text").toString());
        if (shown.trimmed().isEmpty())
            return;
        const QPixmap icon = w->property("Icon").value<QPixmap>();
        const int iconRoom = icon.isNull() ? 0 : icon.width() + w->property("IconAndTextMargin").toInt();
        need = QFontMetrics(w->property("TextFont").value<QFont>(), w).horizontalAdvance(shown) + iconRoom;
        room = w->width() - 2 * w->property("BorderWidth").toInt();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        shown = ShownCaption(b->text());
        if (shown.trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(b))
            return;
        const int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        need = b->fontMetrics().horizontalAdvance(shown) + iconRoom;
        room = b->style()->subElementRect(contents, &option, b).width();
    } else {
        return;
    }
    if (need > room)
        problems << QStringLiteral("%1 cuts its caption \"%2\" (%3 px in %4)").arg(Name(w), shown).arg(need).arg(room);
}

// A spin box or date box shows its text with a little air before its
// buttons, not running into them.
void CheckBoxText(const QWidget* w, QStringList& problems)
{
    const auto* box = qobject_cast<const QAbstractSpinBox*>(w);
    const QLineEdit* edit = box ? box->findChild<QLineEdit*>() : nullptr;
    if (!edit || edit->text().isEmpty())
        return;
    // The edit's own margins (2 pixels a side), the caret and two of air.
    const QMargins margins = edit->textMargins();
    const int room = edit->width() - margins.left() - margins.right() - 2 * 2;
    const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + 1 + 2;
    if (need > room)
        problems << QStringLiteral("%1 shows \"%2\" against its buttons (%3 px in %4)")
                        .arg(Name(w), edit->text()).arg(need).arg(room);
}

// A frame holding controls (a group box, a framed panel) is looked at like
// a control: it must stay inside the window and the frames around it.
bool IsFramedContainer(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return false;
    if (w->inherits("QGroupBox"))
        return true;
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::HLine &&
           frame->frameShape() != QFrame::VLine && !frame->findChildren<QWidget*>().isEmpty();
}

// Reports where the rectangle `full` (in the scope's coordinates) of `w`
// leaves one of the frames around it; returns what of it shows.
QRect ReportLeaving(const QWidget* w, const QWidget* scope, const QRect& full, QStringList& problems)
{
    QRect shown = full;
    for (const QWidget* p = w->parentWidget();; p = p->parentWidget()) {
        const QRect frame(p->mapTo(scope, QPoint(0, 0)), p->size());
        const QRect cut = shown & frame;
        if (cut != shown)
            problems << QStringLiteral("%1 leaves %2 (%3,%4 %5x%6 outside %7,%8 %9x%10)")
                            .arg(Name(w), p == scope ? QStringLiteral("its window") : Name(p))
                            .arg(full.x()).arg(full.y()).arg(full.width()).arg(full.height())
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        shown = cut;
        if (p == scope || shown.isEmpty())
            break;
    }
    return shown;
}

struct Placed {
    const QWidget* control;
    bool text;             // a label's text, not a control
    const QWidget* scope;  // the window or the scrolled contents it lies in
    QRect rect;            // in the scope's coordinates, cut to what shows
};

void Collect(const QWidget* parent, const QWidget* scope, std::vector<Placed>& out, QStringList& problems)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        const QWidget* childScope = IsScrolledContents(w) ? w : scope;
        const QRect drawn = TextRect(w);
        const bool text = !drawn.isEmpty();
        if (text)
            CheckTextCut(w, problems);
        if (!text && !IsPlaced(w)) {
            if (IsFramedContainer(w) && w->width() > 0 && w->height() > 0 && childScope == scope)
                ReportLeaving(w, scope, QRect(w->mapTo(scope, QPoint(0, 0)), w->size()), problems);
            Collect(w, childScope, out, problems);
            continue;
        }
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        const QRect full = text ? drawn.translated(w->mapTo(scope, QPoint(0, 0)))
                                : QRect(w->mapTo(scope, QPoint(0, 0)), w->size());
        CheckBoxText(w, problems);
        CheckButtonCaption(w, problems);
        out.push_back({w, text, scope, ReportLeaving(w, scope, full, problems)});
    }
}

// Room a cell or a header section needs for its text beside the style's margins.
int TextRoom(const QWidget* w, const QFontMetrics& fm, const QString& text, QStyle::PixelMetric margin, int extra)
{
    return fm.horizontalAdvance(text) + 2 * w->style()->pixelMetric(margin, nullptr, w) + extra;
}

void CheckColumns(const QTreeView* list, bool sideways, QStringList& problems)
{
    const QHeaderView* header = list->header();
    const QAbstractItemModel* model = list->model();
    if (!model)
        return;
    static const QRegularExpression shownDate(QStringLiteral("^(\\d{2}|\\d{4})-\\d{2}-\\d{2}$|^\\d{2}/\\d{2}$"));
    // The rows a list shows change: its columns must fit beside its
    // vertical scroll bar also while the bar is hidden.
    int viewportWidth = list->viewport()->width();
    const QScrollBar* bar = list->verticalScrollBar();
    if (!bar->isVisible() && list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        viewportWidth -= bar->sizeHint().width();
    int lastShown = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!header->isSectionHidden(c))
            lastShown = c;
    const QFontMetrics cellFm(list->font());
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const int width = header->sectionSize(c);
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        const QString where = QStringLiteral("%1 column %2 \"%3\"").arg(Name(list)).arg(c).arg(caption);
        const int left = header->sectionViewportPosition(c);
        const bool follows = c == lastShown && header->stretchLastSection();  // takes what is left
        if (!sideways && !follows && list->horizontalScrollBar()->value() == 0 && left + width > viewportWidth)
            problems << QStringLiteral("%1 reaches past the list or under its scroll bar (%2..%3 of %4)")
                            .arg(where).arg(left).arg(left + width).arg(viewportWidth);
        if (header->isVisible() && !caption.isEmpty()) {
            const bool icon = !model->headerData(c, Qt::Horizontal, Qt::DecorationRole).isNull();
            const int iconRoom = icon ? header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header) + 4 : 0;
            const int need = TextRoom(header, QFontMetrics(header->font()), caption, QStyle::PM_HeaderMargin, iconRoom);
            if (width < need)
                problems << QStringLiteral("%1 is %2 px, its caption needs %3").arg(where).arg(width).arg(need);
        }
        int widest = 0;
        QString widestText;
        for (int r = 0; r < std::min(model->rowCount(), 500); ++r) {
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data().toString();
            const bool icon = !cell.data(Qt::DecorationRole).isNull();
            // A date shows whole, and so does an icon standing alone in its cell.
            if (!shownDate.match(text).hasMatch() && !(icon && text.isEmpty()))
                continue;
            int need = 0;
            if (text.isEmpty()) {
                // What the list's own cell drawing asks for the icon.
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.widget = list;
                option.font = list->font();
                const int small = list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
                option.decorationSize = list->iconSize().isValid() ? list->iconSize() : QSize(small, small);
                need = list->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
            } else {
                const int iconRoom = icon ? list->iconSize().width() + 4 : 0;
                need = TextRoom(list, cellFm, text, QStyle::PM_FocusFrameHMargin, 2 + iconRoom);
            }
            if (need > widest) {
                widest = need;
                widestText = text;
            }
        }
        if (width < widest)
            problems << (widestText.isEmpty()
                             ? QStringLiteral("%1 is %2 px, its icon needs %3").arg(where).arg(width).arg(widest)
                             : QStringLiteral("%1 is %2 px, \"%3\" needs %4").arg(where).arg(width).arg(widestText).arg(widest));
    }
}

void CheckTabs(const QTabBar* bar, QStringList& problems)
{
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        if (arrow->isVisible()) {
            problems << QStringLiteral("%1 needs scroll arrows to show its %2 tabs").arg(Name(bar)).arg(bar->count());
            return;
        }
    for (int i = 0; i < bar->count(); ++i)
        if (!bar->rect().contains(bar->tabRect(i)))
            problems << QStringLiteral("%1 tab \"%2\" is out of sight").arg(Name(bar), bar->tabText(i));
}

// What of `w`'s rectangle `r` (in its own coordinates) shows in `window`,
// in the window's coordinates.
QRect ShownIn(const QWidget* window, const QWidget* w, const QRect& r)
{
    QRect shown = r.translated(w->mapTo(window, QPoint(0, 0)));
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return shown & window->rect();
}

// A caption (a label's text, or one of the family's labels with a text)
// lying over the area where a list draws its rows hides the rows under it.
void CheckCaptionsOverRows(const QWidget* window, QStringList& problems)
{
    std::vector<std::pair<const QWidget*, QRect>> captions;
    std::vector<std::pair<const QAbstractItemView*, QRect>> lists;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (const auto* list = qobject_cast<const QAbstractItemView*>(w)) {
            lists.emplace_back(list, ShownIn(window, list->viewport(), list->viewport()->rect()));
            continue;
        }
        QRect drawn = TextRect(w);
        if (drawn.isEmpty() && w->inherits("VelLabel") && !w->property("Text").toString().trimmed().isEmpty())
            drawn = w->rect();
        if (!drawn.isEmpty())
            captions.emplace_back(w, ShownIn(window, w, drawn));
    }
    for (const auto& [caption, at] : captions)
        for (const auto& [list, rows] : lists)
            if (!list->isAncestorOf(caption) && at.intersects(rows))
                problems << QStringLiteral("%1 covers rows of %2").arg(Name(caption), Name(list));
}

} // namespace

QStringList OffSmallScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    const int left = std::max(kFrameBorder, inside.left() - frame.left());
    const int right = std::max(kFrameBorder, frame.right() - inside.right());
    const int top = std::max(kTitleBar + kFrameBorder, inside.top() - frame.top());
    const int bottom = std::max(kFrameBorder, frame.bottom() - inside.bottom());
    const int width = left + window->width() + right;
    const int height = top + window->height() + bottom;
    if (width <= kSmallScreenWidth && height <= kSmallScreenHeight)
        return {};
    return {QStringLiteral("%1 is %2x%3 px, %4x%5 with its frame and title bar: more than a %6x%7 screen")
                .arg(window->objectName())
                .arg(window->width()).arg(window->height()).arg(width).arg(height)
                .arg(kSmallScreenWidth).arg(kSmallScreenHeight)};
}

QStringList LayoutProblems(QWidget* window, const QStringList& scrollsSideways)
{
    QStringList problems;
    std::vector<Placed> controls;
    Collect(window, window, controls, problems);
    CheckCaptionsOverRows(window, problems);
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Placed& a = controls[i];
            const Placed& b = controls[j];
            if (a.scope == b.scope && a.rect.intersects(b.rect))
                problems << QStringLiteral("%1 overlaps %2").arg(Name(a.control), Name(b.control));
        }
        if (const auto* list = qobject_cast<const QTreeView*>(controls[i].control))
            CheckColumns(list, scrollsSideways.contains(list->objectName()), problems);
        if (const auto* bar = qobject_cast<const QTabBar*>(controls[i].control))
            CheckTabs(bar, problems);
    }
    return problems;
}

} // namespace dl::test
