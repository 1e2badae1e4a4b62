/*
 * Runs a single-line text box whose typed keys, composed text and pastes are judged by rules_
 * before they reach an inner line editor. Key presses, input method commits and pastes each ask
 * rules_.FilterKey for a verdict; the edit that follows comes back through the editor's
 * textChanged signal into Maintxt_Change, which reformats the text, raises Change and copies the
 * result to storedText_. Property setters store a value, call Changed and, where the look depends
 * on it, push the state to the editor through rfTextBoxSetting or rfAllPaint. Those pushes install
 * storedText_, so it has to follow the editor's text, or a later colour or font change would bring
 * old text back.
 */
#include "VelTextBox.h"

#include "VelCommon.h"
#include "VelError.h"
#include "VelAccessible.h"
#include "VelRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QStandardPaths>

#include <cmath>
#include <utility>

namespace vel {

namespace {

const QString& Name() { return VelTextBox::kControlName; }

// Defaults of a newly placed control.
constexpr qint32 kWhite = 0xFFFFFF;
// Red is the lowest byte: 255 + 128 * 256 + 0 * 65536 = 33023.
constexpr qint32 kOrange = 33023;  // red 255, green 128, blue 0
constexpr int kIBeam = 4;
// The line editor's own "no limit".
constexpr int kEditorNoLimit = 32767;

// One player serves all boxes in the process. It is a function-local static, so it is built on
// first use, and it is returned by reference so that SetSoundPlayer can swap it.
VelTextBox::SoundPlayer& SoundSlot()
{
    static VelTextBox::SoundPlayer player = [](int choice, const QString& customSound) {
        if (choice >= tb::IS_DEFAULT_VTB && choice <= tb::IS_QUESTION_VTB) {
            QApplication::beep();
            return;
        }
        // An empty path and a directory both fail isFile, so they end in silence like an unknown
        // choice.
        if (choice != tb::IS_CUSTOM_VTB || !QFileInfo(customSound).isFile())
            return;
        // Played in the background: typing never waits, and a file that
        // cannot be played gives silence.
        for (const char* program : {"paplay", "aplay"}) {
            // The first program found is used; with neither installed the loop runs out and
            // nothing is played.
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
            if (!path.isEmpty()) {
                // The path goes as an argument of its own with no shell between, so spaces in a
                // file name need no quoting.
                QProcess::startDetached(path, {customSound});
                return;
            }
        }
    };
    return player;
}

// Shows the password character the control was given.
class PasswordStyle : public QProxyStyle {
public:
    // Overrides one hint and leaves the rest to the base style. While the character is null, the
    // base style's own password character shows.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter && !character.isNull())
            return character.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QChar character;
};

// Values other than 1 and 2 fall to the left. This matters for values from ReadProperties, which
// do not pass the range check in SetTextAlign.
Qt::Alignment AlignmentOf(int textAlign)
{
    switch (textAlign) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Colour numbers stored as any integer type (JSON gives 64-bit values).
qint32 ReadColour(const QVariant& v)
{
    // Going through quint32 keeps the low 32 bits, so a colour stored unsigned comes back with its
    // sign: 4294967295 becomes -1. An invalid variant gives 0, which is black.
    return v.isValid() ? static_cast<qint32>(static_cast<quint32>(v.toLongLong())) : 0;
}

// Accepts a pixmap, an image or the bytes of an encoded picture. Bytes that cannot be decoded and
// values of other types give a null pixmap, not an error.
QPixmap ReadPicture(const QVariant& v)
{
    // The exact type is compared too, because canConvert is also true for types that Qt can merely
    // turn into a pixmap, such as an image.
    if (v.canConvert<QPixmap>() && v.metaType() == QMetaType::fromType<QPixmap>())
        return v.value<QPixmap>();
    if (v.metaType() == QMetaType::fromType<QImage>())
        return QPixmap::fromImage(v.value<QImage>());
    if (v.metaType() == QMetaType::fromType<QByteArray>()) {
        QPixmap p;
        p.loadFromData(v.toByteArray());
        return p;
    }
    return {};
}

// An empty result means that no font was set: rfTextBoxSetting then leaves the editor's font alone
// and TextFont reports that one. Text is taken in the form QFont::fromString reads.
std::optional<QFont> ReadFont(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<QFont>())
        return v.value<QFont>();
    if (v.metaType() == QMetaType::fromType<QString>() && !v.toString().isEmpty()) {
        QFont f;
        if (f.fromString(v.toString()))
            return f;
    }
    return std::nullopt;
}

// The character code a typed key gives: Ctrl+letter 1..26, Backspace 8,
// Enter 13, Esc 27, else the typed text (several codes when a key event
// carries several characters). Alt and other keys give none.
QList<QPair<int, QString>> TypedCodes(const QKeyEvent* e)
{
    QList<QPair<int, QString>> out;
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return out;
    const int key = e->key();
    if (mods & Qt::ControlModifier) {
        // Ctrl+V gives 86 - 65 + 1 = 22. The empty string marks a code with no character to
        // insert. Ctrl with a key that is not a letter returns an empty list, so Ctrl+Left still
        // reaches the editor as a caret movement.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            out.append({key - Qt::Key_A + 1, QString()});
        return out;
    }
    // These keys are settled before the text is looked at, since their text is a control character
    // that the loop below drops.
    switch (key) {
    case Qt::Key_Backspace: out.append({tb::kKeyBackspace, QString()}); return out;
    case Qt::Key_Return:
    case Qt::Key_Enter: out.append({13, QString()}); return out;
    case Qt::Key_Escape: out.append({27, QString()}); return out;
    default: break;
    }
    // Working in UCS-4 keeps a character outside the 16-bit range whole, so it is judged once and
    // not as two surrogate halves.
    for (const char32_t c : e->text().toUcs4()) {
        // Control characters are left out, so a key such as Delete ends with an empty list and
        // Maintxt_KeyPress hands it to the editor.
        if (c < 32 || c == 127)
            continue;
        out.append({tb::KeyAsciiOf(c), QString::fromUcs4(&c, 1)});
    }
    return out;
}

void ReportFailure(const VelError& error) { ReportError(error); }

} // namespace

// ---- the inner editor ------------------------------------------------------------

// A frameless line editor whose keys, commits and mouse go through the
// control's handlers; it paints the mask guide behind its text.
class VelTextBoxEdit : public QLineEdit {
public:
    explicit VelTextBoxEdit(VelTextBox* owner) : QLineEdit(owner), owner_(owner)
    {
        // The box draws the border itself in composeImage, so the editor's frame would be a second
        // one.
        setFrame(false);
        // Without tracking, moves would arrive only while a button is held, and both MouseMove and
        // the cursor set-up depend on the other moves.
        setMouseTracking(true);
        setAttribute(Qt::WA_InputMethodEnabled, true);
        setStyle(&style_);
    }
    // setStyle does not take ownership, and style_ is destroyed before the QLineEdit base. Letting
    // go of it here keeps the base's destructor from using a dead style.
    ~VelTextBoxEdit() override { setStyle(nullptr); }

