#pragma once

#include "MsgBox.h"
#include "TempProgramDir.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QWidget>

#include <memory>

class QLineEdit;

// What the fake views of a test did.
struct FakeViewLog {
    QStringList loaded;     // form names in load order
    QStringList unloaded;   // form names in unload order
    QStringList procCalls;  // "frmProject.SetPrjList", ...
};

// A stand-in view: a text box (to type into) and the procedures the main
// window calls, each recorded in the log.
class FakeView : public QWidget {
public:
    FakeView(const QString& form, FakeViewLog& log, QWidget* parent);
    ~FakeView() override;
    QLineEdit* edit() const { return edit_; }

private:
    QString form_;
    FakeViewLog& log_;
    QLineEdit* edit_ = nullptr;
};

// A fresh program folder, the shell installed, boxes answered by a script,
// modal windows without an answer rejected, no network, links recorded.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QString builtTemplate();
    // data/DLData.gmd from the template.
    void copyTemplate();
    // tdlbas.emp beside the program.
    void placeTemplate();
    // Runs a statement on the data file (opened and closed again for it).
    void execOnDataFile(const QString& sql, const QVariantList& params = {});
    void writeInstallIni(const QString& body);
    // The forms whose fake views the registered factories create.
    void enableViews(const QStringList& forms);
    void enableAllViews();

    TempProgramDir dir;
    std::unique_ptr<dl::MsgBoxScript> boxes;
    FakeViewLog views;
    QList<QUrl> opened;  // links the program opened
};

// Sends a key to the focus widget of the active window as the user types it.
void typeKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Lets pending window events and deferred deletes run.
void settle();
// Clicks the middle of the control, on whatever it shows there, and settles.
void clickControl(QWidget* control);
