/*
 * Checks that texts follow the installed language and return to English once its catalogues are
 * removed. A scoped Language object installs the translators; while it lives, the tests build
 * menus, dialogs, the month face and summaries anew and compare their texts. Because translators
 * belong to the whole application, a test must let that object go before it expects English again.
 * Widgets are created after the switch, since they take their texts when they are built.
 */
#include "app/Translations.h"
#include "settings/SyncText.h"
#include "calendar/SyncTipText.h"
#include "calendar/CTrayIcon.h"
#include "core/MonthFace.h"
#include "ical/ICalImport.h"
#include "reminders/CCheckItemsDlg.h"
#include "reminders/TransferText.h"
#include "sync/SyncStatus.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

namespace {
// The catalogues of one language, installed for one test.
class Language {
public:
    explicit Language(QLocale::Language language)
        : m_installed(InstallTranslations(*QCoreApplication::instance(), QLocale(language)))
    {
    }
    // Removal comes before deletion, so the application lets go of each translator while it still
    // exists. The pointers from InstallTranslations are owned here, which also keeps one test's
    // language out of the next.
    ~Language()
    {
        for (QTranslator* translator : m_installed) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    size_t Count() const { return m_installed.size(); }

private:
    std::vector<QTranslator*> m_installed;
};

// A tray target that swallows notifications, so a menu can be opened without a calendar window.
struct IgnoreWindow final : TrayWindow {
    void OnTrayNotify(QSystemTrayIcon::ActivationReason) override {}
    void SendCommand(int) override {}
    void SetForegroundWindow() override {}
};

// Opens the tray menu through the same message a right click sends and notes its entries, with "-"
// for a separator. The replaced runner returns no action, so the menu is neither shown nor any
// command run.
QStringList TrayMenuTexts()
{
    FakeNotifyIcon shell;
    IgnoreWindow window;
    CTrayIcon tray(133, shell);
    tray.SetNotifyTarget(&window);
    QStringList texts;
    tray.SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        for (const QAction* a : menu.actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return nullptr;
    });
    tray.HandleTrayMessage(QSystemTrayIcon::Context);
    return texts;
}

// Lays out the month with fixed metrics and the first as its day, then keeps the texts that start
// with a letter. That leaves the weekday names and, last, the month, while the day numbers drop
// out.
QStringList FaceWords(int month)
{
    QStringList words;
    for (const FaceText& text : LayoutMonthFace(FaceDateFrom(QDate(2027, month, 1)), {16, 7, 14}))
        if (text.text.front().isLetter())
            words << text.text;
    return words;
}
} // namespace

TEST(Translations, TheTrayMenuAndADialogComeOutInGermanAndBackInEnglish)
{
    const QStringList english{QStringLiteral("Add &New Items"), QStringLiteral("&Check Items"),
                              QStringLiteral("&Setting"),       QStringLiteral("-"),
                              QStringLiteral("&Help"),          QStringLiteral("&About"),
                              QStringLiteral("-"),              QStringLiteral("E&xit")};
    // Asserted before the switch: if the run did not start in English, the comparisons after it
    // would mean nothing.
    ASSERT_EQ(TrayMenuTexts(), english);
    FakePlatform fakes;
    {
        Language german(QLocale::German);
        ASSERT_EQ(german.Count(), 2u); // the program's catalogue and Qt's
        EXPECT_EQ(TrayMenuTexts(),
                  (QStringList{QStringLiteral("&Neue Einträge hinzufügen"), QStringLiteral("Einträge an&sehen"),
                               QStringLiteral("&Einstellungen"), QStringLiteral("-"), QStringLiteral("&Hilfe"),
                               QStringLiteral("Ü&ber"), QStringLiteral("-"), QStringLiteral("B&eenden")}));

        CCheckItemsDlg dlg(fakes.Services());
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Einträge ansehen"));
        QStringList buttons;
        for (const QPushButton* button : dlg.findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Importieren..."))) << buttons.join(u'|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(u'|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Bearbeiten..."))) << buttons.join(u'|').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Löschen"))) << buttons.join(u'|').toStdString();
        // This box has no text of the program's own, so a German button shows that the second
        // catalogue, Qt's, is at work too.
        QDialogButtonBox standard(QDialogButtonBox::Cancel); // Qt's own texts follow
        EXPECT_EQ(standard.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    }
    // The German object is gone at the closing brace above, so a menu built now has to be English
    // again.
    EXPECT_EQ(TrayMenuTexts(), english);
    CCheckItemsDlg dlg(fakes.Services());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Check Items"));
}