    PasswordStyle& passwordStyle() { return style_; }

    // Where the text ends on the screen (the guide follows it).
    int TextEndX() const
    {
        // Measures from the caret instead of from the left edge, so scrolling and centring are
        // already accounted for.
        const QFontMetrics fm(font());
        const int caretX = cursorRect().x() + 5;
        // The displayed text is measured, not the real one, because in password mode the two have
        // different widths.
        const QString shown = displayText();
        // Adds the width of what follows the caret: with "12/34" and the caret at 2, that is the
        // width of "/34".
        int x = caretX + fm.horizontalAdvance(shown.mid(cursorPosition()));
        // Text under composition is not part of displayText. The caret stands inside it, so the
        // piece after the composition caret still has to be added.
        if (!preedit_.isEmpty())
            x += fm.horizontalAdvance(preedit_.mid(std::max(preeditCursor_, 0)));
        return x;
    }

protected:
    bool event(QEvent* e) override
    {
        // Accepting a ShortcutOverride makes Qt deliver the key to this widget as a normal key
        // press; leaving it ignored lets a matching shortcut fire.
        if (e->type() == QEvent::ShortcutOverride) {
            // The host window's Ctrl+ and Alt+ shortcuts win over the box,
            // except for the editing keys the box really uses.
            auto* ke = static_cast<QKeyEvent*>(e);
            const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
            if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
                if (ke == QKeySequence::Copy || ke == QKeySequence::Cut || ke == QKeySequence::Paste ||
                    ke == QKeySequence::Undo || isNavigation(ke->key())) {
                    e->accept();
                    return true;
                }
                // The base class is not asked here, because QLineEdit claims further combinations
                // for itself, such as select all, and the window would then miss them.
                e->ignore();
                return false;
            }
        }
        return QLineEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        try {
            // True means that the editor still has to process the key; false means that the box
            // has finished with it. If a VelError is thrown, the editor does not get the key.
            if (owner_->Maintxt_KeyPress(e))
                QLineEdit::keyPressEvent(e);
        } catch (const VelError& err) {
            ReportFailure(err);
        }
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        emit owner_->KeyUp(VirtualKeyCode(e->key()), ShiftCode(e->modifiers()));
        QLineEdit::keyReleaseEvent(e);
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // The composition is remembered for TextEndX, which places the mask guide behind it. It is
        // replaced on each event, so an ended composition leaves an empty string.
        preedit_ = e->preeditString();
        preeditCursor_ = 0;
        for (const QInputMethodEvent::Attribute& a : e->attributes())
            if (a.type == QInputMethodEvent::Cursor)
                preeditCursor_ = a.start;
        // Nothing is being committed yet, so there is nothing to filter and the event goes on
        // unchanged.
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        // Starts with the same composition but no commit string. If Maintxt_Commit throws before
        // it fills in the accepted text, the commit is dropped while the composition display stays
        // right.
        QInputMethodEvent passOn(e->preeditString(), e->attributes());
        try {
            owner_->Maintxt_Commit(e, passOn);
        } catch (const VelError& err) {
            ReportFailure(err);
        }
        QLineEdit::inputMethodEvent(&passOn);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // mouseMoveEvent reads this flag to refresh the guide while a selection is being dragged.
        owner_->mouseDownOverEdit_ = true;
        if (owner_->maskShow_)
            guarded([this] { owner_->rfSelDrawMask(); });
        const MouseArgs m = MouseButtonArgs(*e, kTwipsPerPixel);
        emit owner_->MouseDown(m.button, m.shift, m.x, m.y);
        QLineEdit::mousePressEvent(e);
    }

    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu* menu = createStandardContextMenu();
        // popup returns at once, so the menu has to outlive this function and frees itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's paste goes through the box's rules, not straight in.
        const QString pasteCaption = QLineEdit::tr("&Paste");
        for (QAction* paste : menu->actions()) {
            // The caption comes from QLineEdit's own translation, so the match works in whatever
            // language the menu was built. Only the start is compared because Qt may append the
            // shortcut to the caption.
            if (!paste->text().startsWith(pasteCaption))
                continue;
            paste->setObjectName(QStringLiteral("edit-paste"));
            // The editor's own connection has to go first; otherwise one click would also insert
            // the clipboard unfiltered.
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this,
                    [this] { guarded([this] { owner_->PasteThroughFilter(QGuiApplication::clipboard()->text()); }); });
            break;
        }
        menu->popup(e->globalPos());
    }

    void dropEvent(QDropEvent* e) override
    {
        if (e->source() == this || !e->mimeData()->hasText() || isReadOnly()) {
            // A move inside the box rearranges text it already holds.
            QLineEdit::dropEvent(e);
            return;
        }
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);  // ends the drop caret
        // PasteThroughFilter inserts at the caret, so the caret moves to the drop point first.
        // This also clears the selection, so dropped text is added and does not replace what was
        // selected.
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        guarded([&] { owner_->PasteThroughFilter(e->mimeData()->text()); });
        e->acceptProposedAction();
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        owner_->mouseDownOverEdit_ = false;
        // This branch returns before the base handler, which would paste the selection clipboard
        // directly. It raises MouseUp but no Click.
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // The selection clipboard's paste: the same rules as Ctrl+V.
            if (!isReadOnly()) {
                // insert replaces selected text, so the selection is cleared to make this paste an
                // addition at the caret.
                deselect();
                guarded([this] {
                    owner_->PasteThroughFilter(QGuiApplication::clipboard()->text(QClipboard::Selection));
                });
            }
            const MouseArgs m = MouseButtonArgs(*e, kTwipsPerPixel);
            emit owner_->MouseUp(m.button, m.shift, m.x, m.y);
            return;
        }
        // The editor goes first, so handlers of MouseUp and Click see the final caret and
        // selection. MouseUp comes before Click.
        QLineEdit::mouseReleaseEvent(e);
        const MouseArgs m = MouseButtonArgs(*e, kTwipsPerPixel);
        emit owner_->MouseUp(m.button, m.shift, m.x, m.y);
        // A press that is dragged out of the editor and released there does not count as a click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit owner_->Click();
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseDoubleClickEvent(e);
        if (owner_->maskShow_)
            guarded([this] { owner_->rfSelDrawMask(); });
        emit owner_->DbClick();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        guarded([&] {
            RunProcedure(Name(), QStringLiteral("Maintxt_MouseMove"), QStringLiteral("E3"), [&] {
                // The cursor is set once per visit, not on each move. VelTextBox::mouseMoveEvent
                // clears the flag when the pointer is over the box outside the editor, and the
                // next move in here sets the cursor again.
                if (!owner_->cursorApplied_) {
                    SetCurrentCursor(owner_->mouseCursor_, owner_->mouseIcon_);
                    SetClassCursor(this, owner_->mouseCursor_, owner_->mouseIcon_);
                    owner_->cursorApplied_ = true;
                }
                if (owner_->mouseDownOverEdit_ && owner_->maskShow_)
                    owner_->rfSelDrawMask();
            });
        });
        // guarded has absorbed a VelError by now, so MouseMove is raised and the editor gets the
        // event even if the cursor step failed.
        const MouseArgs m = MouseMoveArgs(*e, kTwipsPerPixel);
        emit owner_->MouseMove(m.button, m.shift, m.x, m.y);
        QLineEdit::mouseMoveEvent(e);
    }

    void showEvent(QShowEvent* e) override
    {
        QLineEdit::showEvent(e);
        followOwnerName();
    }

    void focusInEvent(QFocusEvent* e) override
    {
        // Done before the base handles the focus, so a label or name given since the last time is
        // in place when the focus is announced.
        followOwnerName();
        QLineEdit::focusInEvent(e);
        if (owner_->maskShow_)
            guarded([this] { owner_->rfSelDrawMask(); });
        // Switching windows, or opening and closing a popup such as the context menu, is not
        // entering the box. focusOutEvent makes the same exception, which keeps GotFocus and
        // LostFocus in pairs.
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            emit owner_->GotFocus();
    }

    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        if (owner_->maskShow_)
            guarded([this] { owner_->rfSelDrawMask(); });
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            emit owner_->LostFocus();
    }

    void paintEvent(QPaintEvent* e) override
    {
        // The editor's own image (text, selection, caret, composition), then
        // the guide over it in the same pass, so every repaint keeps it.
        QLineEdit::paintEvent(e);
        try {
            QPainter p(this);
            drawGuide(p);
        } catch (const VelError& err) {
            ReportFailure(err);
        }
    }

