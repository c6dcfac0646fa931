// Message boxes break their texts only where the texts do.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>

#include "settings/settingstexts.h"
#include "ui/messagebox.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// Each text must lay out so that the label is at least as wide as its widest own line. Qt's word
// wrap then adds no break of its own. Clicking the default button ends the modal so showMessage
// returns.
TEST(MessageBox, EveryLineOfALongMessageFitsTheBoxUnbroken) {
    for (std::string_view text : {text::kPinShortAdvice, std::string_view("拡張クラスを使用しない場合は、暗証番号はなるべく４桁以上にしておくことをお勧めします。")}) {
        test::ModalAnswers answers;
        int labelWidth = 0, widestLine = 0;
        answers.then([&](QWidget* modal) {
            auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            labelWidth = label->contentsRect().width();
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                widestLine = std::max(widestLine, label->fontMetrics().horizontalAdvance(line));
            static_cast<QMessageBox*>(modal)->defaultButton()->click();
        });
        showMessage(nullptr, text, text::kRecommendation, Buttons::Ok);
        // A positive width shows the label really held text, so an empty label cannot pass the
        // width check by default.
        EXPECT_GT(widestLine, 0);
        EXPECT_GE(labelWidth, widestLine) << text;
    }
}

}  // namespace
}  // namespace zeb
