// Fields over a dialog's widgets: each control carries its id as objectName "id<id>".
#pragma once
#include <QString>

#include "document/fields.h"

class QWidget;

namespace zeb {

QString controlName(int id);
// The id of a control named "id<id>"; 0 for any other widget.
int controlId(const QWidget* widget);

QString toQString(std::string_view cp932);
std::string toCp932(const QString& text);

class WidgetFields : public Fields {
public:
    explicit WidgetFields(QWidget* dialog) : dialog_(dialog) {}

    QWidget* control(int id) const;

    bool has(int id) const override { return control(id) != nullptr; }
    std::string text(int id, std::size_t maxBytes) const override;
    void setText(int id, std::string_view cp932) override;
    int selection(int id) const override;
    void setList(int id, std::span<const std::string_view> items, int selected) override;
    void setVisible(int id, bool visible) override;

private:
    QWidget* dialog_;
};

}  // namespace zeb
