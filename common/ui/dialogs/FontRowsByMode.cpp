#include "common/ui/dialogs/FontRowsByMode.h"

#include "platform/ui/CFontDialog.h"

#include <QWidget>
#include <vector>

void HideFontRowsByMode(CFontDialog& dialog, int mode) {
    std::vector<int> hidden;
    if (mode >= 1) {
        hidden.insert(hidden.end(), {CFontDialog::kColorBox, CFontDialog::kColorLabel});
    }
    if (mode >= 2) {
        hidden.insert(hidden.end(), {CFontDialog::kSizeList, CFontDialog::kSizeLabel});
    }
    if (mode >= 3) {
        hidden.insert(hidden.end(), {CFontDialog::kStyleList, CFontDialog::kStyleLabel});
    }
    for (int id : hidden) {
        if (QWidget* control = dialog.GetDlgItemWidget(id)) {
            control->hide();
        }
    }
}
