/*
 * Decides what a typed, pasted or committed character does to a masked text box. A character is
 * first turned into a key code and filtered; if it is accepted and the box is not locked, the edit
 * is applied to an EditState and passed to ChangedInto, which regroups the text, trims it to the
 * guide and counts the change. The two lastKey flags link the stages: they are set when a key
 * arrives and read when the caret is placed, so filtering has to come before the change handling.
 * The free functions hold no state and derive limits, patterns and codes from their arguments.
 */
#include "MaskEditor.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vel::tb {

namespace {

bool IsDigitKey(int key) { return key >= '0' && key <= '9'; }

// Strips what an earlier grouping added, so Rewrite can start from the bare content each time
// instead of stacking separators. The closing bracket goes only for the phone mask, the one
// grouping that inserts it.
QString WithoutSeparators(const QString& text, bool phone)
{
    QString d = text;
    d.remove(QLatin1Char('-'));
    if (phone)
        d.remove(QLatin1Char(')'));
    return d;
}

int Clamp(int caret, const QString& text)
{
    return std::clamp(caret, 0, static_cast<int>(text.size()));
}

// The typed codes of a text, one per character (surrogate pairs count once).
QList<QString> CharactersOf(const QString& text)
{
    QList<QString> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            out.append(text.mid(i, 1));
        }
    }
    return out;
}

} // namespace

// The mask is a plain int that can hold any number, so the functions below normalise it here
// before comparing. A mask of 99, for example, gets MK_NOT_VTB's behaviour.
int EffectiveMask(int mask)
{
    return (mask >= MK_CHAR_VTB && mask <= MK_CUSTOM_VTB) ? mask : MK_NOT_VTB;
}

bool IsDigitMask(int mask)
{
    const int m = EffectiveMask(mask);
    return m >= MK_NUMBER_VTB && m <= MK_CREDIT_VTB;
}

// The extra one is taken off again by FilterKey and PasteText, which compare with limit - 1. A
// grouped "###-###" text has 7 characters, hence 8; a maxLength of 5 gives 6, and the box counts
// as full at 5.
int LengthLimit(int mask, int maxLength)
{
    switch (EffectiveMask(mask)) {
    case MK_POST_VTB: return 8;
    case MK_PHON_VTB: return 14;
    case MK_JUMIN_VTB: return 15;
    case MK_CORP_VTB: return 13;
    case MK_CREDIT_VTB: return 20;
    default: return maxLength > 0 ? maxLength + 1 : 0;
    }
}

// A pattern has the same length as the finished grouped text, separators included, so a position
// in the guide matches the same position in the box. The phone mask has none and falls to the
// empty default.
QString GuidePattern(int mask, const QString& customMask)
{
    switch (EffectiveMask(mask)) {
    case MK_POST_VTB: return QStringLiteral("###-###");
    case MK_JUMIN_VTB: return QStringLiteral("######-#######");
    case MK_CORP_VTB: return QStringLiteral("###-##-#####");
    case MK_CREDIT_VTB: return QStringLiteral("####-####-####-####");
    case MK_CUSTOM_VTB: return customMask;
    default: return {};
    }
}

// promptChar is a string, so the guide keeps the pattern's length only if the prompt is exactly
// one character. With "_", the pattern "##@#" becomes "__ _".
QString GuideText(const QString& pattern, const QString& promptChar)
{
    QString out;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('#'))
            out += promptChar;
        else if (c == QLatin1Char('@'))
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

// For the guide "___-___" and 2 typed characters this returns "_-___". A negative length counts as
// 0, and a text as long as the guide leaves nothing.
QString GuideRest(const QString& guide, int textLength)
{
    return textLength >= guide.size() ? QString() : guide.mid(std::max(textLength, 0));
}

int KeyAsciiOf(char32_t ch)
{
    if (ch < 128)
        return static_cast<int>(ch);
    const QByteArray utf8 = QString::fromUcs4(&ch, 1).toUtf8();
    iconv_t cd = iconv_open("CP949", "UTF-8");
    // If the converter cannot be opened, each character from 128 up gets the same code as one the
    // code page lacks.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return '?';
    QByteArray in = utf8;
    std::array<char, 8> out{};
    char* ip = in.data();
    char* op = out.data();
    size_t il = static_cast<size_t>(in.size());
    size_t ol = out.size();
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    const auto written = static_cast<size_t>(op - out.data());
    if (r == static_cast<size_t>(-1) || written == 0)
        return '?';
    if (written == 1)
        return static_cast<unsigned char>(out[0]);
    // The lead byte of a double-byte character has its high bit set, so the 16-bit value turns
    // negative when signed. U+AC00 becomes the bytes B0 A1, that is 45217, and returns as -20319.
    // FilterKey relies on this sign.
    const auto code = static_cast<quint16>((static_cast<unsigned char>(out[0]) << 8) |
                                           static_cast<unsigned char>(out[1]));
    return static_cast<qint16>(code);
}

