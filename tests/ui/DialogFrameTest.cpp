// Every dialog of the program: fixed in size (but Check Items, which may grow), no minimise or maximise button, and every text
// fits its control in the dialogs' own fonts.
#include "app/Translations.h"
#include "reminders/CAddItemDlg.h"
#include "reminders/CCheckItemsDlg.h"
#include "reminders/CMissedDlg.h"
#include "reminders/CRemindDlg.h"
#include "settings/CAccountDlg.h"
#include "settings/CSettingDlg.h"
#include "settings/CShutDownDlg.h"
#include "ui/CAboutDlg.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyleOption>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(FakePlatform&)> make;
    Qt::WindowType type;
    bool hasFixedTexts; // the reminder shows only its message, which wraps
    bool grows = false;  // Check Items may be made larger than it opens, for a long day
};

const DialogCase kDialogs[] = {
    {"Add New Item", [](FakePlatform& f) { return std::make_unique<CAddItemDlg>(f.Services()); }, Qt::Dialog, true},
    {"Check Items", [](FakePlatform& f) { return std::make_unique<CCheckItemsDlg>(f.Services()); }, Qt::Dialog, true,
     true},
    {"Missed Reminders",
     [](FakePlatform&) {
         return std::make_unique<CMissedDlg>(std::vector<Item>{
             {QStringLiteral("12-15-2026"), QStringLiteral("09:00"), QStringLiteral("t"), QStringLiteral("m"), {}, {}, 1}});
     },
     Qt::Dialog, true},
    {"Settings", [](FakePlatform& f) { return std::make_unique<CSettingDlg>(f.Services()); }, Qt::Dialog, true},
    {"Calendar Account", [](FakePlatform& f) { return std::make_unique<CAccountDlg>(f.Services()); }, Qt::Dialog, true},
    {"About", [](FakePlatform& f) { return std::make_unique<CAboutDlg>(f.shell); }, Qt::Dialog, true},
    {"Shut Down", [](FakePlatform& f) { return std::make_unique<CShutDownDlg>(f.power); }, Qt::Dialog, true},
    {"Reminder",
     [](FakePlatform& f) {
         auto dlg = std::make_unique<CRemindDlg>(f.desktopWindow);
         dlg->m_strMessage = QStringLiteral("07:05--Call the plumber");
         return dlg;
     },
     Qt::Tool, false},
    {"Reminder with Snooze",
     [](FakePlatform& f) {
         auto dlg = std::make_unique<CRemindDlg>(f.desktopWindow);
         dlg->m_strMessage = QStringLiteral("07:05--Call the plumber");
         dlg->EnableSnooze();
         return dlg;
     },
     Qt::Tool, true},
};

// Widgets take the default locale when they are made.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// The width a control's text needs and the width it has, or nothing for a control without text.
struct Fit {
    int needed;
    int available;
};

std::optional<Fit> TextFit(QWidget& w)
{
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        // Buttons have a minimum width of the style's; what counts is the room for the text.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Fit{button->fontMetrics().horizontalAdvance(button->text()), contents.width()};
    }
    if (auto* label = qobject_cast<QLabel*>(&w))
        return label->text().isEmpty() ? std::nullopt : std::optional<Fit>({label->sizeHint().width(), label->width()});
    if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QDateTimeEdit*>(&w) || qobject_cast<QComboBox*>(&w))
        return Fit{w.sizeHint().width(), w.width()};
    return std::nullopt;
}
} // namespace

