#include "frmAbout.h"

#include "AppPath.h"
#include "InstallSettings.h"
#include "SystemServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dl {

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("Dayloom에 대하여..."));

    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QStringLiteral("Dayloom V1.10"), this);
    product->setObjectName("lblProduct");
    QFont f = product->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    product->setFont(f);
    layout->addWidget(product);

    url_ = InstallSettings::Load(AppPath()).homePageUrl;
    // The address as plain text ("&" is no access key here).
    command2_ = new QPushButton(QString(url_).replace('&', QStringLiteral("&&")), this);
    command2_->setObjectName("Command2");
    command2_->setAutoDefault(false);
    command2_->setFlat(true);
    command2_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(command2_);

    auto* row = new QHBoxLayout;
    row->addStretch();
    command1_ = new QPushButton(QStringLiteral("확인"), this);
    command1_->setObjectName("Command1");
    command1_->setDefault(true);
    row->addWidget(command1_);
    layout->addLayout(row);

    connect(command1_, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &frmAbout::Command2_Click);
    command1_->setFocus();
}

void frmAbout::Command1_Click()
{
    accept();
}

void frmAbout::Command2_Click()
{
    ShellOpen(url_);
}

} // namespace dl
