#pragma once

// Small pieces the editing windows share: the family's button (or a plain
// push button while that control library cannot be loaded), the link labels
// that hold a record number in their tag, and combo-box helpers.

#include "ViewLayout.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace dl::edit {

// A button of the family ("VelLibrary_VelButton.VelButton"), created through
// the control registry. When that class cannot be loaded, a QPushButton
// stands in with the same caption, enabled state and click.
class EditButton : public QWidget {
    Q_OBJECT
public:
    explicit EditButton(const QString& text, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on);
    void SetToolTips(const QString& title, const QString& body);
    void SetIcon(const QIcon& icon);
    QString ToolTipTitleText() const { return tipTitle_; }
    QString ToolTipBodyText() const { return tipBody_; }

    // The widget that takes the mouse (for tests and layouts).
    QWidget* control() const { return control_; }
    bool isFamilyControl() const { return family_; }

signals:
    void Click();

private:
    QWidget* control_ = nullptr;
    QPushButton* push_ = nullptr;
    bool family_ = false;
    QString tipTitle_;
    QString tipBody_;
};

// A label that holds a linked record: its tag is the number as text ("0" for
// none), it is enabled exactly while a link is set, and a click on it (only
// while enabled) raises clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);
    QString Tag() const { return tag_; }
    qint32 Number() const { return tag_.toInt(); }
    void SetLink(qint32 no, const QString& caption);  // enables
    void Clear(const QString& caption);                // "0", disabled

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString tag_ = QStringLiteral("0");
};

// Selects the entry equal to the text without running the box's handlers;
// false (and the selection unchanged) when the box has no such entry.
using ui::SelectComboText;

// The main window, owner of the modal windows (nullptr when there is none).
QWidget* OwnerWindow();

} // namespace dl::edit
