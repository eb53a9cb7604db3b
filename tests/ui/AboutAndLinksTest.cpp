#include "calendar/CCalendarDlg.h"
#include "calendar/Commands.h"
#include "ui/CAboutDlg.h"
#include "ui/CStaticLink.h"

#include "support/FakePlatform.h"
#include "support/SkinFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
void Enter(QWidget& w)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&w, &enter);
}

void Leave(QWidget& w)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
}

QRgb TextColor(const QLabel& label)
{
    return label.palette().color(QPalette::WindowText).rgb();
}
} // namespace

TEST(CStaticLink, BlueRedUnderThePointerPurpleOnceOpened)
{
    FakeShell shell;
    QLabel label(QStringLiteral("https://example.org/"));
    const QFont before = label.font();
    CStaticLink link(shell, QStringLiteral("https://example.org/"));
    link.SubclassDlgItem(1038, &label);
    EXPECT_EQ(TextColor(label), CStaticLink::s_crNormal);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.font(), before); // the control's own font, not underlined

    Enter(label);
    EXPECT_EQ(TextColor(label), CStaticLink::s_crHover);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://example.org/")});
    EXPECT_EQ(TextColor(label), CStaticLink::s_crVisited);
    Leave(label);
    EXPECT_EQ(TextColor(label), CStaticLink::s_crNormal);

    shell.result = false; // can't be opened: a beep, and it stays red
    Enter(label);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(TextColor(label), CStaticLink::s_crHover);
}

TEST(CStaticLink, AnEmptyTargetTakesTheStringResourceElseTheControlsText)
{
    FakeShell shell;
    QLabel named(QStringLiteral("ignored"));
    CStaticLink fromResource(shell);
    fromResource.SubclassDlgItem(132, &named); // string 132 exists
    QTest::mouseClick(&named, Qt::LeftButton);

    QLabel plain(QStringLiteral("mailto:someone@example.org"));
    CStaticLink fromText(shell);
    fromText.SubclassDlgItem(1039, &plain);
    QTest::mouseClick(&plain, Qt::LeftButton);

    QLabel empty;
    CStaticLink nothing(shell);
    nothing.SubclassDlgItem(1040, &empty);
    QTest::mouseClick(&empty, Qt::LeftButton);

    EXPECT_EQ(shell.opened, (QStringList{QStringLiteral("Tidewell"), QStringLiteral("mailto:someone@example.org")}));
    // Every link shows the hand pointer, also one with nothing to open.
    EXPECT_EQ(CStaticLink::HandCursor().shape(), Qt::PointingHandCursor);
    for (const QLabel* label : {&named, &plain, &empty})
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor) << label->text().toStdString();
}

TEST(CAboutDlg, ShowsTheVersionAndOpensTheWebAndMailAddresses)
{
    FakeShell shell;
    CAboutDlg dlg(shell);
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(CAboutDlg::Placement(QSize(1024, 768)), QRect(382, 307, 240, 150));
    EXPECT_EQ(dlg.frameGeometry(), CAboutDlg::Placement(QGuiApplication::primaryScreen()->geometry().size()));
    EXPECT_TRUE(dlg.palette().brush(QPalette::Window).texture().isNull()); // the system's colours
    bool versionShown = false;
    for (const QLabel* l : dlg.findChildren<QLabel*>())
        versionShown |= l->text() == QStringLiteral("Version 1.50");
    EXPECT_TRUE(versionShown);

    auto* icon = dlg.findChild<QLabel*>(QStringLiteral("IDC_ICON"));
    const QImage picture = icon->pixmap().toImage();
    QTest::mouseClick(icon, Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QLabel*>(QStringLiteral("IDC_WEB")), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QLabel*>(QStringLiteral("IDC_MAIL")), Qt::LeftButton);
    EXPECT_EQ(shell.opened, (QStringList{CAboutDlg::WebAddress(), CAboutDlg::WebAddress(),
                                         QStringLiteral("mailto:") + CAboutDlg::SupportMail()}));
    EXPECT_EQ(icon->pixmap().toImage(), picture); // the icon keeps its picture
    EXPECT_EQ(TextColor(*dlg.findChild<QLabel*>(QStringLiteral("IDC_MAIL"))), CStaticLink::s_crVisited);
}

TEST(Help, OpensTheCompiledHelpBesideTheProgramElseTheHtmlElseNothing)
{
    FakePlatform fake;
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    ASSERT_TRUE(WriteBytes(program.filePath(QStringLiteral("Image.bmp")), SkinBmp(40, 30)));
    {
        CCalendarDlg calendar(fake.Services(), program.path());
        calendar.OnCommand(ID_HELP); // nothing there: nothing happens
        WriteBytes(program.filePath(QStringLiteral("help.html")), "<html></html>");
        calendar.OnCommand(ID_HELP);
        WriteBytes(program.filePath(QStringLiteral("help.chm")), "ITSF");
        calendar.OnCommand(ID_HELP);
    }
    QDir::setCurrent(previous);
    EXPECT_EQ(fake.shell.opened, (QStringList{program.filePath(QStringLiteral("help.html")),
                                              program.filePath(QStringLiteral("help.chm"))}));
}
