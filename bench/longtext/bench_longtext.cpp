// Prints how long a plain-text box takes to show a memo that is one run of
// text without spaces, and to take one more character at its end, with the
// long-line guard (as every box of the program has it) and, for the smaller
// sizes, without it.
#include "LongLines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>

namespace {

void measure(int length, bool guarded)
{
    QString text(length, QChar(u'가'));
    for (int i = 0; i < length; ++i)
        text[i] = QChar(u'가' + i % 50);
    QPlainTextEdit edit;
    edit.resize(480, 300);
    if (guarded)
        dl::GuardLongLines(&edit);
    QElapsedTimer t;
    t.start();
    edit.setPlainText(text);
    edit.show();
    QApplication::processEvents();
    const qint64 shown = t.elapsed();
    t.restart();
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("가"));
    QApplication::processEvents();
    std::printf("%8d characters, %-9s shown in %7lld ms, one more character in %6lld ms\n", length,
                guarded ? "guarded" : "unguarded", static_cast<long long>(shown), static_cast<long long>(t.elapsed()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    for (int length : {50000, 100000, 200000})
        measure(length, false);
    for (int length : {50000, 100000, 200000, 1000000})
        measure(length, true);
    return 0;
}