private:
    // With Ctrl held these keys move or delete by word or jump to an end, so the editor claims
    // them. Up, Down and Tab are not in the list and stay free for window shortcuts.
    static bool isNavigation(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Insert: return true;
        default: return false;
        }
    }

    // The editor takes the focus for the box, so a screen reader announces
    // it: it carries the box's name (the window's name for the box or its
    // label's text).
    void followOwnerName()
    {
        const QAccessibleInterface* box = QAccessible::queryAccessibleInterface(owner_);
        const QString name = box ? box->text(QAccessible::Name) : QString();
        // Setting a name notifies assistive technology, so an unchanged name is not set again on
        // each show and focus.
        if (accessibleName() != name)
            setAccessibleName(name);
    }

    // Reports a VelError here so that it does not travel out through Qt's event dispatch, and lets
    // the caller carry on with its next line. Other exception types are not caught.
    template <class F>
    static void guarded(F&& body)
    {
        try {
            body();
        } catch (const VelError& err) {
            ReportFailure(err);
        }
    }

    // The untyped rest of the mask's pattern, in the mask colour, right
    // behind the typed text (centred text: behind its centred position;
    // right-aligned text shows no guide).
    void drawGuide(QPainter& p) const
    {
        if (!owner_->rules_.HasGuide() || owner_->textAlign_ == 1)
            return;
        RunProcedure(Name(), QStringLiteral("rfDrawMask"), QStringLiteral("F3"), [&] {
            const QString rest = tb::GuideRest(owner_->rules_.Guide(), static_cast<int>(text().size()));
            if (rest.isEmpty())
                return;
            const QFont f = font();
            // A font sized in pixels has no point size and pointSizeF returns -1. It is then
            // converted at 96 pixels to the inch: 16 pixels give 16 * 72 / 96 = 12 points.
            const double points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
            SelectFont(p, f.family(), RoundHalfEven(points), f.italic(), f.strikeOut(), f.underline(),
                       f.bold());
            // Rounding the size can give the painter's font a different ascent from the editor's.
            // Shifting by the difference puts both on one baseline: ascents of 15 and 14 move the
            // guide down by 1.
            const int top = cursorRect().y() + (QFontMetrics(font()).ascent() - p.fontMetrics().ascent());
            DrawTextAt(p, owner_->maskColor_, TextEndX(), top, rest, 0, false);
        });
    }

    VelTextBox* owner_;
    PasswordStyle style_;
    // Composition text now on display, which text() does not contain, and below it the caret's
    // offset within that text.
    QString preedit_;
    int preeditCursor_ = 0;
};

// ---- the control ------------------------------------------------------------------

VelTextBox::VelTextBox(QWidget* parent) : VelControlBase(kControlName, kClassName, parent)
{
    maintxt_ = new VelTextBoxEdit(this);
    // Focus given to the box goes on to the editor, where the keys are handled.
    setFocusProxy(maintxt_);
    setFocusPolicy(Qt::StrongFocus);
    // Connected before InitProperties, so the initial text already passes through Maintxt_Change.
    // A VelError is stopped here because the slot runs inside Qt's signal code.
    connect(maintxt_, &QLineEdit::textChanged, this, [this] {
        try {
            Maintxt_Change();
        } catch (const VelError& err) {
            ReportFailure(err);
        }
    });
    // The size has to be set before InitProperties, which lays out the editor and composes the
    // background from width() and height().
    resize(100, 25);
    InitProperties();
}

VelTextBox::~VelTextBox()
{
    DestroyToolTip(tipEdit_);
    // The editor goes while the box is still whole. Left to the base class,
    // it would outlive the box's own part: the base's destructor takes the
    // focus from it, and its focus-out handler would read the box and raise
    // LostFocus on what is no longer a text box.
    delete std::exchange(maintxt_, nullptr);
}

QLineEdit* VelTextBox::Maintxt() const { return maintxt_; }

