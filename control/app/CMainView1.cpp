#include "control/app/CMainView1.h"

#include "common/process/ChildLauncher.h"
#include "common/process/RuntimeDirectory.h"
#include "common/records/TextHelpers.h"
#include "control/app/CBasnevApp.h"
#include "control/app/CFileDetailDlg.h"
#include "control/core/ChosenName.h"
#include "control/core/DataFileKind.h"
#include "control/core/RunningPrograms.h"
#include "control/core/SloReferences.h"
#include "platform/core/CFile.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/KeptLineValidator.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>
#include <climits>
#include <strings.h>

namespace basnev {

IMPLEMENT_DYNCREATE(CMainView1, CFormView)

namespace {

enum ControlId {
    kSectionModelButton = 104,
    kMeasureInputButton = 105,
    kSlipAnalysisButton = 106,
    kDrawingEditButton = 108,
    kAnalysisLogButton = 109,
    kExitButton = 111,
    kSectionSetButton = 119,
    kMeasurementSetButton = 120,
    kAnalysisSetButton = 121,
    kSectionEdit = 231,
    kMeasurementEdit = 232,
    kAnalysisEdit = 233,
    kProgramsLabel = 350,
};

// A slot never holds fewer characters than the longest path the system takes.
constexpr int kSlotLengthLimit = PATH_MAX - 1;
const QColor kFormColor(255, 255, 210);

// What is typed into a slot must stay a path the system can open (its path limit). A character
// CP932 cannot hold is taken as typed: dropping it would make another name without a word; the
// name is refused when it is used. A pasted name is weighed by the line the slot keeps of it.
class SlotNameValidator : public platform::KeptLineValidator {
public:
    explicit SlotNameValidator(QLineEdit& edit) : KeptLineValidator(edit) {}

protected:
    State ValidateKept(const QString& text) const override {
        CString bytes;
        const bool fits = platform::FromQString(text, bytes) ? CFile::FitsPathLimit(bytes)
                                                             : text.toUtf8().size() < PATH_MAX;
        return fits ? Acceptable : Invalid;
    }
};

QLineEdit* MakeSlotEdit() {
    auto* edit = new QLineEdit;
    edit->setMaxLength(kSlotLengthLimit);
    edit->setValidator(new SlotNameValidator(*edit));
    return edit;
}

QLabel* MakeLabel(const char8_t* text) {
    auto* label = new QLabel(platform::ToQString(text));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* MakeButton(const char8_t* text) {
    return new QPushButton(platform::ToQString(text));
}

CBasnevApp* App() {
    return static_cast<CBasnevApp*>(AfxGetApp());
}

bool Exists(const CString& path) {
    return basnev::FileExists(path);
}

// The slot's place in the names the form holds; -1 for another control.
int SlotIndex(int editId) {
    switch (editId) {
    case kSectionEdit:
        return 0;
    case kMeasurementEdit:
        return 1;
    case kAnalysisEdit:
        return 2;
    default:
        return -1;
    }
}

// The field of the slot's text among the three.
CString& SlotField(basnev::SlotTexts& texts, int editId) {
    return *std::array{&texts.section, &texts.measurement,
                       &texts.analysis}[static_cast<std::size_t>(SlotIndex(editId))];
}

} // namespace

CString& CMainView1::HeldText(int editId) {
    return heldTexts_[static_cast<std::size_t>(SlotIndex(editId))];
}

const CString& CMainView1::HeldText(int editId) const {
    return heldTexts_[static_cast<std::size_t>(SlotIndex(editId))];
}

CMainView1::CMainView1() : CFormView(IDD) {
    SetFormFont(CString(u8"ＭＳ ゴシック"), 10);
}

CMainView1::~CMainView1() = default;

void CMainView1::CreateControls() {
    SetFormBackground(kFormColor);
    PlaceControl(kSectionModelButton, MakeButton(u8"断面ﾓﾃﾞﾙ作成"), 18, 32, 75, 15);
    PlaceControl(kMeasureInputButton, MakeButton(u8"計測ﾃﾞｰﾀ入力"), 18, 62, 75, 15);
    PlaceControl(kSlipAnalysisButton, MakeButton(u8"すべり線推定解析"), 18, 92, 76, 15);
    PlaceControl(kDrawingEditButton, MakeButton(u8"図面編集･印刷"), 151, 127, 63, 15);
    PlaceControl(kAnalysisLogButton, MakeButton(u8"解析実行ﾛｸﾞ"), 229, 126, 63, 15);
    PlaceControl(kExitButton, MakeButton(u8"終了"), 20, 129, 57, 15);
    PlaceControl(kSectionEdit, MakeSlotEdit(), 103, 34, 153, 12);
    PlaceControl(kMeasurementEdit, MakeSlotEdit(), 103, 64, 153, 12);
    PlaceControl(kSectionSetButton, MakeButton(u8"設定..."), 262, 33, 36, 15);
    PlaceControl(kMeasurementSetButton, MakeButton(u8"設定..."), 262, 63, 36, 15);
    PlaceControl(kProgramsLabel, MakeLabel(u8"処理プログラム"), 16, 11, 76, 8);
    PlaceControl(kNoControlId, MakeLabel(u8"参照ファイル"), 135, 11, 76, 8);
    PlaceControl(kAnalysisEdit, MakeSlotEdit(), 103, 93, 153, 12);
    PlaceControl(kAnalysisSetButton, MakeButton(u8"設定..."), 263, 92, 36, 15);
    ConnectCommands();
}

void CMainView1::ConnectCommands() {
    MapCommand(kSectionModelButton, [this] { OnSectionModel(); });
    MapCommand(kMeasureInputButton, [this] { OnMeasureInput(); });
    MapCommand(kSlipAnalysisButton, [this] { OnSlipAnalysis(); });
    MapCommand(kDrawingEditButton, [this] { OnDrawingEdit(); });
    MapCommand(kAnalysisLogButton, [this] { OnAnalysisLog(); });
    MapCommand(kExitButton, [this] { OnExit(); });
    MapCommand(kSectionSetButton, [this] { OnSetFileButton(basnev::kSectionFile, kSectionEdit); });
    MapCommand(kMeasurementSetButton,
               [this] { OnSetFileButton(basnev::kMeasurementFile, kMeasurementEdit); });
    MapCommand(kAnalysisSetButton, [this] { OnSetFileButton(basnev::kAnalysisFile, kAnalysisEdit); });
}

void CMainView1::OnInitialUpdate() {
    throttle_ = process::LaunchThrottle();
    const basnev::InputFileNames& names = App()->SlotNames();
    SetSlotText(kSectionEdit, names.section);
    SetSlotText(kMeasurementEdit, names.measurement);
    SetSlotText(kAnalysisEdit, names.analysis);
    if (App()->DefaultDirectory().IsEmpty()) {
        App()->SetDefaultDirectory(basnev::DataDirectoryBesideProgram(App()->ProgramDirectory()));
    }
    FitFrameToForm();
    if (!nameBuffer_.IsOpen() && !nameBuffer_.Create()) {
        AfxMessageBox(process::RuntimeFolderMessage(nameBuffer_.FailedFile(), u8"共有メモリ作成失敗",
                                                    process::ErrorText(nameBuffer_.FailedError())));
    }
    nameBuffer_.Zero();
}

void CMainView1::FitFrameToForm() {
    CFrameWnd* frame = GetParentFrame();
    QMainWindow* window = frame ? frame->MainWindow() : nullptr;
    const QSize size = FittingSize();
    if (!window || size.isEmpty()) {
        return;
    }
    window->setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

QLineEdit* CMainView1::SlotEdit(int editId) const {
    return SlotIndex(editId) < 0 ? nullptr : qobject_cast<QLineEdit*>(GetDlgItemWidget(editId));
}

bool CMainView1::SetSlotText(int editId, const CString& text) {
    QLineEdit* edit = SlotEdit(editId);
    if (!edit) {
        return false;
    }
    const QString shown = platform::ToQString(text);
    edit->setMaxLength(std::max(kSlotLengthLimit, static_cast<int>(shown.size())));
    edit->setText(shown);
    edit->end(false); // a long path shows its end: the file's name
    HeldText(editId) = text;
    return true;
}

bool CMainView1::TypedSlotText(int editId, CString& text) const {
    const QLineEdit* edit = SlotEdit(editId);
    if (!edit) {
        return false;
    }
    // A name left as it was set goes on byte for byte, even one whose bytes do not all decode.
    const CString& held = HeldText(editId);
    if (edit->text() == platform::ToQString(held)) {
        text = held;
        return true;
    }
    return platform::FromQString(edit->text(), text);
}

bool CMainView1::SlotTextForOtherProgram(int editId, CString& text) const {
    if (!SlotEdit(editId)) {
        return false;
    }
    // A typed name that cannot be held stays shown until it is used here, where it is refused.
    if (!TypedSlotText(editId, text)) {
        text = HeldText(editId);
    }
    return true;
}

bool CMainView1::UseSlotText(int editId, CString& text) {
    QLineEdit* edit = SlotEdit(editId);
    if (!edit) {
        return false;
    }
    CString& held = HeldText(editId);
    if (TypedSlotText(editId, text)) {
        held = text;
        return true;
    }
    // Any other name, with the character left out or replaced, would be another file.
    AfxMessageBox(platform::UnholdablePathMessage(edit->text()));
    SetSlotText(editId, held);
    return false;
}

bool CMainView1::UseSlotTexts(std::initializer_list<int> editIds, basnev::SlotTexts& texts) {
    bool usable = true;
    for (const int editId : editIds) {
        usable = UseSlotText(editId, SlotField(texts, editId)) && usable;
    }
    return usable;
}

bool CMainView1::TakeOverSlotTexts() {
    basnev::SlotTexts texts;
    const bool usable = UseSlotTexts({kSectionEdit, kMeasurementEdit, kAnalysisEdit}, texts);
    // A refused slot hands over the name it held before, shown again in it.
    App()->SetFormNames(heldTexts_[0], heldTexts_[1], heldTexts_[2]);
    return usable;
}

void CMainView1::StartChildProgram(const basnev::LaunchRequest& request) {
    if (!request.refusal.IsEmpty()) {
        AfxMessageBox(request.refusal);
        return;
    }
    if (!throttle_.Allow()) {
        return;
    }
    const CString programFile = basnev::ChildProgramFile(request.programId);
    if (programFile.IsEmpty()) {
        return;
    }
    if (starter_) {
        starter_(programFile, request.arguments);
        return;
    }
    CWaitCursor wait;
    LaunchChildProgram(programFile, request.arguments);
}

void CMainView1::OnSectionModel() {
    basnev::SlotTexts texts;
    if (UseSlotTexts({kSectionEdit}, texts)) {
        StartChildProgram(basnev::SectionModelRequest(texts, Exists));
    }
}
void CMainView1::OnMeasureInput() {
    basnev::SlotTexts texts;
    if (UseSlotTexts({kMeasurementEdit, kSectionEdit}, texts)) {
        StartChildProgram(basnev::MeasureInputRequest(texts, Exists));
    }
}
void CMainView1::OnSlipAnalysis() {
    basnev::SlotTexts texts;
    if (UseSlotTexts({kSectionEdit, kMeasurementEdit, kAnalysisEdit}, texts)) {
        StartChildProgram(basnev::SlipAnalysisRequest(texts, Exists));
    }
}
void CMainView1::OnDrawingEdit() {
    StartChildProgram(basnev::DrawingEditRequest());
}
void CMainView1::OnAnalysisLog() {
    basnev::SlotTexts texts;
    if (UseSlotTexts({kAnalysisEdit}, texts)) {
        StartChildProgram(basnev::AnalysisLogRequest(texts));
    }
}

void CMainView1::OnSetFileButton(int kind, int editId) {
    CString name;
    if (!UseSlotText(editId, name)) {
        return;
    }
    name.Trim();
    if (!name.IsEmpty() && !basnev::FileExists(name) && !basnev::CanCreateFile(name)) {
        AfxMessageBox(u8"指定ﾌｧｲﾙ名ｴﾗｰ !!! ｸﾘｱして再度設定ﾎﾞﾀﾝをｸﾘｯｸして下さい");
        return;
    }
    if (!ChooseFile(kind, name)) {
        return;
    }
    if (kind == basnev::kAnalysisFile && basnev::FileExists(name)) {
        if (basnev::IsAnyChildRunning()) {
            AfxMessageBox(u8"本ｼｽﾃﾑのﾌﾟﾛｸﾞﾗﾑが実行されているため、既存の解析ﾌｧｲﾙ名の指定はできません");
            return;
        }
        if (!ReplaceReferencedNames(name)) {
            return;
        }
    }
    SetSlotText(editId, name);
}

bool CMainView1::ReplaceReferencedNames(const CString& analysisPath) {
    CString section;
    CString measurement;
    if (!basnev::ReadSloReferences(analysisPath, section, measurement)) {
        return false;
    }
    // Names as the file system spells them: a difference in letter case is a different file.
    const auto differs = [this](int editId, const CString& name) {
        CString shown;
        return !TypedSlotText(editId, shown) || shown != name;
    };
    if (differs(kSectionEdit, section) || differs(kMeasurementEdit, measurement)) {
        CString question;
        question.Format(
            CString(u8"解析ﾌｧｲﾙで使用しているﾌｧｲﾙは以下の通りです。\n\n  断面ﾌｧｲﾙ %s\n  計測ﾌｧｲﾙ %s\n\n"
                    u8" 基本ﾒﾆｭｰの参照ﾌｧｲﾙ名を置き換えますか？"),
            section.GetString(), measurement.GetString());
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            return true;
        }
    }
    PutReferencedName(kSectionEdit, section, u8"ﾌｧｲﾙが見つからないため、置き換えできません\n\n  断面ﾌｧｲﾙ %s");
    PutReferencedName(kMeasurementEdit, measurement,
                      u8"ﾌｧｲﾙが見つからないため、置き換えできません\n\n  計測変位ﾌｧｲﾙ %s");
    return true;
}

void CMainView1::PutReferencedName(int editId, const CString& name, const char8_t* notFoundMessage) {
    if (!basnev::FileExists(name)) {
        CString message;
        message.Format(CString(notFoundMessage), name.GetString());
        AfxMessageBox(message);
        return;
    }
    SetSlotText(editId, name);
}

bool CMainView1::ChooseFile(int kind, CString& name) {
    if (kind == basnev::kSectionFile && (basnev::IsProgramRunning(basnev::kSectionEditorFirst) ||
                                         basnev::IsProgramRunning(basnev::kSectionEditorSecond))) {
        AfxMessageBox(u8"断面ﾓﾃﾞﾙ作成ﾌﾟﾛｸﾞﾗﾑが実行されているため、断面ﾌｧｲﾙ名の変更はできません");
        return false;
    }
    if (kind == basnev::kAnalysisFile && (basnev::IsProgramRunning(basnev::kAnalysisFirst) ||
                                          basnev::IsProgramRunning(basnev::kAnalysisSecond))) {
        AfxMessageBox(u8"すべり線推定解析ﾌﾟﾛｸﾞﾗﾑが実行されているため、解析ﾌｧｲﾙ名の変更はできません");
        return false;
    }
    CString directory;
    SplitPath(name, &directory, nullptr, nullptr);
    if (directory.IsEmpty()) {
        directory = App()->DefaultDirectory();
    }
    const bool chosen =
        chooser_ ? chooser_(kind, name, directory) : CFileDetailDlg::Choose(this, kind, name, directory);
    if (!chosen) {
        return false;
    }
    if (!directory.IsEmpty()) {
        App()->SetDefaultDirectory(directory);
    }
    return true;
}

void CMainView1::OnExit() {
    if (basnev::IsAnyChildRunning()) {
        AfxMessageBox(u8"本ｼｽﾃﾑのﾌﾟﾛｸﾞﾗﾑが実行されているため、終了できません");
        return;
    }
    if (!TakeOverSlotTexts()) {
        return;
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        if (QWidget* window = frame->GetWidget()) {
            window->close();
        }
    }
}

} // namespace basnev
