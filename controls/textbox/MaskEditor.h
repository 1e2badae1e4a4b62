#pragma once

// The input rules of the masked text box as plain data and functions, free of
// widgets: which typed character a mask lets through, how the text is grouped
// again with separators after every change and where the caret lands, the
// inner box's length limit, and the guide shown over the untyped rest.
//
// The box (VelTextBox) asks these rules for every typed character and every
// change of its inner editor and applies the answers; the Type/Commit/...
// steps below compose the same rules with ordinary single-line editing, so
// whole typing sequences can be checked without a window.

#include <QList>
#include <QString>

#include <optional>

namespace vel::tb {

enum Mask : int {
    MK_NOT_VTB = 0,
    MK_CHAR_VTB = 1,
    MK_NUMBER_VTB = 2,
    MK_POST_VTB = 3,
    MK_PHON_VTB = 4,
    MK_JUMIN_VTB = 5,
    MK_CORP_VTB = 6,
    MK_CREDIT_VTB = 7,
    MK_CUSTOM_VTB = 8
};

enum WrongSound : int {
    IS_NOT_VTB = 0,
    IS_DEFAULT_VTB = 1,
    IS_ASTERISK_VTB = 2,
    IS_EXCLAMATION_VTB = 3,
    IS_HAND_VTB = 4,
    IS_QUESTION_VTB = 5,
    IS_CUSTOM_VTB = 6
};

// Typed character codes with a meaning of their own.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyPaste = 22;  // Ctrl+V
// Key code of the Delete key as KeyDown reports it.
inline constexpr int kKeyCodeDelete = 46;

// A mask outside 1..8 acts as MK_NOT_VTB.
int EffectiveMask(int mask);
// Masks 2..7 take digits only.
bool IsDigitMask(int mask);
// The inner box's own length limit: one more than the longest text the mask
// produces, or MaxLength + 1; 0 means no limit.
int LengthLimit(int mask, int maxLength);
// The guide pattern of a mask ("###-###" ...; CustomMask for the custom
// mask); empty for masks without a guide.
QString GuidePattern(int mask, const QString& customMask);
// The pattern as shown: "#" becomes the prompt character, "@" a blank.
QString GuideText(const QString& pattern, const QString& promptChar);
// The part of the guide for the positions not typed yet.
QString GuideRest(const QString& guide, int textLength);
// The character code the key filter sees for a typed character: the code
// itself below 128, the double-byte code page value (negative, as a signed
// 16-bit number) for Korean and other double-byte characters, and 63 ("?")
// for a character the code page lacks.
int KeyAsciiOf(char32_t ch);
// The codes of every character of a text, in order.
QList<int> KeyAsciiCodes(const QString& text);
// Every digit 0..9 of the text, in order.
QString DigitsOf(const QString& text);

// The answer of the key filter for one typed character.
struct KeyVerdict {
    int key = 0;               // what the inner box receives; 0 = nothing
    bool wrongSound = false;   // the wrong-input sound plays
    bool raiseKeyPress = true; // the host's KeyPress is raised (with the key as typed)
    bool replacesText = false; // Ctrl+V in a digit mask: `newText` becomes the whole text
    QString newText;
};

// The grouping of the text after a change.
struct Rewriting {
    QString text;        // the text after grouping
    int caret = 0;       // the caret after grouping
    bool plain = false;  // replaced by the bare digits without the guard: the
                         // change handling runs once more on them
};

// One box's editing state: text, caret and selection.
struct EditState {
    QString text;
    int caret = 0;
    int selStart = 0;
    int selLength = 0;

    static EditState At(const QString& text, int caret) { return {text, caret, caret, 0}; }
    static EditState AtEnd(const QString& text) { return At(text, static_cast<int>(text.size())); }
    friend bool operator==(const EditState&, const EditState&) = default;
};

// The outcome of one whole step (a typed key, a commit, a Delete, a change).
struct Step {
    EditState state;
    int wrongSounds = 0;   // how often the wrong-input sound played
    QList<int> keyPresses; // the KeyPress events raised, with their codes
    int changes = 0;       // the Change events raised
};

class MaskEditor {
public:
    // Settings of the box.
    int mask = MK_NOT_VTB;
    int maxLength = 0;
    QString customMask;
    QString promptChar = QStringLiteral("_");
    bool maskShow = false;
    bool locked = false;

    // Flags kept between keys.
    bool lastKeyBackspace = false;
    bool lastKeyDelete = false;

    int Limit() const { return LengthLimit(mask, maxLength); }
    // The guide text of the current mask, empty when it has none.
    QString Guide() const;
    // True when the current mask draws a guide (only while MaskShow is on).
    bool HasGuide() const;

    // A key went down (its key code as KeyDown reports it).
    void KeyDown(int keyCode) { lastKeyDelete = keyCode == kKeyCodeDelete; }
    // The key filter for one typed character code, given the inner box's text
    // length and selection length and the clipboard's text (read for Ctrl+V).
    KeyVerdict FilterKey(int key, int textLength, int selLength, const QString& clipboard);
    // The grouping after a change: `text` is the inner box's text after the
    // change and `caret` its caret then. Unchanged text for masks that do not
    // group.
    Rewriting Rewrite(const QString& text, int caret) const;
    // The guide's trimming: when the guide is shown and the text is longer
    // than the guide, the text without its last character.
    std::optional<QString> GuideCut(const QString& text) const;
    // What the box's own paste (Ctrl+V outside the digit masks) enters of the
    // clipboard's text: as much as fits below the length limit.
    QString PasteText(const QString& clipboard, int textLength, int selLength) const;

    // Whole steps as the box performs them.
    // A typed character code: 8 Backspace, 22 Ctrl+V, other control codes,
    // printable ASCII (other characters through TypeText).
    Step Type(const EditState& state, int key, const QString& clipboard = {});
    // Each character of the text typed in turn (key events with text).
    Step TypeText(const EditState& state, const QString& text, const QString& clipboard = {});
    // An input-method commit: every character goes through the key filter,
    // the accepted ones enter together.
    Step Commit(const EditState& state, const QString& commit);
    // The Delete key.
    Step PressDelete(const EditState& state);
    // The change handling on a state whose text has just changed.
    Step Changed(const EditState& state);

private:
    void ChangedInto(Step& step, EditState state) const;
    static void Insert(EditState& state, const QString& text);
};

} // namespace vel::tb
