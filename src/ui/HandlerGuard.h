#pragma once

#include <functional>

class MessageBox;
class QString;
class QWidget;
class StoreError;

// The boundary of every handler that reaches the item store: a store failure is shown in a
// message box (stop icon, OK, the store's message) and the program goes on. Returns false
// when the handler failed. No exception crosses the event loop.
// With `lastReported`, a failure with the same message as the last one reported is not shown
// again; a handler that succeeds clears it.
bool RunHandler(MessageBox& messageBox, QWidget* owner, const std::function<void()>& handler,
                QString* lastReported = nullptr);

// Shows a store failure as RunHandler does, for a handler that goes on after it.
void ReportStoreError(MessageBox& messageBox, QWidget* owner, const StoreError& error,
                      QString* lastReported = nullptr);
