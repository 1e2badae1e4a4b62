#pragma once

#include "HoverCheck.h"
#include "VelControlBase.h"

#include <QFont>

#include <optional>

// The family's check box: a 13 x 13 box with a check mark in one of four
// shapes and a caption to its right; as a radio button it clears the other
// checked radio-type check buttons on its container.
//
// Events: Click (only after a user's left-button release that toggled the
// value), Change (Value changed; by code it comes before the new value is
// stored, by the mouse after), KeyPress, KeyDown, KeyUp, MouseOut, MouseOver,
// MouseDown, MouseUp, MouseMove. Mouse positions are in pixels.
class VelCheckButton : public vel::VelControlBase {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int CbBackColor1 READ CbBackColor1 WRITE SetCbBackColor1)
    Q_PROPERTY(int CbBackColor2 READ CbBackColor2 WRITE SetCbBackColor2)
    Q_PROPERTY(int CbBackStyle READ CbBackStyle WRITE SetCbBackStyle)
    Q_PROPERTY(int CbGDirection READ CbGDirection WRITE SetCbGDirection)
    Q_PROPERTY(int CheckColor READ CheckColor WRITE SetCheckColor)
    Q_PROPERTY(int CheckCustomColor READ CheckCustomColor WRITE SetCheckCustomColor)
    Q_PROPERTY(int CheckStyle READ CheckStyle WRITE SetCheckStyle)
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(int CbBorderColor READ CbBorderColor WRITE SetCbBorderColor)
    Q_PROPERTY(int CbBorderStyle READ CbBorderStyle WRITE SetCbBorderStyle)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE SetTextFont)
    Q_PROPERTY(int CbTextMargin READ CbTextMargin WRITE SetCbTextMargin)
    Q_PROPERTY(bool CbOverEffect READ CbOverEffect WRITE SetCbOverEffect)
    Q_PROPERTY(int CbOverEffectGDtn READ CbOverEffectGDtn WRITE SetCbOverEffectGDtn)
    Q_PROPERTY(int CbOverColor1 READ CbOverColor1 WRITE SetCbOverColor1)
    Q_PROPERTY(int CbOverColor2 READ CbOverColor2 WRITE SetCbOverColor2)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool EnabledAutoStyle READ EnabledAutoStyle WRITE SetEnabledAutoStyle)
    Q_PROPERTY(int EnCbBackColor READ EnCbBackColor WRITE SetEnCbBackColor)
    Q_PROPERTY(int EnCbBorderColor READ EnCbBorderColor WRITE SetEnCbBorderColor)
    Q_PROPERTY(int EnCheckColor READ EnCheckColor WRITE SetEnCheckColor)
    Q_PROPERTY(int EnTextColor READ EnTextColor WRITE SetEnTextColor)
    Q_PROPERTY(int ControlType READ ControlType WRITE SetControlType)

