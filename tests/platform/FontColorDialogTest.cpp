/*
 * Drives the font, colour and file choosers without a user and compares what they show and return.
 * A ModalDriver callback receives each modal window that a chooser opens, notes its state and
 * accepts or rejects it. The driver must be in place before the call that opens the window,
 * because that call gives its result only after the window has closed. FontColorDialog's own
 * choice is also set and read directly, with no window shown.
 */
#include "platform/linux/FontColorDialog.h"
#include "platform/linux/QtCommonDialogs.h"

#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

TEST(FontColorDialog, StartsFromTheGivenFaceSizeAndColourAndGivesThemBack)
{
    // Sizes are in tenths of a point, so 240 means 24 points.
    const CommonDialogs::FontChoice initial{QStringLiteral("Liberation Serif"), 240, qRgb(0, 255, 0)};
    FontColorDialog dialog(initial);
    const CommonDialogs::FontChoice shown = dialog.Choice();
    EXPECT_EQ(shown.face, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(shown.pointSizeTenths, 240);
    EXPECT_EQ(shown.color, qRgb(0, 255, 0));
    dialog.SetColor(qRgb(10, 20, 30));
    EXPECT_EQ(dialog.Choice().color, qRgb(10, 20, 30));
    // The button shows the colour as two hex digits a channel: 10, 20 and 30 give 0a, 14 and 1e.
    // It is found by its object name, so renaming it would leave a null pointer here.
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("colorButton"))->text(), QStringLiteral("#0a141e"));
}

TEST(QtCommonDialogs, OkGivesTheChoiceAndCancelNothing)
{
    QtCommonDialogs dialogs;
    const CommonDialogs::FontChoice initial{QStringLiteral("Liberation Sans"), 120, qRgb(255, 0, 0)};
    {
        // The block ends this driver before the next one, with the opposite answer, is made.
        ModalDriver driver([](QWidget& modal, int) { static_cast<QDialog&>(modal).accept(); });
        const auto chosen = dialogs.ChooseFont(nullptr, initial);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->pointSizeTenths, 120);
        EXPECT_EQ(chosen->color, qRgb(255, 0, 0));
    }
    {
        ModalDriver driver([](QWidget& modal, int) { static_cast<QDialog&>(modal).reject(); });
        EXPECT_FALSE(dialogs.ChooseFont(nullptr, initial).has_value());
    }
    {
        ModalDriver driver([](QWidget& modal, int) { static_cast<QDialog&>(modal).accept(); });
        // Accepting without a change must return the starting colour, not an empty optional.
        EXPECT_EQ(dialogs.ChooseColor(nullptr, qRgb(1, 2, 3)), std::optional<QRgb>(qRgb(1, 2, 3)));
    }
}

TEST(QtCommonDialogs, EachChooserOpensOverItsOpenerAndOnTopWhenTheOpenerIs)
{
    QtCommonDialogs dialogs;
    // The second round shows that the flag follows the opener and is not simply set on each
    // chooser.
    for (const bool onTop : {true, false}) {
        QDialog opener(nullptr, onTop ? Qt::Dialog | Qt::WindowStaysOnTopHint : Qt::Dialog);
        opener.show();
        std::vector<QWidget*> parents;
        std::vector<bool> staysOnTop;
        ModalDriver driver([&](QWidget& modal, int) {
            parents.push_back(modal.parentWidget());
            staysOnTop.push_back(modal.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The results do not matter here; rejecting just lets the next chooser open.
            static_cast<QDialog&>(modal).reject();
        });
        dialogs.ChooseOpenFile(&opener, QStringLiteral("All (*)"), QString());
        dialogs.ChooseSaveFile(&opener, QStringLiteral("All (*)"), QString());
        dialogs.ChooseFont(&opener, {QStringLiteral("Liberation Sans"), 120, 0});
        dialogs.ChooseColor(&opener, 0);
        // Four equal entries also show that each chooser opened exactly one window.
        EXPECT_EQ(parents, std::vector<QWidget*>(4, &opener)) << onTop;
        EXPECT_EQ(staysOnTop, std::vector<bool>(4, onTop)) << onTop;
    }
}

// The save chooser proposes its name, and a name typed without an ending gets the proposed
// name's; replacing a file is asked about.
TEST(QtCommonDialogs, SavingProposesANameAndKeepsItsEnding)
{
    QtCommonDialogs dialogs;
    // An empty folder holds no "mine.ics", so accepting raises no question about replacing a file,
    // which would be a second modal window.
    const QTemporaryDir dir;
    QString proposed;
    bool confirmsOverwrite = false;
    ModalDriver driver([&](QWidget& modal, int) {
        auto& chooser = static_cast<QFileDialog&>(modal);
        // value(0) gives an empty string when nothing is selected, so the comparison after the
        // call fails instead of the callback crashing.
        proposed = chooser.selectedFiles().value(0);
        confirmsOverwrite = !chooser.testOption(QFileDialog::DontConfirmOverwrite);
        EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptSave);
        chooser.selectFile(dir.filePath(QStringLiteral("mine")));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast to the base
        // class.
        static_cast<QDialog&>(chooser).accept();
    });
    const auto chosen = dialogs.ChooseSaveFile(nullptr, QStringLiteral("iCalendar files (*.ics)"),
                                               dir.filePath(QStringLiteral("tidewell.ics")));
    EXPECT_EQ(proposed, dir.filePath(QStringLiteral("tidewell.ics")));
    EXPECT_TRUE(confirmsOverwrite);
    EXPECT_EQ(chosen, std::optional<QString>(dir.filePath(QStringLiteral("mine.ics"))));
}

TEST(FontColorDialog, ItsColourChooserStaysOnTopWithIt)
{
    QDialog opener(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    FontColorDialog dialog({QStringLiteral("Liberation Sans"), 120, 0}, &opener);
    bool colourOnTop = false;
    ModalDriver driver([&](QWidget& modal, int) {
        colourOnTop = modal.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        static_cast<QDialog&>(modal).reject();
    });
    // The check below relies on click() returning only after the colour chooser has opened and
    // been rejected.
    dialog.findChild<QPushButton*>(QStringLiteral("colorButton"))->click();
    EXPECT_TRUE(colourOnTop);
}