TEST(DialogFrame, EveryDialogIsFixedInSizeWithoutMinimiseOrMaximise)
{
    for (const DialogCase& c : kDialogs) {
        FakePlatform fake;
        const std::unique_ptr<QDialog> dlg = c.make(fake);
        dlg->show();
        QCoreApplication::processEvents(); // placed again once framed
        const Qt::WindowFlags flags = dlg->windowFlags();
        EXPECT_EQ(dlg->windowType(), c.type) << c.name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint)) << c.name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.name;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.name; // only the buttons asked for
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << c.name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.name;
        if (c.grows) { // from the size it opens with, never below the size it is laid out for
            EXPECT_EQ(dlg->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << c.name;
            EXPECT_LE(dlg->minimumSize().width(), dlg->width()) << c.name;
            EXPECT_LE(dlg->minimumSize().height(), dlg->height()) << c.name;
        } else {
            EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize()) << c.name;
            EXPECT_EQ(dlg->size(), dlg->minimumSize()) << c.name; // fixed at the size it was placed with
        }
        dlg->reject();
    }
}

// Every dialog with every text checked against its control, in the default locale set now.
static void ExpectEveryTextFits(const std::string& localeName)
{
    for (const DialogCase& c : kDialogs) {
        FakePlatform fake;
        const std::unique_ptr<QDialog> dlg = c.make(fake);
        dlg->show();
        QCoreApplication::processEvents();
        int measured = 0;
        for (QWidget* control : dlg->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(dlg.get()))
                continue;
            const std::optional<Fit> fit = TextFit(*control);
            if (!fit)
                continue;
            ++measured;
            const std::string where = localeName + ", " + c.name + ": " + control->objectName().toStdString();
            EXPECT_LE(fit->needed, fit->available) << where << " is cut";
            EXPECT_LE(control->fontMetrics().height(), control->height()) << where << " is cut";
            const QRect inDialog(control->mapTo(dlg.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(dlg->rect().contains(inDialog)) << where << " runs over the dialog's edge";
        }
        EXPECT_EQ(measured > 0, c.hasFixedTexts) << c.name;
        dlg->reject();
    }
}

// In the user's locale, whichever it is: the C locale's "16 Dec 2026", Hungarian dates with
// their dots, Assamese digits that come from a wider fallback font.
TEST(DialogFrame, EveryTextFitsItsControlInsideTheDialog)
{
    for (const char* localeName : {"C", "hu_HU", "as_IN"}) {
        const DefaultLocale locale{QLocale(QString::fromLatin1(localeName))};
        ExpectEveryTextFits(localeName);
    }
}

// The translations are longer than the English texts; each must still fit.
TEST(DialogFrame, EveryTextFitsItsControlInEveryLanguage)
{
    for (const char* localeName : {"de_DE", "es_ES", "fr_FR", "it_IT", "nl_NL", "pl_PL", "pt_PT"}) {
        const QLocale language{QString::fromLatin1(localeName)};
        const DefaultLocale locale{language};
        const std::vector<QTranslator*> installed = InstallTranslations(*QCoreApplication::instance(), language);
        EXPECT_FALSE(installed.empty()) << localeName;
        ExpectEveryTextFits(localeName);
        for (QTranslator* translator : installed) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// What a screen reader speaks: every window has a name, and so has every control the keyboard
// can reach, from its own text, its label or a name of its own.
TEST(DialogFrame, EveryWindowAndControlHasANameAScreenReaderSpeaks)
{
    for (const DialogCase& c : kDialogs) {
        FakePlatform fake;
        const std::unique_ptr<QDialog> dlg = c.make(fake);
        dlg->show();
        QCoreApplication::processEvents();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_FALSE(window->text(QAccessible::Name).trimmed().isEmpty()) << c.name;
        int controls = 0;
        for (QWidget* control : dlg->findChildren<QWidget*>()) {
            // A scroll area's viewport and a spin box's line edit are parts of their control.
            auto* area = qobject_cast<QAbstractScrollArea*>(control->parentWidget());
            if (!control->isVisibleTo(dlg.get()) || control->focusPolicy() == Qt::NoFocus
                || (area && area->viewport() == control)
                || qobject_cast<QAbstractSpinBox*>(control->parentWidget())
                || qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr);
            ++controls;
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << c.name << ": " << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
        EXPECT_GT(controls, 0) << c.name;
        dlg->reject();
    }
}
