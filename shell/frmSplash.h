#pragma once

#include <QWidget>

#include <memory>

namespace dl {

// The splash window shown while the views load. Loading it checks the data
// version (CheckDataVersion): Load() gives no window when the data file is
// not of version "2.1" (the message has been shown then).
class frmSplash : public QWidget {
    Q_OBJECT
public:
    static std::unique_ptr<frmSplash> Load();
    explicit frmSplash(QWidget* parent = nullptr);
};

} // namespace dl
