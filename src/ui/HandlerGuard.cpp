#include "HandlerGuard.h"

#include "platform/MessageBox.h"
#include "store/StoreError.h"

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
    if (!lastReported || *lastReported != error.Message())
        messageBox.Show(owner, error.Message(), QCoreApplication::applicationName(),
                        MessageBox::Icon::Stop);
    if (lastReported)
        *lastReported = error.Message();
}