// Returns the former player, so a caller can put it back later. The change reaches all boxes; an
// empty function is allowed and gives silence.
VelTextBox::SoundPlayer VelTextBox::SetSoundPlayer(SoundPlayer player)
{
    return std::exchange(SoundSlot(), std::move(player));
}

// Throws unconditionally, so a setter that calls it before assigning leaves the property as it
// was.
void VelTextBox::Refuse(const QString& property) const
{
    throw InvalidPropertyValue(Name(), property);
}

// Gives the members a zero, empty or false base for InitProperties and ReadProperties to fill. It
// touches neither rules_ nor the editor, so both callers have to bring those up to date
// afterwards.
void VelTextBox::ClearProperties()
{
    backColor_ = borderColor_ = textColor_ = maskColor_ = tip_.foreColor = tip_.backColor = 0;
    borderTextMargin_ = maxLength_ = mouseCursor_ = tip_.style = tip_.opacity = 0;
    tip_.hoverTime = tip_.popupTime = tip_.icon = mask_ = wrongSound_ = textAlign_ = 0;
    storedText_.clear();
    passwordChar_.clear();
    mouseIcon_ = QPixmap();
    tip_.bodyText.clear();
    tip_.titleText.clear();
    customMask_.clear();
    promptChar_.clear();
    customSound_.clear();
    tip_.centered = locked_ = maskShow_ = enabled_ = false;
    textFont_.reset();
}

void VelTextBox::InitProperties()
{
    RunProcedure(Name(), QStringLiteral("UserControl_InitProperties"), QStringLiteral("E6"), [&] {
        // Properties not assigned below keep this base: no password character, no length limit
        // value, no custom mask or sound, and not locked.
        ClearProperties();
        textFont_ = font();  // the container's font
        mouseCursor_ = kIBeam;
        textColor_ = 0;
        storedText_ = Name();
        borderTextMargin_ = 4;
        borderColor_ = 0;
        backColor_ = kWhite;
        tip_.hoverTime = -1;
        tip_.popupTime = -1;
        tip_.icon = 0;
        tip_.opacity = 100;
        tip_.backColor = kWhite;
        tip_.foreColor = 0;
        tip_.style = 0;
        tip_.centered = false;
        tip_.titleText = QStringLiteral("Title");
        tip_.bodyText = Name();
        mask_ = tb::MK_NOT_VTB;
        promptChar_ = QStringLiteral("_");
        wrongSound_ = tb::IS_NOT_VTB;
        maskShow_ = false;
        maskColor_ = kOrange;
        textAlign_ = 0;
        enabled_ = true;
        // rules_ holds its own copies. They have to be set before rfAllPaint, because that assigns
        // the text and so runs Maintxt_Change, which rewrites by them. The maximum length is
        // copied later, in rfTextMaxLength.
        rules_.mask = mask_;
        rules_.customMask = customMask_;
        rules_.promptChar = promptChar_;
        rules_.maskShow = maskShow_;
        rfAllPaint();
        // The widget is switched directly and not through SetEnabled, which would also call
        // Changed for a mere starting value.
        QWidget::setEnabled(enabled_);
    });
}

// ---- persistence ------------------------------------------------------------------

void VelTextBox::ReadProperties(const PropertyBag& bag)
{
    // Values go straight into the members, without the setters' range checks, colour translation
    // or calls to Changed. Invalid values turn into 0, false, an empty string or a null picture.
    RunProcedure(Name(), QStringLiteral("UserControl_ReadProperties"), QStringLiteral("E8"), [&] {
        ClearProperties();
        backColor_ = ReadColour(bag.Read(QStringLiteral("BackColor")));
        borderColor_ = ReadColour(bag.Read(QStringLiteral("BorderColor")));
        textFont_ = ReadFont(bag.Read(QStringLiteral("TextFont")));
        storedText_ = bag.Read(QStringLiteral("Text")).toString();
        borderTextMargin_ = bag.Read(QStringLiteral("BorderTextMargin")).toInt();
        passwordChar_ = bag.Read(QStringLiteral("PasswordChar")).toString();
        maxLength_ = bag.Read(QStringLiteral("MaxLength")).toInt();
        mouseCursor_ = bag.Read(QStringLiteral("MouseCursor")).toInt();
        mouseIcon_ = ReadPicture(bag.Read(QStringLiteral("MouseIcon")));
        textColor_ = ReadColour(bag.Read(QStringLiteral("TextColor")));
        tip_.opacity = bag.Read(QStringLiteral("ToolTipOpacity")).toInt();
        tip_.icon = bag.Read(QStringLiteral("ToolTipIcon")).toInt();
        tip_.popupTime = bag.Read(QStringLiteral("ToolTipPopupTime")).toInt();
        tip_.hoverTime = bag.Read(QStringLiteral("ToolTipHoverTime")).toInt();
        tip_.backColor = ReadColour(bag.Read(QStringLiteral("ToolTipBackColor")));
        tip_.foreColor = ReadColour(bag.Read(QStringLiteral("ToolTipForeColor")));
        tip_.style = bag.Read(QStringLiteral("ToolTipStyle")).toInt();
        tip_.centered = bag.Read(QStringLiteral("ToolTipCentered")).toBool();
        tip_.titleText = bag.Read(QStringLiteral("ToolTipTitleText")).toString();
        tip_.bodyText = bag.Read(QStringLiteral("ToolTipBodyText")).toString();
        locked_ = bag.Read(QStringLiteral("Locked")).toBool();
        mask_ = bag.Read(QStringLiteral("Mask")).toInt();
        promptChar_ = bag.Read(QStringLiteral("PromptChar")).toString();
        wrongSound_ = bag.Read(QStringLiteral("WrongSound")).toInt();
        customSound_ = bag.Read(QStringLiteral("CustomSound")).toString();
        maskShow_ = bag.Read(QStringLiteral("MaskShow")).toBool();
        maskColor_ = ReadColour(bag.Read(QStringLiteral("MaskColor")));
        customMask_ = bag.Read(QStringLiteral("CustomMask")).toString();
        textAlign_ = bag.Read(QStringLiteral("TextAlign")).toInt();
        enabled_ = bag.Read(QStringLiteral("Enabled")).toBool();
        // As in InitProperties, the rules come before the text is put into the editor; otherwise
        // the loaded text would be rewritten by the mask held before.
        rules_.mask = mask_;
        rules_.customMask = customMask_;
        rules_.promptChar = promptChar_;
        rules_.maskShow = maskShow_;

        rfTextBoxSetting();
        rfAllToolTipCreate();
        rfAllPaint();
        QWidget::setEnabled(enabled_);
    });
}

