// A group of radio buttons as a keyboard user meets it: one tab stop, on the checked button,
// where the dialog opens and where Tab and Shift+Tab enter; the arrows go round the group,
// checking the button they reach and running its command as a click does.

#include "testsupport/ui/TestApplication.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogScript.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::DialogScript;

constexpr int kMethodFirst = 1001; // three radios in a box: 1001..1003
constexpr int kOptionFirst = 1011; // two radios of one button group: 1011, 1012
constexpr int kValue = 1021;

class MethodDialog : public CDialog {
public:
    MethodDialog() : CDialog(129) {
        for (int id : {kMethodFirst, kMethodFirst + 1, kMethodFirst + 2}) {
            MapCommand(id, [this, id] { ++clicks[id]; });
        }
    }
    BOOL OnInitDialog() override {
        CheckDlgButton(kMethodFirst + 1, 1); // the option group starts with none checked
        return TRUE;
    }
    std::map<int, int> clicks;

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(GetWidget());
        auto* methods = new QGroupBox(QStringLiteral("method"));
        auto* methodLayout = new QVBoxLayout(methods);
        for (int i = 0; i < 3; ++i) {
            methodLayout->addWidget(AddControl(kMethodFirst + i, new QRadioButton(QString::number(i))));
        }
        layout->addWidget(methods);
        auto* options = new QButtonGroup(GetWidget());
        for (int i = 0; i < 2; ++i) {
            auto* radio = new QRadioButton(QString::number(i));
            options->addButton(radio);
            layout->addWidget(AddControl(kOptionFirst + i, radio));
        }
        layout->addWidget(AddControl(kValue, new QLineEdit));
        layout->addLayout(MakeOkCancelRow());
    }
};

constexpr int kPlainFirst = 2001;   // three plain radios: 2001..2003
constexpr int kGroupedFirst = 2011; // two radios of one button group: 2011, 2012
constexpr int kCheck = 2021;

// Plain radios, the radios of a button group and a check box side by side under one parent.
class MixedDialog : public CDialog {
public:
    MixedDialog() : CDialog(129) {}
    BOOL OnInitDialog() override {
        CheckDlgButton(kPlainFirst + 2, 1);
        CheckDlgButton(kGroupedFirst + 1, 1);
        return TRUE;
    }

protected:
    void CreateControls() override {
        auto* layout = new QVBoxLayout(GetWidget());
        for (int i = 0; i < 3; ++i) {
            layout->addWidget(AddControl(kPlainFirst + i, new QRadioButton(QString::number(i))));
        }
        auto* grouped = new QButtonGroup(GetWidget());
        for (int i = 0; i < 2; ++i) {
            auto* radio = new QRadioButton(QString::number(i));
            grouped->addButton(radio);
            layout->addWidget(AddControl(kGroupedFirst + i, radio));
        }
        layout->addWidget(AddControl(kCheck, new QCheckBox(QStringLiteral("check"))));
        layout->addLayout(MakeOkCancelRow());
    }
};

// The control id of the focused control, after key (none for the dialog's first focus).
std::string Press(CDialog& open, Qt::Key key) {
    if (key != Qt::Key_unknown) {
        QTest::keyClick(open.Dialog()->focusWidget(), key);
    }
    QWidget* focus = open.Dialog()->focusWidget();
    return focus ? focus->objectName().toStdString() : std::string();
}

int CheckedMethod(CDialog& open) {
    for (int id = kMethodFirst; id < kMethodFirst + 3; ++id) {
        if (open.IsDlgButtonChecked(id)) {
            return id;
        }
    }
    return 0;
}

TEST(RadioGroupTest, TheDialogOpensAndTabEntersAtTheCheckedButtonShowingTheFocus) {
    testsupport::TestApplication();
    MethodDialog dialog;
    std::vector<std::string> reached;
    bool frameShown = false;
    DialogScript::Queue([&](CDialog& open) {
        ASSERT_TRUE(testsupport::MakeActiveWindow(*open.Dialog()));
        reached.push_back(Press(open, Qt::Key_unknown));
        frameShown = open.Dialog()->testAttribute(Qt::WA_KeyboardFocusChange);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
            reached.push_back(Press(open, key));
        }
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Down); // checks the third method
        open.GetDlgItemWidget(kValue)->setFocus(Qt::MouseFocusReason);
        reached.push_back(Press(open, Qt::Key_Backtab));
        reached.push_back(Press(open, Qt::Key_Backtab));
        open.OnCancel();
    });
    dialog.DoModal();
    // The option group, none of it checked, is entered at its first button.
    EXPECT_EQ(reached, (std::vector<std::string>{"1002", "1011", "1021", "1011", "1002", "1011", "1003"}));
    EXPECT_TRUE(frameShown);
}

TEST(RadioGroupTest, ArrowsGoRoundTheGroupCheckingAndRunningEachButtonTheyReach) {
    testsupport::TestApplication();
    MethodDialog dialog;
    std::vector<int> checked;
    std::vector<std::string> focused;
    bool optionChecked = false;
    DialogScript::Queue([&](CDialog& open) {
        open.GetDlgItemWidget(kMethodFirst + 1)->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
            focused.push_back(Press(open, key));
            checked.push_back(CheckedMethod(open));
        }
        open.GetDlgItemWidget(kOptionFirst)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(open.Dialog()->focusWidget(), Qt::Key_Space);
        optionChecked = open.IsDlgButtonChecked(kOptionFirst) != 0;
        open.OnCancel();
    });
    dialog.DoModal();
    EXPECT_EQ(focused, (std::vector<std::string>{"1003", "1001", "1003", "1002", "1003"}));
    EXPECT_EQ(checked, (std::vector<int>{1003, 1001, 1003, 1002, 1003}));
    EXPECT_EQ(dialog.clicks, (std::map<int, int>{{1001, 1}, {1002, 1}, {1003, 3}}));
    EXPECT_TRUE(optionChecked);
}

// A group is the toolkit's: the radios of a button group and a check box beside plain radios
// under one parent are not of the plain radios' group, and the arrows go round each group alone.
TEST(RadioGroupTest, AButtonGroupsRadiosAndACheckBoxBesidePlainRadiosAreNotOfTheirGroup) {
    testsupport::TestApplication();
    MixedDialog dialog;
    std::vector<std::string> plain, grouped;
    bool boxChecked = true;
    DialogScript::Queue([&](CDialog& open) {
        open.GetDlgItemWidget(kPlainFirst + 2)->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
            plain.push_back(Press(open, key));
        }
        open.GetDlgItemWidget(kGroupedFirst + 1)->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down}) {
            grouped.push_back(Press(open, key));
        }
        boxChecked = open.IsDlgButtonChecked(kCheck) != 0;
        open.OnCancel();
    });
    dialog.DoModal();
    EXPECT_EQ(plain, (std::vector<std::string>{"2001", "2003", "2002"}));
    EXPECT_EQ(grouped, (std::vector<std::string>{"2011", "2012"}));
    EXPECT_FALSE(boxChecked);
}

} // namespace
