#pragma once

#include <QLocale>

#include <vector>

class QCoreApplication;
class QTranslator;

// Installs the program's catalogue and Qt's own (standard buttons, the command line parser's
// errors) for `locale`, by default the user's (QLocale::system() follows LC_ALL, LC_MESSAGES
// and LANG). Without a catalogue of the program's for that language nothing is installed and
// every text stays English. Returns what was installed; `app` owns it.
std::vector<QTranslator*> InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
