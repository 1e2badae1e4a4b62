#pragma once

#include "PropertyBag.h"
#include "VelCommon.h"
#include "VelError.h"
#include "VelToolTip.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vel {

// What every control of the family has in common: the twelve tooltip and
// mouse-pointer properties, the memory image that the control composes and
// paintEvent copies to the window in one transfer, the change notices and
// the family's range check. A control sets its own values for a new control.
//
// Tooltip and pointer properties (values in brackets are accepted):
//   ToolTipBodyText, ToolTipTitleText (text), ToolTipCentered (bool),
//   ToolTipStyle [0..3], ToolTipOpacity [0..100], ToolTipForeColor,
//   ToolTipBackColor (colour numbers, stored unchanged), ToolTipHoverTime,
//   ToolTipPopupTime (ms, -1 the system's), ToolTipIcon [0..3],
//   MouseCursor [0..14], MouseIcon (picture).
// A refused value raises VelError 380 with the source
// "VelLibrary.<control>.<property>" and changes nothing. Setting any of the
// ten tooltip values rebuilds the tooltip; the pointer values take effect on
// the next mouse move over the control.
class VelControlBase : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int MouseCursor READ MouseCursor WRITE SetMouseCursor)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE SetMouseIcon)
    Q_PROPERTY(int ToolTipOpacity READ ToolTipOpacity WRITE SetToolTipOpacity)
    Q_PROPERTY(int ToolTipIcon READ ToolTipIcon WRITE SetToolTipIcon)
    Q_PROPERTY(int ToolTipPopupTime READ ToolTipPopupTime WRITE SetToolTipPopupTime)
    Q_PROPERTY(int ToolTipHoverTime READ ToolTipHoverTime WRITE SetToolTipHoverTime)
    Q_PROPERTY(int ToolTipBackColor READ ToolTipBackColor WRITE SetToolTipBackColor)
    Q_PROPERTY(int ToolTipForeColor READ ToolTipForeColor WRITE SetToolTipForeColor)
    Q_PROPERTY(int ToolTipStyle READ ToolTipStyle WRITE SetToolTipStyle)
    Q_PROPERTY(bool ToolTipCentered READ ToolTipCentered WRITE SetToolTipCentered)
    Q_PROPERTY(QString ToolTipTitleText READ ToolTipTitleText WRITE SetToolTipTitleText)
    Q_PROPERTY(QString ToolTipBodyText READ ToolTipBodyText WRITE SetToolTipBodyText)

public:
    // `controlName` is the name in error sources ("VelCheckButton");
    // `className` the registered class ("VelLibrary_VelCheckButton.VelCheckButton").
    VelControlBase(const QString& controlName, const QString& className, QWidget* parent);
    ~VelControlBase() override;

    const QString& controlName() const { return controlName_; }

    int MouseCursor() const { return mouseCursor_; }
    void SetMouseCursor(int value);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QPixmap& value);
    int ToolTipOpacity() const { return tip_.opacity; }
    void SetToolTipOpacity(int value);
    int ToolTipIcon() const { return tip_.icon; }
    void SetToolTipIcon(int value);
    int ToolTipPopupTime() const { return tip_.popupTime; }
    void SetToolTipPopupTime(int value);
    int ToolTipHoverTime() const { return tip_.hoverTime; }
    void SetToolTipHoverTime(int value);
    int ToolTipBackColor() const { return tip_.backColor; }
    void SetToolTipBackColor(int value);
    int ToolTipForeColor() const { return tip_.foreColor; }
    void SetToolTipForeColor(int value);
    int ToolTipStyle() const { return tip_.style; }
    void SetToolTipStyle(int value);
    bool ToolTipCentered() const { return tip_.centered; }
    void SetToolTipCentered(bool value);
    QString ToolTipTitleText() const { return tip_.titleText; }
    void SetToolTipTitleText(const QString& value);
    QString ToolTipBodyText() const { return tip_.bodyText; }
    void SetToolTipBodyText(const QString& value);

    // The control's tooltip window (nullptr while it has none).
    VelToolTip* toolTipWindow() const { return toolTip_; }
    // The composed memory image, as the window shows it.
    const QPixmap& memoryImage() const { return image_; }

    // Gives the keyboard focus to the control.
    Q_INVOKABLE void SetFocus() { setFocus(Qt::OtherFocusReason); }