TEST(Translations, TheTraysSyncStateIsInTheLanguage)
{
    SyncReport refused;
    // A status fault of 401 together with a login failure is expected to read as a wrong password,
    // not as a bare status number.
    refused.problem = {SyncFault::Status, {QStringLiteral("dav.example.org"), QStringLiteral("/"), QStringLiteral("401")}};
    refused.failure = DavFailure::Login;
    SyncReport readOnly;
    readOnly.readOnly = true;
    const QDateTime now(QDate(2027, 3, 4), QTime(10, 0));
    // Left empty on purpose: no last sync time is what yields "not synced yet" in the tip.
    const std::optional<QDateTime> never;
    {
        Language german(QLocale::German);
        EXPECT_EQ(SyncTipText(SyncTip(never, refused, now)),
                  QStringLiteral("Kalenderabgleich: noch nicht abgeglichen, falsches Passwort"));
        EXPECT_TRUE(SyncTipText(SyncTip(never, readOnly, now))
                        .startsWith(QStringLiteral("Kalenderabgleich: Der Kalender ist schreibgeschützt")));
    }
    EXPECT_EQ(SyncTipText(SyncTip(never, refused, now)), QStringLiteral("Calendar sync: not synced yet, wrong password"));
}

TEST(Translations, ALanguageWithoutACatalogueInstallsNothing)
{
    // Qt's catalogue must not be installed alone, or its standard buttons would be Japanese among
    // English texts.
    Language japanese(QLocale::Japanese); // Qt has one; the program has none
    EXPECT_EQ(japanese.Count(), 0u);
    EXPECT_EQ(TrayMenuTexts().first(), QStringLiteral("Add &New Items"));
}

TEST(Translations, TheFaceNamesMonthsAndWeekdaysInTheLanguage)
{
    const QStringList english{QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                              QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                              QStringLiteral("Sat")};
    EXPECT_EQ(FaceWords(3), english + QStringList{QStringLiteral("Mar.,")});
    EXPECT_EQ(FaceWords(9).last(), QStringLiteral("Sept.,"));
    Language german(QLocale::German);
    EXPECT_EQ(FaceWords(3), (QStringList{QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"),
                                         QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
                                         QStringLiteral("Sa"), QStringLiteral("März,")}));
}

TEST(Translations, TheImportSummaryTakesEachLanguagesPluralForms)
{
    ImportCounts c;
    // Captures c by reference: counts set later in the test show up in later summaries, while
    // imported is replaced at each call.
    const auto summary = [&](int imported) {
        c.imported = imported;
        return ImportSummaryText(c, QStringLiteral("x"));
    };
    {
        // Polish has three forms: one for 1, one for numbers ending in 2 to 4 outside 12 to 14,
        // and one for the rest. So 3 and 22 share a form, while 5 and 0 share another.
        Language polish(QLocale::Polish);
        EXPECT_EQ(summary(1), QStringLiteral("Zaimportowano 1 przypomnienie. Znajdują się w x."));
        EXPECT_EQ(summary(3), QStringLiteral("Zaimportowano 3 przypomnienia. Znajdują się w x."));
        EXPECT_EQ(summary(5), QStringLiteral("Zaimportowano 5 przypomnień. Znajdują się w x."));
        EXPECT_EQ(summary(22), QStringLiteral("Zaimportowano 22 przypomnienia. Znajdują się w x."));
        // With nothing imported, the sentence naming the file is left out.
        EXPECT_EQ(summary(0), QStringLiteral("Zaimportowano 0 przypomnień."));
    }
    Language german(QLocale::German);
    c.past = 3;
    c.duplicate = 2;
    c.late = 2;
    // The skipped counts, 3 past and 2 duplicate, are not taken off the 12 imported. The late ones
    // get a sentence of their own, since they were imported and will still remind.
    EXPECT_EQ(summary(12), QStringLiteral("12 Erinnerungen importiert, übersprungen: 3 (vergangen), 2 (schon vorhanden). "
                                          "2 Ereignisse stehen noch bevor, aber ihre Erinnerungszeiten sind vorbei: "
                                          "Sie erinnern in der nächsten Minute. Sie stehen in x."));
}
