// Qt's own texts (file dialogs, the overwrite question, standard buttons) in Japanese, as the
// rest of the editor is.
#pragma once

class QTranslator;

namespace zeb {

// Loads Qt's Japanese translations from Qt's translations folder and installs them in the
// application; null (and Qt's texts stay English) when they are not installed.
QTranslator* installQtJapanese();

}  // namespace zeb
