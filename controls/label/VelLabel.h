/*
 * Declares the label control as stored property values with input, focus and drawing overrides
 * around them. Qt's property system reaches a value through an inline getter and a setter, while a
 * PropertyBag carries values in and out of the control. Qt's virtual mouse and key events arrive
 * in the protected overrides, and the signals offer the host its own event set with short and
 * float arguments. Hover state is not kept in a field of its own: the questions about it go
 * straight to the HoverCheck member.
 */
#pragma once

#include "HoverCheck.h"
#include "VelControlBase.h"

#include <QFont>

#include <optional>

// The family's label: a caption, optionally with an icon in front of it, on a
// plain background, with an optional band behind the caption line, aligned
// left, right or centred with margins; an optional focus frame; MouseOver and
// MouseOut from a hover check every 10 milliseconds.
//
// Events: Click, DbClick, MouseOver, MouseOut, MouseMove, MouseDown, MouseUp,
// KeyDown, KeyUp, KeyPress. Mouse positions are in pixels.
class VelLabel : public vel::VelControlBase {
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE SetTextFont)
    Q_PROPERTY(int TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int TextAlign READ TextAlign WRITE SetTextAlign)
    Q_PROPERTY(int TextAlignMargin READ TextAlignMargin WRITE SetTextAlignMargin)
    Q_PROPERTY(int IconAndTextMargin READ IconAndTextMargin WRITE SetIconAndTextMargin)
    Q_PROPERTY(bool Focus READ Focus WRITE SetFocusFrame)
    Q_PROPERTY(int TextBackColor1 READ TextBackColor1 WRITE SetTextBackColor1)
    Q_PROPERTY(int TextBackColor2 READ TextBackColor2 WRITE SetTextBackColor2)
    Q_PROPERTY(int TextBackMargin READ TextBackMargin WRITE SetTextBackMargin)
    Q_PROPERTY(int TextBackStyle READ TextBackStyle WRITE SetTextBackStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    static constexpr const char* kClassName = "VelLibrary_VelLabel.VelLabel";

    // The style travels as a plain int through the property and its field, so the compiler does
    // not stop a value outside 0..6. The numbers are what a host passes, so renumbering an entry
    // changes what existing callers get.
    enum Enum_TextBackStyle_VLB {
        TS_NOT_VLB = 0,
        TS_DEFAULT_VLB = 1,
        TS_DEFAULT_BEVEL_VLB = 2,
        TS_GD_HORIZONTAL_VLB = 3,
        TS_GD_HORIZONTAL_BEVEL_VLB = 4,
        TS_GD_VERTICAL_VLB = 5,
        TS_GD_VERTICAL_BEVEL_VLB = 6,
    };

    explicit VelLabel(QWidget* parent = nullptr);
    ~VelLabel() override;

    void ReadProperties(const vel::PropertyBag& bag);
    void WriteProperties(vel::PropertyBag& bag) const;
    void InitProperties();

    int BackColor() const { return backColor_; }
    void SetBackColor(int v);
    QString Text() const { return text_; }
    void SetText(const QString& v);
    // With no font stored this returns QFont(), the application's default font. A caller that must
    // tell "none chosen" from "default chosen" has to ask HasTextFont().
    QFont TextFont() const { return textFont_.value_or(QFont()); }
    bool HasTextFont() const { return textFont_.has_value(); }
    void SetTextFont(const QFont& v);
    int TextColor() const { return textColor_; }
    void SetTextColor(int v);
    // Returned by value, which is cheap because QPixmap shares its pixel data until one copy is
    // modified.
    QPixmap Icon() const { return icon_; }
    void SetIcon(const QPixmap& v);
    int TextAlign() const { return textAlign_; }
    void SetTextAlign(int v);
    int TextAlignMargin() const { return textAlignMargin_; }
    void SetTextAlignMargin(int v);
    int IconAndTextMargin() const { return iconAndTextMargin_; }
    void SetIconAndTextMargin(int v);
    // Reports the focus frame setting, not keyboard focus; QWidget::hasFocus() answers that
    // question.
    bool Focus() const { return focusFrame_; }
    void SetFocusFrame(bool v);
    int TextBackColor1() const { return textBackColor1_; }
    void SetTextBackColor1(int v);
    int TextBackColor2() const { return textBackColor2_; }
    void SetTextBackColor2(int v);
    int TextBackMargin() const { return textBackMargin_; }
    void SetTextBackMargin(int v);
    int TextBackStyle() const { return textBackStyle_; }
    void SetTextBackStyle(int v);
    // Returns the control's own flag and does not consult QWidget::isEnabled(), so the two can
    // differ unless the code that sets one also sets the other.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    bool isHovered() const { return hoverCheck_.hovered(); }
    // Whether the hover check runs now (only while the mouse can be over it).
    bool isHoverCheckRunning() const { return hoverCheck_.running(); }
    // Built from the two stored numbers and not from icon_, so they must be refreshed whenever the
    // pixmap changes or this reports the old size.
    QSize iconSize() const { return QSize(iconW_, iconH_); }

signals:
    void Click();
    void DbClick();
    void MouseOver();
    void MouseOut();
    void MouseMove(short button, short shift, float x, float y);
    void MouseDown(short button, short shift, float x, float y);
    void MouseUp(short button, short shift, float x, float y);
    void KeyDown(short keyCode, short shift);
    void KeyUp(short keyCode, short shift);
    void KeyPress(short keyAscii);

protected:
    void composeImage() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The friend can reach private fields and methods, so renaming one of them can break that
    // class as well.
    friend class VelLabelAccessible;
    void setBlank();
    void rfGetIconWH();
    void rfDrawIcon(QPainter& dc, int x, int y, int w, int h);

    QFont dcFont_;
    // Held by value, so it lives exactly as long as the label and needs no separate release.
    vel::HoverCheck hoverCheck_;
    bool hasFocus_ = false;
    bool pressedInside_ = false;
    int iconW_ = 0;
    int iconH_ = 0;

    qint32 backColor_ = 0;
    QString text_;
    // Empty means that no font was chosen, a state a plain QFont could not express.
    std::optional<QFont> textFont_;
    qint32 textColor_ = 0;
    QPixmap icon_;
    int textAlign_ = 0;
    int textAlignMargin_ = 0;
    int iconAndTextMargin_ = 0;
    bool focusFrame_ = false;
    qint32 textBackColor1_ = 0;
    qint32 textBackColor2_ = 0;
    int textBackMargin_ = 0;
    int textBackStyle_ = 0;
    // The initialiser alone leaves this false, so a label that should start enabled needs the flag
    // set while it is being created.
    bool enabled_ = false;
};