void VelTextBox::WriteProperties(PropertyBag& bag) const
{
    RunProcedure(Name(), QStringLiteral("UserControl_WriteProperties"), QStringLiteral("E9"), [&] {
        bag.Write(QStringLiteral("BackColor"), backColor_);
        bag.Write(QStringLiteral("BorderColor"), borderColor_);
        // Writes the font in effect. A box with no font of its own therefore saves the editor's
        // font, and has it set explicitly after loading.
        bag.Write(QStringLiteral("TextFont"), TextFont());
        // The stored text is the one that Maintxt_Change copies back after rewriting, so typed
        // text is saved as well as text set by the host.
        bag.Write(QStringLiteral("Text"), storedText_);
        bag.Write(QStringLiteral("BorderTextMargin"), borderTextMargin_);
        bag.Write(QStringLiteral("PasswordChar"), passwordChar_);
        bag.Write(QStringLiteral("MaxLength"), maxLength_);
        bag.Write(QStringLiteral("MouseCursor"), mouseCursor_);
        bag.Write(QStringLiteral("MouseIcon"), mouseIcon_);
        bag.Write(QStringLiteral("TextColor"), textColor_);
        writeToolTipValues(bag);
        bag.Write(QStringLiteral("Locked"), locked_);
        bag.Write(QStringLiteral("Mask"), mask_);
        bag.Write(QStringLiteral("PromptChar"), promptChar_);
        bag.Write(QStringLiteral("WrongSound"), wrongSound_);
        bag.Write(QStringLiteral("CustomSound"), customSound_);
        bag.Write(QStringLiteral("MaskShow"), maskShow_);
        bag.Write(QStringLiteral("MaskColor"), maskColor_);
        bag.Write(QStringLiteral("CustomMask"), customMask_);
        bag.Write(QStringLiteral("TextAlign"), textAlign_);
        bag.Write(QStringLiteral("Enabled"), enabled_);
    });
}

// ---- properties --------------------------------------------------------------------

QFont VelTextBox::TextFont() const { return textFont_.value_or(maintxt_->font()); }

void VelTextBox::SetTextFont(const QFont& font)
{
    textFont_ = font;
    Changed(QStringLiteral("TextFont"));
    rfTextBoxSetting();
}

void VelTextBox::SetMaxLength(int value)
{
    maxLength_ = value;
    Changed(QStringLiteral("MaxLength"));
}

void VelTextBox::SetPasswordChar(const QString& value)
{
    // Of several characters the last is kept, so "ab" gives "b". An empty string stays empty and
    // turns masking off in rfTextBoxSetting.
    passwordChar_ = value.size() > 1 ? value.right(1) : value;
    Changed(QStringLiteral("PasswordChar"));
    rfTextBoxSetting();
}

void VelTextBox::SetTextColor(qint32 value)
{
    textColor_ = TranslateColor(value);
    Changed(QStringLiteral("TextColor"));
    rfTextBoxSetting();
}

// Reads the editor and not storedText_, so a Change handler gets the new text although storedText_
// is assigned only after the signal.
QString VelTextBox::Text() const { return maintxt_->text(); }

// rfAllPaint reaches rfTextBoxSetting, which installs the text if it differs from the editor's.
// Maintxt_Change then runs, so storedText_ can end up as the reformatted form of the value given.
void VelTextBox::SetText(const QString& value)
{
    storedText_ = value;
    Changed(QStringLiteral("Text"));
    rfAllPaint();
}

void VelTextBox::SetBorderTextMargin(int value)
{
    // 0 and 255 are both allowed. The check comes before the assignment, so a refused value
    // changes nothing.
    if (value < 0 || value > 255)
        Refuse(QStringLiteral("BorderTextMargin"));
    borderTextMargin_ = value;
    Changed(QStringLiteral("BorderTextMargin"));
    rfTextBoxSetting();
}

void VelTextBox::SetBorderColor(qint32 value)
{
    borderColor_ = TranslateColor(value);
    Changed(QStringLiteral("BorderColor"));
    rfAllPaint();
}

void VelTextBox::SetBackColor(qint32 value)
{
    backColor_ = TranslateColor(value);
    Changed(QStringLiteral("BackColor"));
    rfTextBoxSetting();
    rfAllPaint();
}

void VelTextBox::SetLocked(bool value)
{
    locked_ = value;
    Changed(QStringLiteral("Locked"));
}

// The value is kept twice: WriteProperties saves mask_, while rules_ works from its own copy. A
// new way of changing the mask has to set both.
void VelTextBox::SetMask(int value)
{
    mask_ = value;
    rules_.mask = value;
    Changed(QStringLiteral("Mask"));
    rfAllPaint();
}

void VelTextBox::SetPromptChar(const QString& value)
{
    promptChar_ = value;
    rules_.promptChar = value;
    Changed(QStringLiteral("PromptChar"));
}

// Any number is stored; rfWrongSoundPlay stays silent for those outside its range.
void VelTextBox::SetWrongSound(int value)
{
    wrongSound_ = value;
    Changed(QStringLiteral("WrongSound"));
}

void VelTextBox::SetCustomSound(const QString& value)
{
    customSound_ = value;
    Changed(QStringLiteral("CustomSound"));
}

void VelTextBox::SetMaskShow(bool value)
{
    maskShow_ = value;
    rules_.maskShow = value;
    Changed(QStringLiteral("MaskShow"));
    rfAllPaint();
}

void VelTextBox::SetMaskColor(qint32 value)
{
    maskColor_ = TranslateColor(value);
    Changed(QStringLiteral("MaskColor"));
    rfAllPaint();
}

void VelTextBox::SetCustomMask(const QString& value)
{
    customMask_ = value;
    rules_.customMask = value;
    Changed(QStringLiteral("CustomMask"));
    rfAllPaint();
}

void VelTextBox::SetTextAlign(int value)
{
    if (value < 0 || value > 2)
        Refuse(QStringLiteral("TextAlign"));
    // If Changed or the new layout throws a VelError, the old value is put back and the caller
    // gets an invalid property error in its place.
    const int previous = textAlign_;
    textAlign_ = value;
    try {
        Changed(QStringLiteral("TextAlign"));
        rfTextBoxSetting();
    } catch (const VelError&) {
        textAlign_ = previous;
        Refuse(QStringLiteral("TextAlign"));
    }
}

void VelTextBox::SetEnabled(bool value)
{
    enabled_ = value;
    Changed(QStringLiteral("Enabled"));
    QWidget::setEnabled(value);
}

