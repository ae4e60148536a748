#pragma once
// The list viewer's font dialog on its own template (1543): the common font rows, the check
// box 135, the frame radios 211 to 213 and the sample 136, which shows "12345678" in the
// chosen font and colour on white, framed as the radios say. The parts mode hides rows when
// the dialog opens: 0 hides check box 135; 1 also the colour row; 2 also the size row; 3 also
// the style row. The frame radios stay in every mode.

#include "platform/ui/CFontDialog.h"

namespace wenux {

class FontSampleBox;

class CFontMyDialog : public CFontDialog {
    DECLARE_DYNAMIC(CFontMyDialog)
public:
    enum : UINT { kTemplateId = 1543 };
    enum : int {
        kNumberCheck = 135,
        kSampleBox = 136,
        kFrameNone = 211,
        kFrameRectangle = 212,
        kFrameRounded = 213
    };

    CFontMyDialog(const LOGFONT* initial, DWORD flags, CDC* printerDC, CWnd* parent);

    BOOL OnInitDialog() override;

    CString m_strCaption; // replaces the template's caption when not empty
    int m_nMode = 0;      // 0..3, see above

protected:
    void CreateControls() override;
    void OnFontChange() override;

private:
    void AddFrameRadios();
    void HideControlsByMode();
    void ShowSample();

    FontSampleBox* sample_ = nullptr;
};

} // namespace wenux
