#pragma once

#include "ContactExchange.h"
#include "ContactsWindows.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

namespace dl::contacts {

// The chooser between import and export ("주소록 가져오기/내보내기").
class frmContIO : public QDialog {
    Q_OBJECT
public:
    explicit frmContIO(QWidget* parent = nullptr);
    QRadioButton* Option1[2] = {};
    QWidget* vbtn[2] = {};
    // What "다음 (Enter)" chose: 0 import, 1 export; -1 cancelled.
    int next = -1;
    void vbtn_Click(int index);
};

// The export window ("주소록 내보내기").
class frmContIO_Out : public QDialog {
    Q_OBJECT
public:
    explicit frmContIO_Out(QWidget* parent = nullptr);
    void SetColumn();
    void SetExportList();
    void vbtn_Click(int index);

    QLabel* Label2 = nullptr;
    QComboBox* cmbCat = nullptr;
    QTreeWidget* lvList = nullptr;
    QWidget* vbtn[2] = {};
};

// The import window ("주소록 가져오기").
class frmContIO_In : public QDialog {
    Q_OBJECT
public:
    explicit frmContIO_In(QWidget* parent = nullptr);
    QString strFilePath;
    static QString StripFileName(const QString& path);
    static QString MakeFilename(const QString& path);
    void VelButton3_Click();
    void LoadCsvList();
    void vbtn_Click(int index);

    QLabel* lblCount = nullptr;  // Label1(3)
    QTreeWidget* lvList = nullptr;
    QRadioButton* Option1[2] = {};  // 0 replace, 1 append
    QWidget* VelButton3 = nullptr;
    QWidget* vbtn[2] = {};

private:
    bool ImportContacts();
    // The note that names the file's lines left out of the list; empty when none.
    QString rejectedNote() const;
    RejectedLines rejectedLines_;  // lines of the file read last that were not listed
};

// Asks for a file through the chooser in place (a QFileDialog unless a test
// set one); empty text when cancelled.
QString ChooseFile(const FileRequest& req, QWidget* owner);
// Opens the chooser and then the window it leads to.
void OpenContactExchange();

// The 20 columns of the export and import lists (import: true for the
// import window's captions).
void SetExchangeColumns(QTreeWidget* list, bool import);

} // namespace dl::contacts
