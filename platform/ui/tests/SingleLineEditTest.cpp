// A line edit holds one line, whoever made it: what the user pastes is taken up to its first
// line end, as the single-line edit the programs were made on takes multi-line clipboard text.
#include "testsupport/ui/TestApplication.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The edit inside an editable combo box is made by the toolkit, not by the program: it is
// held to one line as well. The text after the caret stays, Undo goes back to the text before
// the paste in one step, and whoever follows the combo box's text hears the kept text last.
TEST(SingleLineEditTest, AnEditableComboBoxTakesAPastedTextUpToItsFirstLineEnd) {
    testsupport::TestApplication();
    QComboBox combo;
    combo.setEditable(true);
    QString heard;
    QObject::connect(&combo, &QComboBox::editTextChanged, [&heard](const QString& text) { heard = text; });
    combo.show();
    ASSERT_TRUE(testsupport::MakeActiveWindow(combo));
    QLineEdit* edit = combo.lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "xyz");
    edit->setCursorPosition(2);
    QGuiApplication::clipboard()->setText("a\r\nb\nc");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "xyaz");
    EXPECT_EQ(combo.currentText(), "xyaz");
    EXPECT_EQ(heard, "xyaz");
    EXPECT_EQ(edit->cursorPosition(), 3);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "xyz");
    // A pasted text over a selection that begins with its line end puts nothing in its place.
    edit->setSelection(0, 1);
    QGuiApplication::clipboard()->setText("\nb");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "yz");
    // A text the program sets is its own: a stored name is shown as it is.
    edit->setText("a\nb");
    EXPECT_EQ(edit->text(), "a\nb");
}

} // namespace
