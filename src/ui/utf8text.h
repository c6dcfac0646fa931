// The editor's own texts are written in UTF-8 in the source; the widgets take them through here.
#pragma once
#include <QString>
#include <string_view>

namespace zeb {

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace zeb
