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
