#pragma once

class QCoreApplication;

// Installs the program's catalogue and Qt's own (standard buttons, the command line parser's
// errors) for the user's language, QLocale::system(), which follows LC_ALL, LC_MESSAGES and
// LANG. Without a catalogue for that language the English texts stay as they are.
void InstallTranslations(QCoreApplication& app);
