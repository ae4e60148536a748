#include "list_viewer/app/CFontMyDialog.h"

#include "list_viewer/app/FontSampleBox.h"

#include "common/ui/dialogs/DialogPlacement.h"
#include "common/ui/dialogs/FontRowsByMode.h"
#include "platform/ui/QtText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QRadioButton>
#include <utility>

namespace wenux {

IMPLEMENT_DYNAMIC(CFontMyDialog, CFontDialog)

namespace {

constexpr int kSampleHeight = 48;

} // namespace

CFontMyDialog::CFontMyDialog(const LOGFONT* initial, DWORD flags, CDC* printerDC, CWnd* parent)
    : CFontDialog(initial, flags | CF_ENABLETEMPLATE, printerDC, parent, kTemplateId) {}

void CFontMyDialog::CreateControls() {
    CFontDialog::CreateControls();
    GetDlgItemWidget(kSample)->hide(); // the template's own sample takes its place
    GetWidget()->setWindowTitle(platform::ToQString(u8"番号フォント"));
    ExtraArea()->addWidget(AddControl(kNumberCheck, new QCheckBox(platform::ToQString(u8"番号を表示する"))));
    AddFrameRadios();
    sample_ = new FontSampleBox;
    sample_->setMinimumHeight(kSampleHeight);
    ExtraArea()->addWidget(AddControl(kSampleBox, sample_));
}

void CFontMyDialog::AddFrameRadios() {
    auto* row = new QHBoxLayout;
    ExtraArea()->addLayout(row);
    const std::pair<int, const char8_t*> radios[] = {
        {kFrameNone, u8"なし"}, {kFrameRectangle, u8"矩形"}, {kFrameRounded, u8"角の丸い矩形"}};
    for (const auto& [id, text] : radios) {
        auto* radio = static_cast<QRadioButton*>(AddControl(id, new QRadioButton(platform::ToQString(text))));
        row->addWidget(radio);
        QObject::connect(radio, &QRadioButton::toggled, radio, [this] { ShowSample(); });
    }
    row->addStretch();
}

void CFontMyDialog::HideControlsByMode() {
    GetDlgItemWidget(kNumberCheck)->hide();
    HideFontRowsByMode(*this, m_nMode);
}

BOOL CFontMyDialog::OnInitDialog() {
    CFontDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    HideControlsByMode();
    CenterDialog(*this);
    return TRUE;
}

void CFontMyDialog::OnFontChange() {
    CFontDialog::OnFontChange();
    ShowSample();
}

void CFontMyDialog::ShowSample() {
    if (!sample_) {
        return;
    }
    FontSampleBox::Frame frame = FontSampleBox::Frame::kNone;
    if (IsDlgButtonChecked(kFrameRectangle)) {
        frame = FontSampleBox::Frame::kRectangle;
    } else if (IsDlgButtonChecked(kFrameRounded)) {
        frame = FontSampleBox::Frame::kRounded;
    }
    const COLORREF color = GetColor();
    sample_->Show(CurrentQFont(), QColor(GetRValue(color), GetGValue(color), GetBValue(color)), frame);
}

} // namespace wenux
