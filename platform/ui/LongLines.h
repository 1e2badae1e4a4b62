#pragma once

class QPlainTextEdit;

namespace dl {

// Qt wraps a run of text without a break opportunity (no space) by looking
// for a word end on every line it lays out, so such a run costs time that
// grows with the square of its length: a memo of 1 MB without spaces kept
// its window busy for minutes. A plain-text box under this guard wraps
// anywhere while its text holds a run longer than kLongRun characters
// (longer than any line of any box, where word wrapping breaks mid-run
// anyway), and at word ends otherwise. Installing it twice does nothing.
inline constexpr int kLongRun = 1000;
void GuardLongLines(QPlainTextEdit* edit);

} // namespace dl
