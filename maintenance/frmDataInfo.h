#pragma once

#include <QDialog>

class QLabel;

namespace dl::maint {

// "데이터 정보": the data file's version, size and record counts, read once
// when the window opens.
class frmDataInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmDataInfo(QWidget* owner = nullptr);
    QLabel* Label1[14] = {};  // captions
    QLabel* Label2[14] = {};  // values
    QWidget* vbtn0 = nullptr;
};

} // namespace dl::maint
