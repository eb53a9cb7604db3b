/*
 * Gives dialogs a fixed size, a set-up step that runs once and one way of answering Enter, and
 * helps date edits to a format that fits. The first setVisible(true) fixes the size and calls
 * OnInitDialog; later ones only show the dialog.
 */
#include "DialogBase.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

DialogBase::DialogBase(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, FixedSizeFlags(flags))
{
}

Qt::WindowFlags DialogBase::FixedSizeFlags(Qt::WindowFlags flags)
{
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (flags.testFlag(Qt::FramelessWindowHint))
        return flags;
    // CustomizeWindowHint switches off the default caption buttons, so that just the ones named
    // here appear.
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void DialogBase::setVisible(bool visible)
{
    if (visible && !m_initialised) {
        // Set before OnInitDialog runs, so that a show from within it does not start the set-up
        // again.
        m_initialised = true;
        // Fixed from the start; placing the dialog (WindowPlacement) keeps it fixed at the
        // size it places it with.
        setFixedSize(size());
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

void DialogBase::UseFittingFormat(QDateTimeEdit& edit, const QString& format, const QString& fallback)
{
    edit.setDisplayFormat(format);
    // Compares with the control's present width, so the form must be laid out before this is
    // called.
    if (edit.sizeHint().width() > edit.width()) {
        edit.setLocale(QLocale::c());
        edit.setDisplayFormat(fallback);
    }
}

void DialogBase::UseShortDateFormat(QDateTimeEdit& edit)
{
    UseFittingFormat(edit, edit.locale().dateFormat(QLocale::ShortFormat), QStringLiteral("yyyy-MM-dd"));
}

void DialogBase::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter still goes to
    // QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const auto buttons = findChildren<QPushButton*>();
        const bool hasDefault = std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) {
            return b->isDefault() && b->isVisible();
        });
        if (!hasDefault) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