// Gives the left end of a selection, whichever end the caret is on. Without a selection
// selectionStart is -1, so the caret position is used.
int VelTextBox::SelStart() const
{
    return maintxt_->hasSelectedText() ? maintxt_->selectionStart() : maintxt_->cursorPosition();
}

void VelTextBox::SetSelStart(int value)
{
    if (value < 0)
        Refuse(QStringLiteral("SelStart"));
    // A position past the end is brought back to it: 9 in a text of 5 characters becomes 5. Moving
    // the caret also clears the selection.
    maintxt_->setCursorPosition(std::min(value, static_cast<int>(maintxt_->text().size())));
}

QString VelTextBox::SelText() const { return maintxt_->selectedText(); }

// insert replaces the selection, or adds at the caret when there is none. The result is
// reformatted in Maintxt_Change, but FilterKey is not asked.
void VelTextBox::SetSelText(const QString& value) { maintxt_->insert(value); }

int VelTextBox::SelLength() const { return static_cast<int>(maintxt_->selectedText().size()); }

void VelTextBox::SetSelLength(int value)
{
    if (value < 0)
        Refuse(QStringLiteral("SelLength"));
    const int start = SelStart();
    // The length is cut to what follows the start: a text of 10 with start 8 and a value of 5
    // selects 2. A result of 0 clears the selection.
    const int length = std::min(value, static_cast<int>(maintxt_->text().size()) - start);
    if (length <= 0)
        maintxt_->setCursorPosition(start);
    else
        maintxt_->setSelection(start, length);
}

// ---- layout and painting ---------------------------------------------------------------

void VelTextBox::rfTextMaxLength()
{
    RunProcedure(Name(), QStringLiteral("rfTextMaxLength"), QStringLiteral("F7"), [&] {
        rules_.maxLength = maxLength_;
        // The editor itself holds no more than the box takes, so no route
        // around the key filter goes past it; a longer text the host
        // assigned stays whole.
        const int limit = rules_.Limit();
        const int text = static_cast<int>(maintxt_->text().size());
        // A limit of 11 gives a cap of 10, but 14 characters already in the box raise the cap to
        // 14 so that none are cut off. A limit of 0 or less means no limit.
        const int cap = limit > 0 ? std::max(limit - 1, text) : kEditorNoLimit;
        // setMaxLength disturbs the caret and the selection, so it is called only for a real
        // change and both are put back after it.
        if (maintxt_->maxLength() != cap) {
            const int start = maintxt_->selectionStart();
            const int length = static_cast<int>(maintxt_->selectedText().size());
            const int caret = maintxt_->cursorPosition();
            maintxt_->setMaxLength(cap);
            // A caret at the left end means that the text was selected from right to left. The
            // negative length restores that: start 2, length 3 and caret 2 become setSelection(5,
            // -3), which leaves the caret at 2.
            if (length > 0 && start >= 0)
                maintxt_->setSelection(caret == start ? start + length : start,
                                       caret == start ? -length : length);
            else
                maintxt_->setCursorPosition(caret);
        }
    });
}

// Pushes the stored state to the editor and can be repeated freely, as many setters and rfAllPaint
// call it. The text is settled before rfTextMaxLength, which reads its length; the geometry comes
// last, since the size hint depends on the font.
void VelTextBox::rfTextBoxSetting()
{
    RunProcedure(Name(), QStringLiteral("rfTextBoxSetting"), QStringLiteral("F6"), [&] {
        if (textFont_)
            maintxt_->setFont(*textFont_);
        QPalette pal = maintxt_->palette();
        const QColor back = ToQColor(backColor_);
        const QColor fore = ToQColor(textColor_);
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, QPalette::Base, back);
            pal.setColor(g, QPalette::Window, back);
            // The disabled text colour is left as the palette has it, so a disabled box can still
            // look different from an enabled one.
            if (g != QPalette::Disabled)
                pal.setColor(g, QPalette::Text, fore);
        }
        maintxt_->setPalette(pal);
        maintxt_->setAutoFillBackground(true);

        // Without this test, changing a colour would reset the caret.
        if (maintxt_->text() != storedText_) {
            // The cap is raised first, because setText would otherwise cut the text to the old
            // one. rfTextMaxLength below sets the proper cap again.
            if (maintxt_->maxLength() < storedText_.size())
                maintxt_->setMaxLength(static_cast<int>(storedText_.size()));
            maintxt_->setText(storedText_);
        }

        maintxt_->setReadOnly(locked_);
        // The cast holds because the constructor creates the editor as a VelTextBoxEdit.
        auto* edit = static_cast<VelTextBoxEdit*>(maintxt_);
        if (passwordChar_.isEmpty()) {
            maintxt_->setEchoMode(QLineEdit::Normal);
        } else {
            if (edit->passwordStyle().character != passwordChar_.at(0)) {
                edit->passwordStyle().character = passwordChar_.at(0);
                // The editor reads its password character on a style change.
                QEvent styleChange(QEvent::StyleChange);
                QApplication::sendEvent(maintxt_, &styleChange);
            }
            maintxt_->setEchoMode(QLineEdit::Password);
        }
        maintxt_->setAlignment(AlignmentOf(textAlign_));
        rfTextMaxLength();

        const int w = width();
        const int h = height();
        const int editHeight = maintxt_->sizeHint().height();
        // Centres the editor vertically, with halves rounded away from zero: heights of 25 and 20
        // give 12.5 - 10 = 2.5, so the top is 3.
        const int top = static_cast<int>(std::lround(h / 2.0 - editHeight / 2.0));
        // Leaves one pixel for the border plus the margin on both sides: a width of 100 and a
        // margin of 4 give a left edge of 5 and a width of 90, with 5 left on the right.
        maintxt_->setGeometry(borderTextMargin_ + 1, top, w - (2 * borderTextMargin_ + 2), editHeight);
    });
}

void VelTextBox::composeImage()
{
    const int w = width();
    const int h = height();
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels while the drawing below uses logical ones: 100 by 25 at
    // a ratio of 2 is 200 by 50. The minimum of 1 is there because nothing can be painted on an
    // empty pixmap.
    QPixmap image(QSize(std::max(w, 1), std::max(h, 1)) * dpr);
    image.setDevicePixelRatio(dpr);
    {
        // The inner block ends the painter before the finished picture is copied to image_.
        QPainter p(&image);
        FillSolidRect(p, backColor_, 0, w, 0, h);
        DrawRectBorder(p, 1, borderColor_, 0, w, 0, h);
    }
    image_ = image;
}

