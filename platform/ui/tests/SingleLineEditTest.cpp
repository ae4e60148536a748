// A line edit holds one line, whoever made it: what the user pastes is taken up to its first
// line end, as the single-line edit the programs were made on takes multi-line clipboard text.
#include "platform/ui/KeptLineValidator.h"
#include "testsupport/ui/Journey.h"
#include "testsupport/ui/TestApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Q(const char8_t* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// What a user's paste leaves: the text before the selection, the pasted text up to its first
// line end and the text after the selection.
struct Paste {
    const char8_t* held;
    int start; // the selection; the caret when it is empty
    int length;
    const char8_t* pasted;
    const char8_t* kept;
};

// The pastes whose lines end or begin as the replaced text does: a slot's file name, an output
// name and a point name all selected, part of a text selected, and a caret in the middle; last a
// stored name with a line end, which Undo gives back whole.
const Paste kPastes[] = {
    {u8"/d/斜面A/sample.dis", 0, 17, u8"/d/斜面A/c.dis\n/d/斜面A/d.dis", u8"/d/斜面A/c.dis"},
    {u8"/d/解析図1.dxf", 0, 11, u8"/d/解析図3.dxf\nextra.dxf", u8"/d/解析図3.dxf"},
    {u8"B-4", 0, 3, u8"境界A-4\n境界C-4", u8"境界A-4"},
    {u8"A12B", 1, 2, u8"1\r\n2", u8"A1B"},
    {u8"abcd", 2, 0, u8"c\nz", u8"abccd"},
    {u8"a\nb", 0, 3, u8"c\nd", u8"c"},
};

// The ways a user puts text in over the selection.
void PasteByKeys(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void CommitByInputMethod(QLineEdit& edit, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&edit, &commit);
}

using PutIn = void (*)(QLineEdit&, const QString&);

// Puts the paste's text in over its selection, then checks the kept text, the caret after the
// pasted line and that one Undo gives back the text before the paste.
void ExpectPasteKeepsItsFirstLine(QLineEdit& edit, const Paste& paste, PutIn putIn = PasteByKeys) {
    const QString held = Q(paste.held);
    SCOPED_TRACE(held.toStdString());
    ASSERT_LE(paste.start + paste.length, held.size());
    edit.setText(held);
    edit.setSelection(paste.start, paste.length);
    putIn(edit, Q(paste.pasted));
    EXPECT_EQ(edit.text(), Q(paste.kept));
    const qsizetype afterSelection = held.size() - paste.start - paste.length;
    EXPECT_EQ(edit.cursorPosition(), Q(paste.kept).size() - afterSelection);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), held);
}

// A line edit keeps what lay around the selection once only, whatever the pasted lines share
// with the text they replace, and one Undo takes the paste back. An input method's text moves
// the caret before it tells its change: the selection it replaced still counts.
TEST(SingleLineEditTest, APasteOrAnInputMethodsTextKeepsTheTextAroundTheSelectionAndItsFirstLineOnce) {
    testsupport::TestApplication();
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(testsupport::MakeActiveWindow(edit));
    edit.setFocus();
    for (const PutIn putIn : {PasteByKeys, CommitByInputMethod}) {
        for (const Paste& paste : kPastes) {
            ExpectPasteKeepsItsFirstLine(edit, paste, putIn);
        }
    }
}

// An input method may replace what stands before the caret with its text, as a conversion
// of the last character typed does: the text after the caret stays, and one Undo takes the
// text back.
TEST(SingleLineEditTest, AnInputMethodsTextReplacingTheCharacterBeforeTheCaretKeepsTheTextAfterIt) {
    testsupport::TestApplication();
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(testsupport::MakeActiveWindow(edit));
    edit.setFocus();
    const PutIn replacingTheCharacterBefore = [](QLineEdit& target, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text, -1, 1);
        QApplication::sendEvent(&target, &commit);
    };
    ExpectPasteKeepsItsFirstLine(edit, {u8"abcd", 2, 0, u8"x\ny", u8"axcd"}, replacingTheCharacterBefore);
    ExpectPasteKeepsItsFirstLine(edit, {u8"斜面B", 2, 0, u8"Ａ\r\nＢ", u8"斜ＡB"},
                                 replacingTheCharacterBefore);
}

// A drop first puts the caret where it lands, leaving the selection: the text dropped at the
// start goes in before the whole text, never in place of the selection, and is kept once.
TEST(SingleLineEditTest, ADropKeepsItsFirstLineWhereItLandsBeforeTheWholeText) {
    testsupport::TestApplication();
    QLineEdit edit;
    edit.show();
    ASSERT_TRUE(testsupport::MakeActiveWindow(edit));
    edit.setText("B-4");
    edit.selectAll();
    ASSERT_TRUE(testsupport::DropText(edit, QPoint(1, edit.height() / 2), "B-\nZ"));
    EXPECT_EQ(edit.text(), "B-B-4");
    EXPECT_EQ(edit.cursorPosition(), 2);
    edit.undo();
    EXPECT_EQ(edit.text(), "B-4");
}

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
    // A point name all selected and replaced by lines that end as it does.
    ExpectPasteKeepsItsFirstLine(*edit, kPastes[2]);
    EXPECT_EQ(heard, Q(kPastes[2].held));
}

// At most four characters, as a field with a byte limit holds its text.
class FourCharacters : public platform::KeptLineValidator {
public:
    explicit FourCharacters(QLineEdit& edit) : KeptLineValidator(edit) {}

protected:
    State ValidateKept(const QString& text) const override { return text.size() <= 4 ? Acceptable : Invalid; }
};

// A field's validator weighs what the edit keeps: a pasted or input method's text whose first
// line fits goes in up to that line end, with the text around the selection, although the
// whole text would not fit; a text whose first line does not fit is refused whole. A text the
// program sets is judged whole: a stored name with a line end is not taken as fitting.
TEST(SingleLineEditTest, AValidatorWeighsThePastedTextUpToItsFirstLineEnd) {
    testsupport::TestApplication();
    QLineEdit edit;
    edit.setValidator(new FourCharacters(edit));
    edit.show();
    ASSERT_TRUE(testsupport::MakeActiveWindow(edit));
    edit.setFocus();
    for (const PutIn putIn : {PasteByKeys, CommitByInputMethod}) {
        ExpectPasteKeepsItsFirstLine(edit, {u8"xy", 1, 0, u8"ab\n123456", u8"xaby"}, putIn);
        ExpectPasteKeepsItsFirstLine(edit, {u8"xyz", 0, 2, u8"境界\r\n境界A-4", u8"境界z"}, putIn);
        for (const char8_t* tooLong : {u8"abc", u8"abc\nd"}) {
            edit.setText("xy");
            edit.setCursorPosition(1);
            putIn(edit, Q(tooLong));
            EXPECT_EQ(edit.text(), "xy");
        }
    }
    edit.setText("a\nbcd");
    EXPECT_EQ(edit.text(), "a\nbcd");
    EXPECT_FALSE(edit.hasAcceptableInput());
}

} // namespace
