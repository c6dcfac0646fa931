// Qt's own texts in the editor's language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "ui/qttranslation.h"

namespace zeb {
namespace {

TEST(QtTranslation, StandardButtonsAndTheFileDialogsOverwriteQuestionAreJapanese) {
    // Returns null when Qt's Japanese translations cannot be found, and the test stops there.
    QTranslator* japanese = installQtJapanese();
    ASSERT_NE(japanese, nullptr) << "Qt's Japanese translations (qtbase_ja) are not installed";
    // The button box is built while the translator is installed, so its labels are translated when
    // created.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    const QString overwrite = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    // Every text is captured before the translator is removed and deleted, leaving Qt's default
    // language for any later test.
    QCoreApplication::removeTranslator(japanese);
    delete japanese;

    EXPECT_EQ(cancel, QStringLiteral("キャンセル"));
    for (const QString& text : {overwrite, open}) {
        // Only some character at or above U+3000, the start of the CJK punctuation, kana and kanji
        // ranges, is required, not the exact wording.
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; }))
            << text.toStdString();
    }
}

}  // namespace
}  // namespace zeb
