// The battle calculator window (dialog 105).
#pragma once
#include <QDialog>
#include <memory>

#include "ui/widgetfields.h"

namespace Ui { class Dialog105; }

namespace zeb {

class BattleCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit BattleCalculatorDialog(QWidget* owner);
    ~BattleCalculatorDialog() override;

private:
    // Ui::Dialog105 is only declared in this header, so the destructor is defined in the source
    // where the type is complete.
    std::unique_ptr<Ui::Dialog105> ui_;
    WidgetFields fields_{this};
};

}  // namespace zeb