signals:
    // Every property assignment, under the property's own name.
    void PropertyChanged(const QString& name);

protected:
    struct ToolTipValues {
        QString bodyText;
        QString titleText;
        bool centered = false;
        int style = 0;
        int opacity = 0;
        qint32 foreColor = 0;
        qint32 backColor = 0;
        int hoverTime = 0;
        int popupTime = 0;
        int icon = 0;
    };

    // Stored settings of the pointer and the tooltip. Reading takes MouseCursor,
    // MouseIcon and the ten tooltip values as stored (a missing key gives 0,
    // false, empty text or no picture). Writing the tooltip gives the ten keys
    // ToolTipOpacity, ToolTipIcon, ToolTipPopupTime, ToolTipHoverTime,
    // ToolTipBackColor, ToolTipForeColor, ToolTipStyle, ToolTipCentered,
    // ToolTipTitleText, ToolTipBodyText in that order; writing the pointer and
    // the tooltip puts MouseCursor and MouseIcon (nothing for no picture) first.
    void readPointerAndToolTip(const PropertyBag& bag);
    void writeToolTipValues(PropertyBag& bag) const;
    void writePointerAndToolTip(PropertyBag& bag) const;
    // Raises error 380 for `property` unless lo <= value <= hi.
    void checkRange(int value, int lo, int hi, const QString& property) const;
    // Assigns an enumerated property: a value outside lo..hi is refused with
    // error 380, and so is any failure while the new value takes effect
    // (`apply`, usually the repaint); a refused value leaves the old one.
    template <class Apply>
    void setEnumerated(int& field, int value, int lo, int hi, const QString& property, Apply&& apply)
    {
        checkRange(value, lo, hi, property);
        const int previous = field;
        field = value;
        try {
            emit PropertyChanged(property);
            std::forward<Apply>(apply)();
        } catch (const std::exception&) {
            field = previous;
            throw InvalidPropertyValue(controlName_, property);
        }
    }
    // Rebuilds the tooltip from the ten current values.
    virtual void rebuildToolTip();
    // Composes the whole image into image_ (no window update).
    virtual void composeImage() = 0;
    // Composes the image and has the window show it.
    void paintAll();
    // paintAll for an event handler: a failure goes to ReportError.
    void paintNow();
    // Makes image_ W x H (the widget's size); true when it was replaced.
    bool ensureImageSize();
    // The cursor of MouseCursor/MouseIcon now and as the control's own.
    void applyCursor();
    // Runs an event handler's body; a failure goes to ReportError.
    template <class F>
    void handleEvent(const QString& procedure, const QString& code, F&& body)
    {
        try {
            RunProcedure(controlName_, procedure, code, std::forward<F>(body));
        } catch (const VelError& e) {
            ReportError(e);
        }
    }

    void paintEvent(QPaintEvent* event) override;

    ToolTipValues tip_;
    int mouseCursor_ = 0;
    QPixmap mouseIcon_;
    QPointer<VelToolTip> toolTip_;
    QPixmap image_;

private:
    void tipChanged(const QString& name);
    QString controlName_;
};

// Raises a control's KeyDown for a pressed key and then, when the key types a
// character below U+8000, its KeyPress with that character's code.
template <class Control>
void RaiseKeyDownAndPress(Control& control, const QKeyEvent& event)
{
    emit control.KeyDown(VirtualKeyCode(event.key()), ShiftCode(event.modifiers()));
    if (!event.text().isEmpty() && event.text().at(0).unicode() < 0x8000)
        emit control.KeyPress(static_cast<short>(event.text().at(0).unicode()));
}

} // namespace vel