public:
    static constexpr const char* kClassName = "VelLibrary_VelCheckButton.VelCheckButton";

    // Enumerations.
    enum Enum_CbBackStyle_VCN { CB_DEFAULT_VCN = 0, CB_GRADIENT_VC = 1 };
    enum Enum_CbGDirection_VCN { GD_VERTICAL_VCN = 0, GD_HORIZONTAL_VCN = 1 };
    enum Enum_CheckStyle_VCN { CHECK_VCN = 0, X_VCN = 1, RECT_VCN = 2, GD_RECT_VCN = 3 };
    enum Enum_CbBorderStyle_VCN { CBS_DEFAULT_VCN = 0, CBS_ROUND_VCN = 1 };
    enum Enum_ControlType_VCN { CHECKBOX_VCN = 0, RADIOBUTTON_VCN = 1 };

    // A new control has the values of a newly placed control.
    explicit VelCheckButton(QWidget* parent = nullptr);
    ~VelCheckButton() override;

    // Stored settings: every key written every time; reading starts from the
    // blank values (0, false, empty, no object) and takes the values as stored.
    void ReadProperties(const vel::PropertyBag& bag);
    void WriteProperties(vel::PropertyBag& bag) const;
    // The values of a newly placed control (system colours read now).
    void InitProperties();

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    int BackColor() const { return backColor_; }
    void SetBackColor(int v);
    int CbBackColor1() const { return cbBackColor1_; }
    void SetCbBackColor1(int v);
    int CbBackColor2() const { return cbBackColor2_; }
    void SetCbBackColor2(int v);
    int CbBackStyle() const { return cbBackStyle_; }
    void SetCbBackStyle(int v);
    int CbGDirection() const { return cbGDirection_; }
    void SetCbGDirection(int v);
    int CheckColor() const { return checkColor_; }
    void SetCheckColor(int v);
    int CheckCustomColor() const { return checkCustomColor_; }
    void SetCheckCustomColor(int v);
    int CheckStyle() const { return checkStyle_; }
    void SetCheckStyle(int v);
    bool Value() const { return value_; }
    void SetValue(bool v);
    int CbBorderColor() const { return cbBorderColor_; }
    void SetCbBorderColor(int v);
    int CbBorderStyle() const { return cbBorderStyle_; }
    void SetCbBorderStyle(int v);
    QString Text() const { return text_; }
    void SetText(const QString& v);
    int TextColor() const { return textColor_; }
    void SetTextColor(int v);
    // An invalid-family QFont() while no font object is set.
    QFont TextFont() const { return textFont_.value_or(QFont()); }
    bool HasTextFont() const { return textFont_.has_value(); }
    void SetTextFont(const QFont& v);
    int CbTextMargin() const { return cbTextMargin_; }
    void SetCbTextMargin(int v);
    bool CbOverEffect() const { return cbOverEffect_; }
    void SetCbOverEffect(bool v);
    int CbOverEffectGDtn() const { return cbOverEffectGDtn_; }
    void SetCbOverEffectGDtn(int v);
    int CbOverColor1() const { return cbOverColor1_; }
    void SetCbOverColor1(int v);
    int CbOverColor2() const { return cbOverColor2_; }
    void SetCbOverColor2(int v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool EnabledAutoStyle() const { return enabledAutoStyle_; }
    void SetEnabledAutoStyle(bool v);
    int EnCbBackColor() const { return enCbBackColor_; }
    void SetEnCbBackColor(int v);
    int EnCbBorderColor() const { return enCbBorderColor_; }
    void SetEnCbBorderColor(int v);
    int EnCheckColor() const { return enCheckColor_; }
    void SetEnCheckColor(int v);
    int EnTextColor() const { return enTextColor_; }
    void SetEnTextColor(int v);
    int ControlType() const { return controlType_; }
    void SetControlType(int v);

    // State flags (for windows that need to know, and for tests).
    bool isHovered() const { return hoverCheck_.hovered(); }
    // Whether the hover check runs now (only while the mouse can be over it).
    bool isHoverCheckRunning() const { return hoverCheck_.running(); }
    bool isPressed() const { return pressed_; }
    // The box's top row B and the caption's top, as last drawn.
    int boxTop() const;

signals:
    void Click();
    void Change();
    void KeyPress(short keyAscii);
    void KeyDown(short keyCode, short shift);
    void KeyUp(short keyCode, short shift);
    void MouseOut();
    void MouseOver();
    void MouseDown(short button, short shift, float x, float y);
    void MouseUp(short button, short shift, float x, float y);
    void MouseMove(short button, short shift, float x, float y);

protected:
    void composeImage() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class VelCheckButtonAccessible;
    // The toggle of a user's click: stores the new value, raises Change,
    // repaints, raises Click; a checked radio button stays as it is.
    // False when nothing changed.
    bool toggleByUser();
    void setBlank();
    void rfDrawComponentBg(QPainter& dc);
    void rfDrawCheckSymbolBoxBg(QPainter& dc, qint32 c1, qint32 c2, int style);
    void rfDrawGradientCBox(QPainter& dc, qint32 c1, qint32 c2, int direction, int left, int right,
                            int top, int bottom, int extent);
    void rfDrawCheckSymbolBoxBorder(QPainter& dc, qint32 colour);
    void rfSelectCheckStyle(QPainter& dc, qint32 colour, int style);
    void rfDrawCheckStyle(QPainter& dc, qint32 colour);
    void rfDrawXShape(QPainter& dc, qint32 colour);
    void rfDrawRectShape(QPainter& dc, qint32 colour, bool gradient);
    void rfDrawOverEffect(QPainter& dc, qint32 c1, qint32 c2);
    void rfResetRadioGroup();
    void changed(const QString& name) { emit PropertyChanged(name); }
    double geometryT() const;
    int R(double k) const;
    QFont fontFor(const QFont& f) const;

    // The font selected into the memory image (kept from paint to paint).
    QFont dcFont_;
    vel::HoverCheck hoverCheck_;
    bool pressed_ = false;
    bool focus_ = false;
    bool painting_ = false;

    bool autoSize_ = false;
    qint32 backColor_ = 0;
    qint32 cbBackColor1_ = 0;
    qint32 cbBackColor2_ = 0;
    int cbBackStyle_ = 0;
    int cbGDirection_ = 0;
    qint32 checkColor_ = 0;
    qint32 checkCustomColor_ = 0;
    int checkStyle_ = 0;
    bool value_ = false;
    qint32 cbBorderColor_ = 0;
    int cbBorderStyle_ = 0;
    QString text_;
    qint32 textColor_ = 0;
    std::optional<QFont> textFont_;
    int cbTextMargin_ = 0;
    bool cbOverEffect_ = false;
    int cbOverEffectGDtn_ = 0;
    qint32 cbOverColor1_ = 0;
    qint32 cbOverColor2_ = 0;
    bool enabled_ = false;
    bool enabledAutoStyle_ = false;
    qint32 enCbBackColor_ = 0;
    qint32 enCbBorderColor_ = 0;
    qint32 enCheckColor_ = 0;
    qint32 enTextColor_ = 0;
    int controlType_ = 0;
};