// The full refresh: editor state first, then the background picture. update only schedules the
// repaint, so several calls in a row can end in one.
void VelTextBox::rfAllPaint()
{
    RunProcedure(Name(), QStringLiteral("rfAllPaint"), QStringLiteral("F1"), [&] {
        rfTextBoxSetting();
        composeImage();
        update();
    });
}

void VelTextBox::rfAllToolTipCreate()
{
    RunProcedure(Name(), QStringLiteral("rfAllToolTipCreate"), QStringLiteral("F2"), [&] {
        // The editor covers most of the box and gets the mouse there, so it needs a tooltip of its
        // own beside the one of the box.
        CreateToolTip(maintxt_, tipEdit_, tip_.bodyText, tip_.style, tip_.centered, tip_.icon, tip_.titleText,
                      tip_.foreColor, tip_.backColor, tip_.hoverTime, tip_.popupTime, tip_.opacity);
        // The base version has to be named. A plain rebuildToolTip() would call this class's
        // override, which calls this method again without end.
        VelControlBase::rebuildToolTip();
    });
}

void VelTextBox::rfSelDrawMask()
{
    RunProcedure(Name(), QStringLiteral("rfSelDrawMask"), QStringLiteral("F5"), [&] {
        if (!rules_.HasGuide())
            return;
        // The guide holds the text to its length.
        if (const auto cut = rules_.GuideCut(maintxt_->text())) {
            // Replaced under the guard, so the cut does not start Maintxt_Change again and raises
            // no further Change.
            ReplaceText(*cut, true);
            maintxt_->end(false);
        }
        // The guide is drawn in the editor's paintEvent, so asking for a repaint is all that is
        // needed to show it.
        maintxt_->update();
    });
}

void VelTextBox::rfWrongSoundPlay()
{
    RunProcedure(Name(), QStringLiteral("rfWrongSoundPlay"), QStringLiteral("F4"), [&] {
        if (wrongSound_ < tb::IS_DEFAULT_VTB || wrongSound_ > tb::IS_CUSTOM_VTB)
            return;
        // An empty function set through SetSoundPlayer tests false here, which keeps the call from
        // throwing.
        if (const SoundPlayer& play = SoundSlot())
            play(wrongSound_, customSound_);
    });
}

void VelTextBox::rebuildToolTip() { rfAllToolTipCreate(); }

void VelTextBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Failures here are skipped: the next step still runs.
    try {
        // rfAllPaint composes the picture as well, but after rfTextBoxSetting. Composing it here
        // first makes the border fit the new size even if that step fails.
        composeImage();
    } catch (const std::exception&) {
    }
    try {
        rfAllPaint();
    } catch (const VelError& err) {
        ReportFailure(err);
    }
}

void VelTextBox::mouseMoveEvent(QMouseEvent* event)
{
    try {
        RunProcedure(Name(), QStringLiteral("UserControl_MouseMove"), QStringLiteral("E7"), [&] {
            cursorApplied_ = false;
            applyCursor();
        });
    } catch (const VelError& err) {
        ReportFailure(err);
    }
    QWidget::mouseMoveEvent(event);
}

// ---- input ---------------------------------------------------------------------------------

void VelTextBox::ReplaceText(const QString& text, bool guarded)
{
    // With the guard up, Maintxt_Change returns at once. Without it, setText runs Maintxt_Change
    // in full for the new text, including the Change signal, before this call returns.
    if (guarded) {
        reformatting_ = true;
        maintxt_->setText(text);
        reformatting_ = false;
    } else {
        maintxt_->setText(text);
    }
}

void VelTextBox::Maintxt_Change()
{
    if (reformatting_)
        return;
    RunProcedure(Name(), QStringLiteral("Maintxt_Change"), QStringLiteral("E1"), [&] {
        const QString text = maintxt_->text();
        const int caret = maintxt_->cursorPosition();
        const tb::Rewriting r = rules_.Rewrite(text, caret);
        // A plain rewriting is set unguarded, so this method runs again inside the call. That ends
        // because the nested run finds nothing more to rewrite, so Rewrite has to leave its own
        // plain result unchanged.
        if (r.text != text)
            ReplaceText(r.text, !r.plain);
        // setText puts the caret at the end. The position from Rewrite brings it back to where the
        // user was typing, for example in the middle of the text.
        if (maintxt_->cursorPosition() != r.caret || r.text != text)
            maintxt_->setCursorPosition(r.caret);
        if (maskShow_)
            rfSelDrawMask();
        emit Change();
        storedText_ = maintxt_->text();
    });
}

// Returns true when the editor should process the key itself, false when the box has dealt with it
// and has accepted or ignored the event. KeyDown is raised first, and the rules are told the key
// before FilterKey is asked about its characters.
bool VelTextBox::Maintxt_KeyPress(QKeyEvent* event)
{
    const qint16 keyCode = VirtualKeyCode(event->key());
    emit KeyDown(keyCode, ShiftCode(event->modifiers()));
    rules_.KeyDown(keyCode);

    const auto codes = TypedCodes(event);
    if (codes.isEmpty()) {
        if (event->matches(QKeySequence::Paste)) {
            // Shift+Insert and the like: the same rules as Ctrl+V.
            PasteThroughFilter(QGuiApplication::clipboard()->text());
            event->accept();
            return false;
        }
        return true;  // not a character: the editor moves the caret, deletes, ...
    }

    QString accepted;
    // A single code can be left to the editor, which also knows how to delete for Backspace. An
    // event with several codes cannot, since some may be refused, so the accepted ones are
    // collected and inserted here.
    bool passOn = codes.size() == 1;
    bool refusedKeyForWindow = false;
    for (const auto& [code, character] : codes) {
        int length = static_cast<int>(maintxt_->text().size());
        int selection = static_cast<int>(maintxt_->selectedText().size());
        // Nothing is inserted until the loop is done, so the lengths are worked out as if it had
        // been. With 10 characters, 4 of them selected and 1 accepted, the next code is judged at
        // 10 - 4 + 1 = 7 with no selection.
        if (!accepted.isEmpty()) {
            length = length - selection + static_cast<int>(accepted.size());
            selection = 0;
        }
        // The clipboard is read for the paste code alone, as fetching it can mean asking another
        // program.
        const QString clipboard =
            code == tb::kKeyPaste ? QGuiApplication::clipboard()->text() : QString();
        tb::KeyVerdict v;
        try {
            v = rules_.FilterKey(code, length, selection, clipboard);
        } catch (const std::exception&) {
            continue;  // a failing step is skipped
        }
        if (v.wrongSound) {
            try {
                rfWrongSoundPlay();
            } catch (const VelError& err) {
                ReportFailure(err);
            }
        }
        if (v.replacesText) {
            // Ctrl+V in a digit box: the clipboard's digits become the text.
            if (!maintxt_->isReadOnly()) {
                maintxt_->setText(v.newText);
                maintxt_->end(false);
            }
            passOn = false;
            continue;
        }
        // Comes before the refusal test, so KeyPress can be raised for a key that the rules then
        // refuse, if the verdict says so.
        if (v.raiseKeyPress)
            emit KeyPress(static_cast<qint16>(code));
        // A key of 0 is a refusal. Enter (13) and Esc (27) are noted, because a window may still
        // want them for its default or cancel button.
        if (v.key == 0) {
            passOn = false;
            if (code == 13 || code == 27)
                refusedKeyForWindow = true;
            continue;
        }
        if (v.key == tb::kKeyPaste) {
            if (!maintxt_->isReadOnly())
                PasteWithinLimit(clipboard);
            passOn = false;
            continue;
        }
        if (!character.isEmpty())
            accepted += character;
    }
    if (passOn)
        return true;
    // One insert for all accepted characters replaces the selection once and makes textChanged
    // fire once for the event.
    if (!accepted.isEmpty() && !maintxt_->isReadOnly())
        maintxt_->insert(accepted);
    if (refusedKeyForWindow)
        event->ignore();  // Enter and Esc still reach the window
    else
        event->accept();
    return false;
}

