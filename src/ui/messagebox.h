// The editor's message boxes: a Japanese text, a caption, OK or OK and Cancel, no icon.
#pragma once
#include <string_view>

#include "document/host.h"

class QWidget;

namespace zeb {

Answer showMessage(QWidget* owner, std::string_view utf8Text, std::string_view utf8Caption, Buttons buttons);

// Without anyone to answer (the --screenshot run), messages go to standard error, one line each,
// and are answered OK.
void setMessagesToStandardError(bool on);
bool messagesToStandardError();

}  // namespace zeb