QList<int> KeyAsciiCodes(const QString& text)
{
    QList<int> out;
    for (const char32_t c : text.toUcs4())
        out.append(KeyAsciiOf(c));
    return out;
}

// Compares with the ASCII range, so digits of other scripts and full-width digits are dropped too:
// "12-3 a4" gives "1234".
QString DigitsOf(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

QString MaskEditor::Guide() const
{
    return GuideText(GuidePattern(mask, customMask), promptChar);
}

// Guide() still returns its text while maskShow is off, so code that draws or trims by the guide
// has to ask here first.
bool MaskEditor::HasGuide() const
{
    const int m = EffectiveMask(mask);
    return maskShow && (m == MK_POST_VTB || m == MK_JUMIN_VTB || m == MK_CORP_VTB ||
                        m == MK_CREDIT_VTB || m == MK_CUSTOM_VTB);
}

// Besides giving the verdict, this records whether the key was Backspace, which Rewrite reads
// later. Backspace returns before the length and mask checks, so a full box can still be
// shortened.
KeyVerdict MaskEditor::FilterKey(int key, int textLength, int selLength, const QString& clipboard)
{
    KeyVerdict v;
    v.key = key;
    if (key == kKeyBackspace) {
        lastKeyBackspace = true;
        return v;
    }
    lastKeyBackspace = false;
    const auto refuse = [&v] {
        v.key = 0;
        v.wrongSound = true;
    };
    // A full box takes no more characters (a selection would be replaced).
    const int limit = Limit();
    if (limit > 0 && selLength == 0 && textLength >= limit - 1)
        refuse();

    const int m = EffectiveMask(mask);
    if (m == MK_CHAR_VTB) {
        if (IsDigitKey(v.key))
            refuse();
    } else if (IsDigitMask(m)) {
        // Pasting into a digit mask replaces the whole text instead of inserting at the caret. The
        // verdict carries key 0, so callers must look at replacesText before treating 0 as
        // refused.
        if (v.key == kKeyPaste) {
            v.key = 0;
            v.raiseKeyPress = false;
            v.replacesText = true;
            v.newText = DigitsOf(clipboard);
            return v;
        }
        if (v.key < 0) {
            // A double-byte character (a Korean syllable) never enters a digit
            // box; the text typed so far stays as it is.
            v.key = 0;
        }
        if (!IsDigitKey(v.key))
            refuse();
    }
    return v;
}

// Works from the text without separators and builds the grouping anew, so a digit removed in the
// middle shifts the later ones across the separators. Masks that do not group return the text and
// caret as they came.
Rewriting MaskEditor::Rewrite(const QString& text, int caret) const
{
    const int m = EffectiveMask(mask);
    Rewriting r{text, caret, false};
    const auto plain = [&](const QString& d) {
        r.text = d;
        r.caret = caret;
        r.plain = true;
        return r;
    };
    const QString d = WithoutSeparators(text, m == MK_PHON_VTB);
    const auto len = d.size();
    const QString dash = QStringLiteral("-");
    bool grouped = true;

    switch (m) {
    case MK_POST_VTB:
        if (len < 3)
            return plain(d);
        // The dash appears as soon as the third digit is there: "123" becomes "123-". Digits past
        // the sixth are dropped.
        r.text = d.left(3) + dash + d.mid(3, 3);
        break;
    case MK_JUMIN_VTB:
        if (len < 6)
            return plain(d);
        r.text = d.left(6) + dash + d.mid(6, 7);
        break;
    case MK_CORP_VTB:
        // Groups close at 3 and 5 digits: 3 give "123-", 4 give "123-4", 5 give "123-45-" and 10
        // give "123-45-67890".
        if (len == 0)
            grouped = false;
        else if (len <= 2)
            return plain(d);
        else if (len <= 4)
            r.text = d.left(3) + dash + d.mid(3, 1);
        else
            r.text = d.left(3) + dash + d.mid(3, 2) + dash + d.mid(5, 5);
        break;
    case MK_CREDIT_VTB:
        if (len == 0)
            grouped = false;
        else if (len <= 3)
            return plain(d);
        else if (len <= 7)
            r.text = d.left(4) + dash + d.mid(4, 3);
        else if (len <= 11)
            r.text = d.left(4) + dash + d.mid(4, 4) + dash + d.mid(8, 3);
        else
            r.text = d.left(4) + dash + d.mid(4, 4) + dash + d.mid(8, 4) + dash + d.mid(12);
        break;
    case MK_PHON_VTB: {
        if (text.isEmpty()) {
            grouped = false;
            break;
        }
        // The area code "02" has two digits, others are taken as three. So "02" at once becomes
        // "02)", while "01" stays bare until its third digit.
        const int area = d.startsWith(QLatin1String("02")) ? 2 : 3;
        QString e = d;
        if (len >= area)
            e = d.left(area) + QLatin1Char(')') + d.mid(area);
        const auto close = e.indexOf(QLatin1Char(')'));
        if (close < 0) {
            r.text = e;
        } else {
            QString local = e.mid(close + 1);
            // The dash is placed four digits from the end, so it moves as the number grows:
            // "010)1234" turns into "010)1-2345" and then "010)12-3456".
            if (local.size() > 4)
                local = local.left(local.size() - 4) + dash + local.right(4);
            r.text = e.left(close + 1) + local;
        }
        break;
    }
    default:
        return r;
    }

    // The caret steps over a separator that has just been added.
    const bool typed = !lastKeyDelete && !lastKeyBackspace;
    if (m == MK_PHON_VTB) {
        const bool separator = r.text.endsWith(QLatin1Char(')')) || r.text.contains(QLatin1Char('-'));
        const auto n = r.text.size();
        // The caret moves on only if it stood at the old end and the text is now one longer.
        // Typing the last digit of "010" gives "010)" with caret 4 instead of 3.
        r.caret = (grouped && separator && n == caret + 1 && n != Limit() && typed) ? caret + 1 : caret;
    } else {
        r.caret = (r.text.endsWith(QLatin1Char('-')) && typed) ? caret + 1 : caret;
    }
    // Grouping can drop digits and leave the caret past the end. Ten digits pasted into the
    // "###-###" mask arrive with caret 10, while the text is cut to 7 characters.
    r.caret = Clamp(r.caret, r.text);
    return r;
}

std::optional<QString> MaskEditor::GuideCut(const QString& text) const
{
    if (!HasGuide())
        return std::nullopt;
    if (text.size() > Guide().size())
        return text.left(text.size() - 1);
    return std::nullopt;
}

// Deletes the selection first and then inserts at the caret; an empty text therefore just deletes
// the selection. The caret must lie within the text, since QString::insert pads with blanks beyond
// the end.
void MaskEditor::Insert(EditState& s, const QString& text)
{
    s.text.replace(s.selStart, s.selLength, QString());
    if (s.selLength > 0)
        s.caret = s.selStart;
    s.text.insert(s.caret, text);
    s.caret += static_cast<int>(text.size());
    s.selStart = s.caret;
    s.selLength = 0;
}

void MaskEditor::ChangedInto(Step& step, EditState s) const
{
    const Rewriting r = Rewrite(s.text, s.caret);
    if (r.plain) {
        // Backspace from "123-" with the caret at 3 leaves "12-", which becomes "12" and counts as
        // two changes: one for the replacement here, one for the outer pass. The nested call meets
        // bare digits that stay the same, so it does not recurse again.
        if (r.text != s.text) {
            // The bare digits replace the text as an ordinary change, which is
            // handled (and reported) on its own first.
            ChangedInto(step, EditState::AtEnd(r.text));
        }
        s = EditState::At(r.text, r.caret);
    } else {
        s = EditState::At(r.text, r.caret);
    }
    // Trimming comes after grouping, because the guide's length includes separators. One character
    // goes per change and the caret moves to the end.
    if (const auto cut = GuideCut(s.text))
        s = EditState::AtEnd(*cut);
    ++step.changes;
    step.state = s;
}

Step MaskEditor::Changed(const EditState& state)
{
    Step step;
    step.state = state;
    ChangedInto(step, state);
    return step;
}

Step MaskEditor::Type(const EditState& state, int key, const QString& clipboard)
{
    Step step;
    step.state = state;
    // Clears the Delete flag from an earlier key, otherwise Rewrite would hold the caret back for
    // this character.
    KeyDown(0);
    const KeyVerdict v = FilterKey(key, static_cast<int>(state.text.size()), state.selLength, clipboard);
    if (v.wrongSound)
        ++step.wrongSounds;
    if (v.replacesText) {
        // A locked box or an identical text raises no change, but the caret still goes to the end
        // and the selection is cleared.
        if (!locked && v.newText != state.text)
            ChangedInto(step, EditState::AtEnd(v.newText));
        step.state.caret = static_cast<int>(step.state.text.size());
        step.state.selStart = step.state.caret;
        step.state.selLength = 0;
        return step;
    }
    // Reports the key as typed, not the filtered v.key, so the host also hears of refused keys and
    // of keys typed into a locked box.
    if (v.raiseKeyPress)
        step.keyPresses.append(key);
    if (v.key == 0 || locked)
        return step;

    EditState s = state;
    if (v.key == kKeyBackspace) {
        if (s.selLength > 0) {
            Insert(s, QString());
        } else if (s.caret > 0) {
            s.text.remove(s.caret - 1, 1);
            s.caret -= 1;
            s.selStart = s.caret;
        } else {
            return step;
        }
        ChangedInto(step, s);
        return step;
    }
    if (v.key == kKeyPaste) {
        // An empty paste over a selection still goes on, since Insert then deletes the selection.
        const QString pasted = PasteText(clipboard, static_cast<int>(s.text.size()), s.selLength);
        if (pasted.isEmpty() && s.selLength == 0)
            return step;
        Insert(s, pasted);
        ChangedInto(step, s);
        return step;
    }
    if (v.key < 32 || v.key > 126)
        return step;  // control characters enter no text; others go through TypeText
    Insert(s, QString(QChar(v.key)));
    ChangedInto(step, s);
    return step;
}

QString MaskEditor::PasteText(const QString& clipboard, int textLength, int selLength) const
{
    const int limit = Limit();
    if (limit <= 0)
        return clipboard;
    // The selection is about to be replaced, so its length counts as free. With maxLength 5, 4
    // characters and 2 of them selected, the room is 5 - (4 - 2) = 3.
    const int room = std::max(0, limit - 1 - (textLength - selLength));
    return clipboard.left(room);
}

Step MaskEditor::TypeText(const EditState& state, const QString& text, const QString& clipboard)
{
    Step total;
    total.state = state;
    for (const QString& ch : CharactersOf(text)) {
        const int key = KeyAsciiOf(ch.toUcs4().value(0));
        // The character itself is checked besides its code, because one that the code page lacks
        // also has code 63. Without that check Type would enter a "?" in its place.
        if (key >= 0 && key < 127 && ch.size() == 1 && ch[0].unicode() < 127) {
            const Step one = Type(total.state, key, clipboard);
            total.state = one.state;
            total.wrongSounds += one.wrongSounds;
            total.keyPresses += one.keyPresses;
            total.changes += one.changes;
            continue;
        }
        KeyDown(0);
        const KeyVerdict v =
            FilterKey(key, static_cast<int>(total.state.text.size()), total.state.selLength, clipboard);
        if (v.wrongSound)
            ++total.wrongSounds;
        if (v.raiseKeyPress)
            total.keyPresses.append(key);
        // From here v.key only says whether the character was accepted; the original character is
        // inserted, not its code.
        if (v.key == 0 || locked)
            continue;
        EditState s = total.state;
        Insert(s, ch);
        ChangedInto(total, s);
    }
    return total;
}

// The accepted characters enter in one edit, so grouping runs on the whole result and not after
// each character as in TypeText.
Step MaskEditor::Commit(const EditState& state, const QString& commit)
{
    Step step;
    step.state = state;
    QString accepted;
    int length = static_cast<int>(state.text.size());
    int selection = state.selLength;
    for (const QString& ch : CharactersOf(commit)) {
        const int key = KeyAsciiOf(ch.toUcs4().value(0));
        const KeyVerdict v = FilterKey(key, length, selection, {});
        if (v.wrongSound)
            ++step.wrongSounds;
        if (v.raiseKeyPress)
            step.keyPresses.append(key);
        if (v.key == 0)
            continue;
        accepted += ch;
        // Keeps count as if the accepted characters were already in the box, and the first one
        // uses up the selection. With maxLength 5 and 4 characters present, a commit of two lets
        // the first in and refuses the second with a sound.
        length = length - selection + static_cast<int>(ch.size());
        selection = 0;
    }
    if (accepted.isEmpty() || locked)
        return step;
    EditState s = state;
    Insert(s, accepted);
    ChangedInto(step, s);
    return step;
}

Step MaskEditor::PressDelete(const EditState& state)
{
    Step step;
    step.state = state;
    // Must come before ChangedInto, as Rewrite reads the flag to keep the caret in place.
    KeyDown(kKeyCodeDelete);
    if (locked)
        return step;
    EditState s = state;
    if (s.selLength > 0)
        Insert(s, QString());
    else if (s.caret < s.text.size())
        s.text.remove(s.caret, 1);
    else
        return step;
    // Deleting a separator counts as a change even though grouping restores it: "123-456" with the
    // caret at 3 becomes "123456" and then "123-456" again, caret still at 3.
    ChangedInto(step, s);
    return step;
}

} // namespace vel::tb
