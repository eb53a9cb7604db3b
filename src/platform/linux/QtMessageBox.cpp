#include "QtMessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>

namespace {
// Modal to its owner only: an application-modal box would block the tray icon and the popups
// while it stands. Ctrl+C copies the message's text, as message boxes on other desktops do, so
// that it can be pasted into a note or a report.
int RunWithCopy(QMessageBox& box)
{
    box.setWindowModality(Qt::WindowModal); // kept by exec(), which otherwise makes it application-modal
    QShortcut copy(QKeySequence::Copy, &box);
    QObject::connect(&copy, &QShortcut::activated, &box,
                     [&box] { QGuiApplication::clipboard()->setText(box.text()); });
    return box.exec();
}
} // namespace

void QtMessageBox::Show(QWidget* owner, const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    text, QMessageBox::Ok, owner);
    RunWithCopy(box);
}

bool QtMessageBox::Ask(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return RunWithCopy(box) == QMessageBox::Yes;
}
