/*
 * Builds a fixed-size dialog that shows the data file's version, its size and twelve record
 * counts. The constructor does all the work: it lays out caption and value labels from one table,
 * connects the button and the Escape key, then fills in the values once. The count loop relies on
 * value labels 0 to 11 standing in the order in which CountRecords returns its numbers.
 */
#include "frmDataInfo.h"

#include "DataFile.h"
#include "DataInfoStore.h"
#include "DlError.h"
#include "MaintCommon.h"
#include "MaintControls.h"
#include "Startup.h"
#include "Twips.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace dl::maint {
namespace {

// One caption with its value. Positions are in twips, measured from the frame when inFrame is set
// and from the dialog otherwise.
struct Place {
    int caption;   // Label1 element
    int value;     // Label2 element
    bool inFrame;
    int top, captionLeft, valueLeft;
    const char* text;
};

// Caption and value numbers run differently, so a row's pair belongs together: caption 9 goes with
// value 1. Each number from 0 to 13 appears once in both columns, so no label pointer stays null.
constexpr Place kPlaces[] = {
    {0, 13, false, 240, 480, 1320, "DB 버전:"},
    {1, 12, false, 240, 3480, 4920, "데이터 파일크기:"},
    {2, 0, true, 240, 120, 1320, "다음행동:"},
    {9, 1, true, 240, 2880, 4440, "완료된 다음행동:"},
    {8, 2, true, 480, 2880, 4440, "미결된 다음행동:"},
    {7, 3, true, 840, 120, 1320, "프로젝트:"},
    {6, 4, true, 840, 2880, 4440, "완료된 프로젝트:"},
    {5, 5, true, 1080, 2880, 4440, "진행중 프로젝트:"},
    {4, 6, true, 1440, 120, 1320, "주소록:"},
    {3, 7, true, 1800, 120, 1320, "메모:"},
    {10, 8, true, 2160, 120, 1320, "일일기록:"},
    {11, 9, true, 2520, 120, 1320, "수집함:"},
    {13, 10, true, 2880, 120, 1320, "언/어쩌면:"},
    {12, 11, true, 3240, 120, 1320, "추후확인:"},
};

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace

frmDataInfo::frmDataInfo(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmDataInfo");
    setWindowTitle(QStringLiteral("데이터 정보"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(TwipsToPixels(6510), TwipsToPixels(4680));
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::StyledPanel);
    place(frame, 120, 480, 6255, 3615);
    for (int x : {0, 1}) {
        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::VLine);
        // The first line starts at 240, beside the action counts, and the second at 840, beside
        // the project counts.
        place(line, 2880 - 60, x == 0 ? 240 : 840, 15, 480);
    }
    for (const Place& p : kPlaces) {
        QWidget* host = p.inFrame ? static_cast<QWidget*>(frame) : this;
        Label1[p.caption] = new QLabel(QString::fromUtf8(p.text), host);
        Label1[p.caption]->setObjectName(QStringLiteral("Label1(%1)").arg(p.caption));
        place(Label1[p.caption], p.captionLeft, p.top, 1400, 240);
        Label2[p.value] = new QLabel(host);
        Label2[p.value]->setObjectName(QStringLiteral("Label2(%1)").arg(p.value));
        place(Label2[p.value], p.valueLeft, p.top, 1500, 240);
    }
    vbtn0 = MakeButton(this, QStringLiteral("vbtn(0)"), QStringLiteral("확인"));
    place(vbtn0, 2640, 4200, 1095, 375);
    OnControlClick(vbtn0, [this] { accept(); });
    InstallWindowKeys(this, [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_Escape)
            return false;
        reject();
        return true;
    });

    // Form_Load
    Label2[13]->setText(QStringLiteral("Ver. ") + DBVer);
    // Set before the try block, so version and size still show when counting fails.
    Label2[12]->setText(SizeText(QFileInfo(DataFilePath()).size()));
    try {
        const auto counts = CountRecords();
        for (int i = 0; i < 12; ++i)
            Label2[i]->setText(CountText(counts[static_cast<std::size_t>(i)]));
    } catch (const DlError& e) {
        // The window still opens and closes; the counts stay empty.
        ReportError(e);
    }
}

} // namespace dl::maint
