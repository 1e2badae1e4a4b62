#include "AccessibleNames.h"
#include "WindowChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace dl::test {
namespace {

QString Where(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return InWindowPart(w, name) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

// A name without a letter or a digit ("◀", "▲", "<", "@") is a glyph: it
// tells a listener nothing of what the control does.
bool IsGlyph(const QString& name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

int ControlsIn(const QWidget* parent)
{
    int n = 0;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        n += IsControl(w) ? 1 : ControlsIn(w);
    }
    return n;
}

void Walk(QWidget* parent, QStringList& problems, QHash<QString, QString>& named)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (!IsControl(w)) {
            Walk(w, problems, named);
            continue;
        }
        const QString name = AccessibleNameOf(w);
        if (name.isEmpty()) {
            problems << Where(w) + QStringLiteral(" has no name");
            continue;
        }
        // A combo box without a name of its own reads out its value.
        if (qobject_cast<const QComboBox*>(w) && name == static_cast<QComboBox*>(w)->currentText())
            problems << Where(w) + QStringLiteral(" is named only by its value \"%1\"").arg(name);
        // A group box's title names its one control, not each of several.
        if (const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
            group && name == group->title() && ControlsIn(group) > 1)
            problems << Where(w) + QStringLiteral(" is named after its group box \"%1\"").arg(name);
        if (IsGlyph(name))
            problems << Where(w) + QStringLiteral(" is named only by the glyph \"%1\"").arg(name);
        // Two controls of one window with one name cannot be told apart. (A
        // tab strip reads out its chosen tab, the name of the page it shows.)
        if (!qobject_cast<const QTabBar*>(w)) {
            if (named.contains(name))
                problems << Where(w) + QStringLiteral(" has the name \"%1\" of %2").arg(name, named.value(name));
            else
                named.insert(name, Where(w));
        }
        // The part that takes the focus in its place (a text box's inner
        // editor) is what a screen reader announces on entering it.
        QWidget* proxy = w->focusProxy();
        if (proxy && proxy != w && w->isAncestorOf(proxy) && AccessibleNameOf(proxy) != AccessibleNameOf(w))
            problems << Where(w) + QStringLiteral(" takes the focus in a part named \"%1\"").arg(AccessibleNameOf(proxy));
    }
}

// The first widget under `iface`, outermost first, that says it has the
// focus. (The items of lists and tab strips speak for themselves.)
QAccessibleInterface* OutermostFocused(QAccessibleInterface* iface)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !qobject_cast<QWidget*>(child->object()) || child->state().invisible)
            continue;
        if (child->state().focused)
            return child;
        if (QAccessibleInterface* inner = OutermostFocused(child))
            return inner;
    }
    return nullptr;
}

} // namespace

QStringList FocusReadWrong(QWidget* window)
{
    QStringList problems;
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != window)
        return {window->objectName() + QStringLiteral(": no control has the focus")};
    QWidget* at = first;
    for (int stop = 0; stop < 100; ++stop) {
        QAccessibleInterface* focused = OutermostFocused(QAccessible::queryAccessibleInterface(window));
        QWidget* holder = focused ? static_cast<QWidget*>(focused->object()) : nullptr;
        if (!holder)
            problems << Where(at) + QStringLiteral(" has the focus, and nothing says so");
        else if (holder == at && !IsControl(at))
            problems << Where(at) + QStringLiteral(" takes a Tab stop of its own (%1x%2), yet is no control a "
                                                   "user reads or operates")
                                        .arg(at->width()).arg(at->height());
        else if (!IsControl(holder))
            problems << Where(at) + QStringLiteral(" has the focus, and a part around it (%1) says it has it")
                                        .arg(Where(holder));
        else if (focused->text(QAccessible::Name).trimmed().isEmpty())
            problems << Where(holder) + QStringLiteral(" has the focus with no name");
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (!at || at == first || at->window() != window)
            break;
    }
    problems.removeDuplicates();
    return problems;
}

QStringList TabOrderAgainstScreen(QWidget* window)
{
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != window)
        return {window->objectName() + QStringLiteral(": no control has the focus")};
    // Each stop as the control it belongs to (a text box, not its inner editor).
    struct Stop {
        QWidget* control;
        QRect rect;  // in the window's coordinates
    };
    std::vector<Stop> stops;
    QWidget* at = first;
    for (int n = 0; n < 200; ++n) {
        QWidget* control = at;
        while (control->parentWidget() && !control->parentWidget()->isWindow() && IsControl(control->parentWidget()))
            control = control->parentWidget();
        if (stops.empty() || stops.back().control != control)
            stops.push_back({control, QRect(control->mapTo(window, QPoint(0, 0)), control->size())});
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (!at || at == first || at->window() != window)
            break;
    }
    // Read from the top left stop round to the one before it.
    const auto topLeft = std::min_element(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    });
    std::rotate(stops.begin(), topLeft, stops.end());
    QStringList problems;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const QRect& was = stops[i - 1].rect;
        const QRect& now = stops[i].rect;
        // On one line when either one's middle lies within the other's height.
        const bool oneLine = (now.center().y() >= was.top() && now.center().y() <= was.bottom()) ||
                             (was.center().y() >= now.top() && was.center().y() <= now.bottom());
        // What a stop holds (a scroll area's contents) follows it.
        const bool follows = was.contains(now) ||
                             (oneLine ? now.center().x() > was.center().x() : now.center().y() > was.bottom());
        if (!follows)
            problems << QStringLiteral("Tab goes from %1 to %2, which stands %3 it")
                            .arg(Where(stops[i - 1].control), Where(stops[i].control),
                                 oneLine ? QStringLiteral("left of") : QStringLiteral("above"));
    }
    return problems;
}

QString AccessibleNameOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

QStringList UnnamedControls(QWidget* window)
{
    QStringList problems;
    QHash<QString, QString> named;  // name -> the control that has it
    Walk(window, problems, named);
    return problems;
}

} // namespace dl::test
