/*
 * Runs a handler and turns a StoreError into a message box and a false result. The text last shown
 * lives in a string the caller owns, so repeats are recognised from one call to the next.
 */
#include "HandlerGuard.h"

#include "platform/MessageBox.h"
#include "StoreErrorText.h"

#include <QCoreApplication>
#include <QString>

bool RunHandler(MessageBox& messageBox, QWidget* owner, const std::function<void()>& handler,
                QString* lastReported)
{
    try {
        handler();
        if (lastReported)
            lastReported->clear();
        return true;
    } catch (const StoreError& error) {
        ReportStoreError(messageBox, owner, error, lastReported);
        return false;
    }
}

void ReportStoreError(MessageBox& messageBox, QWidget* owner, const StoreError& error,
                      QString* lastReported)
{
    const QString text = StoreErrorText(error);
    // Compares the finished text, so the same failure on another file is shown.
    if (!lastReported || *lastReported != text)
        messageBox.Show(owner, text, QCoreApplication::applicationName(), MessageBox::Icon::Stop);
    if (lastReported)
        *lastReported = text;
}
