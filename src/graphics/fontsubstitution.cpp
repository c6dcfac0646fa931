// Font substitutions for the templates' fonts.
#include "graphics/fontsubstitution.h"

#include <QFont>
#include <QStringList>

namespace zeb {

// Each call adds the listed families to the substitutes Qt tries for the named family, so the
// full-width names and the Latin spellings both map to the same fonts.
void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), QStringList{QStringLiteral("IPAPGothic")});
    QFont::insertSubstitutions(QStringLiteral("MS Gothic"), QStringList{QStringLiteral("IPAGothic")});
}

}  // namespace zeb
