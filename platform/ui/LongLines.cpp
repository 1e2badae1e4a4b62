/*
 * Switches a plain-text box between two wrap modes, depending on whether its text holds an
 * overlong run. The whole text is scanned once at installation, then again in part or in full on
 * each change. The current wrap mode is the only state, and it decides how wide the next scan is.
 */
#include "LongLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace dl {
namespace {

constexpr char kGuarded[] = "dlLongLinesGuard";

bool hasLongRun(const QString& text)
{
    // A run of exactly 1000 characters still passes; the 1001st makes the result true.
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            run = 0;
        else if (++run > kLongRun)
            return true;
    }
    return false;
}

// Includes the last block. If that one is invalid, as findBlock returns for a position past the
// end, the scan runs to the document's end.
bool blocksHaveLongRun(QTextBlock block, const QTextBlock& last)
{
    for (; block.isValid(); block = block.next()) {
        if (hasLongRun(block.text()))
            return true;
        if (block == last)
            break;
    }
    return false;
}

void setAnywhere(QPlainTextEdit* edit, bool anywhere)
{
    const auto mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (edit->wordWrapMode() != mode)
        edit->setWordWrapMode(mode);
}

} // namespace

void GuardLongLines(QPlainTextEdit* edit)
{
    if (!edit || edit->property(kGuarded).toBool())
        return;
    edit->setProperty(kGuarded, true);
    QTextDocument* doc = edit->document();
    setAnywhere(edit, blocksHaveLongRun(doc->firstBlock(), doc->lastBlock()));
    QObject::connect(doc, &QTextDocument::contentsChange, edit, [edit, doc](int position, int, int added) {
        // Only the changed blocks can bring a long run in; only a full look
        // can tell that the last one has gone.
        if (edit->wordWrapMode() == QTextOption::WrapAnywhere)
            setAnywhere(edit, blocksHaveLongRun(doc->firstBlock(), doc->lastBlock()));
        else if (blocksHaveLongRun(doc->findBlock(position), doc->findBlock(position + added)))
            setAnywhere(edit, true);
    });
}

} // namespace dl
