#include "EditTestDialog.h"

#include "platform/core/RecordingSink.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Utf8;

// The focus events Qt sends a field when a menu opens over it and closes again: its right-button
// menu (Popup) or the menu bar taking the keyboard (MenuBar).
void OpenAndCloseMenuOver(QLineEdit* field, Qt::FocusReason reason) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(field, &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(field, &in);
}

// A menu opened over a numeric field leaves it entered as it was: its text is neither checked nor
// formatted nor selected, and the next key adds to what was typed instead of replacing it. Leaving
// the field checks it as ever.
TEST(MenuOverNumericEdit, KeepsTheTypedTextAndCountAndChecksNothing) {
    platform::RecordingSink sink;
    EditTestDialog dialog;
    ASSERT_TRUE(dialog.Open());
    dialog.real.SetFormat("%.3lf");
    for (int id : {EditTestDialog::kRealId, EditTestDialog::kIntegerId, EditTestDialog::kFormatRealId}) {
        QLineEdit* field = dialog.Field(id);
        dialog.TabInto(id);
        const auto shownBefore = sink.MessageCount();
        QTest::keyClicks(field, "1.2");
        OpenAndCloseMenuOver(field, Qt::PopupFocusReason);
        QTest::keyClicks(field, ".3");
        OpenAndCloseMenuOver(field, Qt::MenuBarFocusReason); // over a text that reads as no number
        QTest::keyClicks(field, "4");
        EXPECT_EQ(dialog.Text(id), id == EditTestDialog::kIntegerId ? "1234" : "1.2.34") << id;
        EXPECT_EQ(sink.MessageCount(), shownBefore) << id;
        dialog.TabInto(EditTestDialog::kPlainId);
    }
    EXPECT_EQ(sink.MessagesUtf8(),
              (std::vector<std::string>{Utf8(u8"文字入力ｴﾗｰ(編集時)"), Utf8(u8"数値変換ｴﾗｰ(編集時)")}));
}

} // namespace
