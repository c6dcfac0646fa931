// The battle calculator window: 戦闘結果計算 (and Enter) calculates; the window stays open.
#include "ui/battlecalculatordialog.h"

#include <QPushButton>

#include "settings/battlecalculator.h"
#include "ui_dialog105.h"

namespace zeb {

BattleCalculatorDialog::BattleCalculatorDialog(QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::Dialog105>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    fillBattleCalculator(fields_);
    connect(ui_->id1, &QPushButton::clicked, this, [this] { runBattleCalculation(fields_); });
}

BattleCalculatorDialog::~BattleCalculatorDialog() = default;

}  // namespace zeb
