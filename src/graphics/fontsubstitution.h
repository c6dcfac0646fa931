// The Japanese fonts the dialog templates name, mapped to the IPA fonts installed with the editor.
#pragma once

namespace zeb {

// "ＭＳ Ｐゴシック" draws with IPAPGothic and "ＭＳ ゴシック" with IPAGothic; call once after the
// application object exists.
void installFontSubstitutions();

}  // namespace zeb
