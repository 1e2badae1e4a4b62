#pragma once

#include "VelControlBase.h"

#include <QFont>

#include <optional>

// The family's push button: a flat face (plain, two-colour gradient or glass)
// inside a border with square or rounded corners, an optional icon in front
// of the caption, hover, press and focus effects, and a look of its own when
// disabled. A caption may mark its shortcut letter with "&" ("확인 (&S)"):
// the letter is underlined and Alt + letter clicks the button; "&&" shows "&".
//
// Click(index) is raised after a left-button press and release on the button,
// for Space released or Enter pressed while it has the focus, and for its
// Alt shortcut; a disabled button raises none. `Index` is the element's index
// in a button group (-1 for a button on its own).
//
// Stored settings: one key per property below (keys compare case-insensitively,
// so "text", "textfont" and "enabled" are the same keys).
class VelButton : public vel::VelControlBase {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE SetTextFont)
    Q_PROPERTY(int TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int IconAndTextMargin READ IconAndTextMargin WRITE SetIconAndTextMargin)
    Q_PROPERTY(int Index READ Index WRITE SetIndex)
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int FaceStyle READ FaceStyle WRITE SetFaceStyle)
    Q_PROPERTY(int FaceColor1 READ FaceColor1 WRITE SetFaceColor1)
    Q_PROPERTY(int FaceColor2 READ FaceColor2 WRITE SetFaceColor2)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int BorderRound READ BorderRound WRITE SetBorderRound)
    Q_PROPERTY(int DisabledFaceColor READ DisabledFaceColor WRITE SetDisabledFaceColor)
    Q_PROPERTY(int DisabledTextColor READ DisabledTextColor WRITE SetDisabledTextColor)
    Q_PROPERTY(bool HoverEffect READ HoverEffect WRITE SetHoverEffect)
    Q_PROPERTY(int HoverColor READ HoverColor WRITE SetHoverColor)
    Q_PROPERTY(bool PressEffect READ PressEffect WRITE SetPressEffect)
    Q_PROPERTY(int PressColor READ PressColor WRITE SetPressColor)
    Q_PROPERTY(bool FocusEffect READ FocusEffect WRITE SetFocusEffect)
    Q_PROPERTY(int FocusColor READ FocusColor WRITE SetFocusColor)

public:
    static constexpr const char* kClassName = "VelLibrary_VelButton.VelButton";

    // FaceStyle values.
    enum FaceStyles { FACE_PLAIN = 0, FACE_GRADIENT = 1, FACE_GLASS = 2 };

    explicit VelButton(QWidget* parent = nullptr);
    ~VelButton() override;

    void ReadProperties(const vel::PropertyBag& bag);
    void WriteProperties(vel::PropertyBag& bag) const;
    void InitProperties();

    QString Text() const { return text_; }
    void SetText(const QString& v);
    QFont TextFont() const { return textFont_.value_or(QFont()); }
    void SetTextFont(const QFont& v);
    int TextColor() const { return textColor_; }
    void SetTextColor(int v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    QPixmap Icon() const { return icon_; }
    void SetIcon(const QPixmap& v);
    int IconAndTextMargin() const { return iconAndTextMargin_; }
    void SetIconAndTextMargin(int v);
    int Index() const { return index_; }
    void SetIndex(int v);
    int BackColor() const { return backColor_; }
    void SetBackColor(int v);
    int FaceStyle() const { return faceStyle_; }
    void SetFaceStyle(int v);
    int FaceColor1() const { return faceColor1_; }
    void SetFaceColor1(int v);
    int FaceColor2() const { return faceColor2_; }
    void SetFaceColor2(int v);
    int BorderColor() const { return borderColor_; }
    void SetBorderColor(int v);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);
    int BorderRound() const { return borderRound_; }
    void SetBorderRound(int v);
    int DisabledFaceColor() const { return disabledFaceColor_; }
    void SetDisabledFaceColor(int v);
    int DisabledTextColor() const { return disabledTextColor_; }
    void SetDisabledTextColor(int v);
    bool HoverEffect() const { return hoverEffect_; }
    void SetHoverEffect(bool v);
    int HoverColor() const { return hoverColor_; }
    void SetHoverColor(int v);
    bool PressEffect() const { return pressEffect_; }
    void SetPressEffect(bool v);
    int PressColor() const { return pressColor_; }
    void SetPressColor(int v);
    bool FocusEffect() const { return focusEffect_; }
    void SetFocusEffect(bool v);
    int FocusColor() const { return focusColor_; }
    void SetFocusColor(int v);

    // The caption as shown ("&" marks removed) and the shortcut letter's
    // position in it (-1 for none).
    static QString DisplayText(const QString& caption, int* mnemonicIndex = nullptr);

    // Room for the caption and the icon inside the border, with a little
    // air around them.
    QSize sizeHint() const override;

    bool isHovered() const { return hover_; }
    bool isPressed() const { return pressed_; }

signals:
    void Click(short index);

protected:
    void composeImage() override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class VelButtonAccessible;
    void setBlank();
    void updateShortcut();
    void set(const char* name);
    void clickNow();
    QFont captionFont() const;

    QFont dcFont_;
    int shortcutId_ = 0;
    bool hover_ = false;
    bool pressed_ = false;
    bool spaceDown_ = false;
    bool focus_ = false;

    QString text_;
    std::optional<QFont> textFont_;
    qint32 textColor_ = 0;
    bool enabled_ = false;
    QPixmap icon_;
    int iconAndTextMargin_ = 0;
    int index_ = -1;
    qint32 backColor_ = 0;
    int faceStyle_ = 0;
    qint32 faceColor1_ = 0;
    qint32 faceColor2_ = 0;
    qint32 borderColor_ = 0;
    int borderWidth_ = 0;
    int borderRound_ = 0;
    qint32 disabledFaceColor_ = 0;
    qint32 disabledTextColor_ = 0;
    bool hoverEffect_ = false;
    qint32 hoverColor_ = 0;
    bool pressEffect_ = false;
    qint32 pressColor_ = 0;
    bool focusEffect_ = false;
    qint32 focusColor_ = 0;
};
