#pragma once

// VelTextBox: the family's single-line text entry with input masks.
//
// The control draws its own background and 1-pixel border and holds one
// frameless inner editor (Maintxt) that does the editing. What is typed goes
// through the mask's key filter and the text is grouped again after every
// change (MaskEditor.h); input-method commits (Korean) go through the same
// filter as typed keys, and the composition is shown while it lasts.
//
// Windows use it by class name through the registry
// ("VelLibrary_VelTextBox.VelTextBox") and reach it through its properties,
// SetFocus and its signals (Click, KeyPress, Change, LostFocus, ...).
// Property setters throw vel::VelError for refused values (380, source
// "VelLibrary.VelTextBox.<property>").

#include "MaskEditor.h"
#include "PropertyBag.h"
#include "VelControlBase.h"
#include "VelToolTip.h"

#include <QFont>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vel {

class VelTextBoxEdit;

class VelTextBox : public VelControlBase {
    Q_OBJECT
    Q_PROPERTY(QFont TextFont READ TextFont WRITE SetTextFont)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE SetPasswordChar)
    Q_PROPERTY(qint32 TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(int BorderTextMargin READ BorderTextMargin WRITE SetBorderTextMargin)
    Q_PROPERTY(qint32 BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(int Mask READ Mask WRITE SetMask)
    Q_PROPERTY(QString PromptChar READ PromptChar WRITE SetPromptChar)
    Q_PROPERTY(int WrongSound READ WrongSound WRITE SetWrongSound)
    Q_PROPERTY(QString CustomSound READ CustomSound WRITE SetCustomSound)
    Q_PROPERTY(bool MaskShow READ MaskShow WRITE SetMaskShow)
    Q_PROPERTY(qint32 MaskColor READ MaskColor WRITE SetMaskColor)
    Q_PROPERTY(QString CustomMask READ CustomMask WRITE SetCustomMask)
    Q_PROPERTY(int TextAlign READ TextAlign WRITE SetTextAlign)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int SelStart READ SelStart WRITE SetSelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE SetSelText)
    Q_PROPERTY(int SelLength READ SelLength WRITE SetSelLength)

public:
    static inline const QString kClassName = QStringLiteral("VelLibrary_VelTextBox.VelTextBox");
    static inline const QString kControlName = QStringLiteral("VelTextBox");

    // A new control gets the values of a newly placed control.
    explicit VelTextBox(QWidget* parent = nullptr);
    ~VelTextBox() override;

    // Stored settings: all 30 keys read (a missing key gives 0, empty text,
    // no object or false) and all written every time.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QFont TextFont() const;
    void SetTextFont(const QFont& font);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    QString PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(const QString& value);
    qint32 TextColor() const { return textColor_; }
    void SetTextColor(qint32 value);
    QString Text() const;
    void SetText(const QString& value);
    int BorderTextMargin() const { return borderTextMargin_; }
    void SetBorderTextMargin(int value);
    qint32 BorderColor() const { return borderColor_; }
    void SetBorderColor(qint32 value);
    qint32 BackColor() const { return backColor_; }
    void SetBackColor(qint32 value);


    bool Locked() const { return locked_; }
    void SetLocked(bool value);
    int Mask() const { return mask_; }
    void SetMask(int value);
    QString PromptChar() const { return promptChar_; }
    void SetPromptChar(const QString& value);
    int WrongSound() const { return wrongSound_; }
    void SetWrongSound(int value);
    QString CustomSound() const { return customSound_; }
    void SetCustomSound(const QString& value);
    bool MaskShow() const { return maskShow_; }
    void SetMaskShow(bool value);
    qint32 MaskColor() const { return maskColor_; }
    void SetMaskColor(qint32 value);
    QString CustomMask() const { return customMask_; }
    void SetCustomMask(const QString& value);
    int TextAlign() const { return textAlign_; }
    void SetTextAlign(int value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    int SelStart() const;
    void SetSelStart(int value);
    QString SelText() const;
    void SetSelText(const QString& value);
    int SelLength() const;
    void SetSelLength(int value);

    // The inner editor (what has the focus and takes the keys).
    QLineEdit* Maintxt() const;
    // The two tooltips: the inner editor's and the control's own.
    VelToolTip* EditToolTip() const { return tipEdit_; }
    VelToolTip* OwnToolTip() const { return toolTip_; }
    // The control's composed image (background and border) as last painted.
    const QPixmap& Surface() const { return image_; }

    // The wrong-input sound goes through this player: `choice` is the
    // WrongSound value (1..5 beep, 6 the CustomSound wave file). The default
    // player beeps with QApplication::beep and plays a wave file through the
    // desktop's sound player when there is one, silently otherwise. Returns
    // the previous player.
    using SoundPlayer = std::function<void(int choice, const QString& customSound)>;
    static SoundPlayer SetSoundPlayer(SoundPlayer player);

signals:
    void Click();
    void DbClick();
    void Change();
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    // The whole control gained or lost the keyboard focus.
    void GotFocus();
    void LostFocus();

protected:
    void rebuildToolTip() override;
    void composeImage() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class VelTextBoxEdit;

    void InitProperties();
    void ClearProperties();
    void Changed(const QString& name) { emit PropertyChanged(name); }
    [[noreturn]] void Refuse(const QString& property) const;

    // Layout, painting and tooltips.
    void rfTextBoxSetting();
    void rfTextMaxLength();
    void rfAllPaint();
    void rfAllToolTipCreate();
    void rfSelDrawMask();
    void rfWrongSoundPlay();

    // Handlers of the inner editor.
    void Maintxt_Change();
    bool Maintxt_KeyPress(QKeyEvent* event);
    void Maintxt_Commit(QInputMethodEvent* event, QInputMethodEvent& passOn);
    // Every paste route (Ctrl+V, Shift+Insert, the context menu, the
    // selection clipboard, a drop from elsewhere) ends here with the text it
    // brings: the key filter's rules for Ctrl+V decide what enters.
    void PasteThroughFilter(const QString& pasted);
    void PasteWithinLimit(const QString& pasted);
    void ReplaceText(const QString& text, bool guarded);

    VelTextBoxEdit* maintxt_ = nullptr;
    QPointer<VelToolTip> tipEdit_;

    bool cursorApplied_ = false;
    bool mouseDownOverEdit_ = false;
    bool reformatting_ = false;
    tb::MaskEditor rules_;

    qint32 backColor_ = 0;
    qint32 borderColor_ = 0;
    int borderTextMargin_ = 0;
    QString storedText_;
    QString passwordChar_;
    int maxLength_ = 0;
    bool locked_ = false;
    int mask_ = 0;
    bool maskShow_ = false;
    QString customMask_;
    qint32 maskColor_ = 0;
    QString promptChar_;
    int wrongSound_ = 0;
    QString customSound_;
    qint32 textColor_ = 0;
    std::optional<QFont> textFont_;
    int textAlign_ = 0;
    bool enabled_ = false;
};

} // namespace vel