void VelTextBox::PasteWithinLimit(const QString& pasted)
{
    const QString text = rules_.PasteText(pasted, static_cast<int>(maintxt_->text().size()),
                                          static_cast<int>(maintxt_->selectedText().size()));
    // An empty result still goes in when text is selected, because that deletes the selection.
    // With neither there is nothing to do.
    if (!text.isEmpty() || maintxt_->hasSelectedText())
        maintxt_->insert(text);
}

// The shared route for pastes from the menu, drops, the selection clipboard and paste keys other
// than Ctrl+V. It asks for the verdict that Ctrl+V would get but raises no KeyPress. A VelError
// goes to the caller, so new callers have to catch it, as the existing ones do.
void VelTextBox::PasteThroughFilter(const QString& pasted)
{
    if (maintxt_->isReadOnly())
        return;
    tb::KeyVerdict v;
    try {
        v = rules_.FilterKey(tb::kKeyPaste, static_cast<int>(maintxt_->text().size()),
                             static_cast<int>(maintxt_->selectedText().size()), pasted);
    } catch (const std::exception&) {
        return;
    }
    if (v.wrongSound)
        rfWrongSoundPlay();
    if (v.replacesText) {
        // A digit box: the pasted text's digits become the whole text.
        maintxt_->setText(v.newText);
        maintxt_->end(false);
    } else if (v.key == tb::kKeyPaste) {
        // Reached only if the verdict keeps the paste code; a refused paste leaves the text and
        // the selection alone.
        PasteWithinLimit(pasted);
    }
}

void VelTextBox::Maintxt_Commit(QInputMethodEvent* event, QInputMethodEvent& passOn)
{
    // Filters a commit one character at a time and leaves the accepted ones in passOn. The editor
    // does the inserting when the caller hands it that event.
    QString accepted;
    int length = static_cast<int>(maintxt_->text().size());
    int selection = static_cast<int>(maintxt_->selectedText().size());
    for (const char32_t c : event->commitString().toUcs4()) {
        const int code = tb::KeyAsciiOf(c);
        tb::KeyVerdict v;
        try {
            v = rules_.FilterKey(code, length, selection, {});
        } catch (const std::exception&) {
            continue;
        }
        if (v.wrongSound)
            rfWrongSoundPlay();
        if (v.raiseKeyPress)
            emit KeyPress(static_cast<qint16>(code));
        if (v.key == 0 || c < 32)
            continue;
        const QString ch = QString::fromUcs4(&c, 1);
        accepted += ch;
        // Keeps a running length as if each accepted character were already in: with 8 characters
        // and 3 selected, the first makes it 8 - 3 + 1 = 6. A character outside the 16-bit range
        // counts as 2, as it does in the editor's own text.
        length = length - selection + static_cast<int>(ch.size());
        selection = 0;
    }
    // A read-only box still asks the rules and raises KeyPress, but nothing is put in.
    if (maintxt_->isReadOnly())
        accepted.clear();
    // When nothing is accepted, the replacement range is left out too; passing it on would delete
    // the text it covers although nothing takes its place.
    if (accepted.isEmpty())
        passOn.setCommitString(QString());
    else
        passOn.setCommitString(accepted, event->replacementStart(), event->replacementLength());
}

// ---- assistive technology ------------------------------------------------------------------

// An editable text whose value is the box's text; reading and editing the
// text go to the inner editor, where the caret and the selection live.
class VelTextBoxAccessible : public VelAccessible {
public:
    explicit VelTextBoxAccessible(VelTextBox* box) : VelAccessible(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        // With a password character set, the value is given as empty, so a screen reader does not
        // speak the hidden text.
        if (t == QAccessible::Value)
            return box()->PasswordChar().isEmpty() ? box()->Text() : QString();
        return VelAccessible::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = VelAccessible::state();
        s.editable = !box()->Locked();
        s.readOnly = box()->Locked();
        s.passwordEdit = !box()->PasswordChar().isEmpty();
        s.selectableText = true;
        // The focus sits in the inner editor, so the box counts as focused when the editor is.
        s.focused = box()->Maintxt()->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The editor's own text interfaces are handed out, so caret moves and edits made through
        // them act on the real text. If the editor has no interface, the base class answers.
        if (type == QAccessible::TextInterface || type == QAccessible::EditableTextInterface) {
            if (QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(box()->Maintxt()))
                return editor->interface_cast(type);
        }
        return VelAccessible::interface_cast(type);
    }

private:
    VelTextBox* box() const { return static_cast<VelTextBox*>(widget()); }
};

// ---- registration ------------------------------------------------------------------------

namespace {
// Nothing refers to these two objects by name. Their constructors run during static
// initialisation, which is what registers the control and its accessible counterpart.
const ControlRegistrar registrar(VelTextBox::kClassName, FactoryOf<VelTextBox>());
const AccessibleRegistrar<VelTextBox, VelTextBoxAccessible> accessibleRegistrar;
} // namespace

} // namespace vel
