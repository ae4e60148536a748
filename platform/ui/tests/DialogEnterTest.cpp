// Enter in a dialog as a keyboard user meets it: from a field it steps to the next field or OK,
// past the buttons that act, and out of an editable combo box as out of an edit; a button
// reached by Tab is pressed by it; the button that has the keyboard's focus shows it, one that
// the mouse gave the focus does not.

#include "testsupport/ui/TestApplication.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogScript.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::DialogScript;

constexpr int kTitle = 1001;
constexpr int kName = 1002;
constexpr int kBrowse = 1003;

// A title to choose or type, a file name with a button that browses for it, OK and Cancel.
class FileTitleDialog : public CDialog {
public:
    FileTitleDialog() : CDialog(131) {
        MapCommand(kBrowse, [this] { ++browsed; });
    }
    void OnOK() override {
        if (EnterStepsToNextControl()) {
            return;
        }
        CDialog::OnOK();
    }
    int browsed = 0;

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(GetWidget());
        auto* title = new QComboBox;
        title->setEditable(true);
        title->setInsertPolicy(QComboBox::NoInsert);
        title->addItems({QStringLiteral("A-A'"), QStringLiteral("B-B'")});
        layout->addWidget(AddControl(kTitle, title));
        layout->addWidget(AddControl(kName, new QLineEdit));
        layout->addWidget(AddControl(kBrowse, new QPushButton(QStringLiteral("browse"))));
        layout->addLayout(MakeOkCancelRow());
    }
};

// Presses Enter on the control that has the focus; returns the control that has it then.
QWidget* PressEnter(CDialog& open) {
    QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Return);
    return open.Dialog()->isVisible() ? open.Dialog()->focusWidget() : nullptr;
}

// Enter steps from field to field and on to OK, where it presses OK; a button that acts is
// passed over, and pressed only where Tab brought the focus.
TEST(DialogEnterTest, EnterStepsOutOfAComboBoxAndPastTheButtonsThatActToOk) {
    testsupport::TestApplication();
    FileTitleDialog dialog;
    std::vector<QWidget*> reached;
    int browsedByEnter = 0;
    DialogScript::Queue([&](CDialog& open) {
        open.GetDlgItemWidget(kTitle)->setFocus();
        QTest::keyClicks(open.Dialog()->focusWidget(), QStringLiteral("C"));
        reached.push_back(PressEnter(open));
        reached.push_back(PressEnter(open));
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Backtab);
        reached.push_back(PressEnter(open));
        browsedByEnter = dialog.browsed;
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Tab);
        reached.push_back(PressEnter(open));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<QWidget*> expected = {dialog.GetDlgItemWidget(kName), dialog.GetDlgItemWidget(IDOK),
                                            dialog.GetDlgItemWidget(kBrowse), nullptr};
    EXPECT_EQ(reached, expected) << "name, OK, browse (pressed, the dialog open), closed";
    EXPECT_EQ(browsedByEnter, 1);
    EXPECT_EQ(dialog.browsed, 1);
}

// A title typed as the start of a registered one stays as typed: Enter does not take the rest
// of the registered title that the box would otherwise have completed it with.
TEST(DialogEnterTest, ATitleTypedAsTheStartOfARegisteredOneIsKeptAsTyped) {
    testsupport::TestApplication();
    FileTitleDialog dialog;
    QString typed;
    QWidget* reached = nullptr;
    DialogScript::Queue([&](CDialog& open) {
        auto* title = static_cast<QComboBox*>(open.GetDlgItemWidget(kTitle));
        title->setEditText(QString());
        open.Dialog()->activateWindow(); // completion, as any focus, is the active window's
        ASSERT_TRUE(QTest::qWaitForWindowActive(open.Dialog()));
        title->setFocus();
        QTest::keyClicks(open.Dialog()->focusWidget(), QStringLiteral("A"));
        reached = PressEnter(open);
        typed = title->currentText();
        open.OnCancel();
    });
    dialog.DoModal();
    EXPECT_EQ(typed, QStringLiteral("A"));
    EXPECT_EQ(reached, dialog.GetDlgItemWidget(kName));
}

// OK's look in the open dialog with the focus on the name, then after giveOkFocus (a null
// image when OK has no focus then).
struct OkLooks {
    QImage withoutFocus;
    QImage withFocus;
};
OkLooks OkBeforeAndAfter(const std::function<void(CDialog& open, QWidget& ok)>& giveOkFocus) {
    testsupport::TestApplication();
    FileTitleDialog dialog;
    OkLooks looks;
    DialogScript::Queue([&](CDialog& open) {
        QWidget* ok = open.GetDlgItemWidget(IDOK);
        open.Dialog()->activateWindow(); // a control has the focus only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(open.Dialog()));
        open.GetDlgItemWidget(kName)->setFocus();
        looks.withoutFocus = ok->grab().toImage();
        giveOkFocus(open, *ok);
        looks.withFocus = ok->hasFocus() ? ok->grab().toImage() : QImage();
        open.OnCancel();
    });
    dialog.DoModal();
    return looks;
}

// The desktop's style draws the focus on a button as it draws the default button: OK, the
// default, looked the same whether the focus had reached it or not.
TEST(DialogEnterTest, TheButtonThatHasTheKeyboardFocusShowsIt) {
    const OkLooks looks = OkBeforeAndAfter([](CDialog& open, QWidget&) {
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Tab);
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Tab);
    });
    ASSERT_FALSE(looks.withFocus.isNull());
    EXPECT_NE(looks.withFocus, looks.withoutFocus);
}

// The frame is for a keyboard user, who looks for where the next key goes: a button that the
// mouse gave the focus, no key pressed in the dialog, looks as it did without it.
TEST(DialogEnterTest, AButtonFocusedByTheMouseLooksAsItDidWithoutTheFocus) {
    const OkLooks looks = OkBeforeAndAfter([](CDialog&, QWidget& ok) {
        // Pressed and let go beside it: the press gave the focus, the button was not clicked.
        QTest::mousePress(&ok, Qt::LeftButton);
        QTest::mouseRelease(&ok, Qt::LeftButton, {}, QPoint(-10, -10));
    });
    ASSERT_FALSE(looks.withFocus.isNull());
    EXPECT_EQ(looks.withFocus, looks.withoutFocus);
}

} // namespace
