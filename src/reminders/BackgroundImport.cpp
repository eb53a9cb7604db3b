#include "BackgroundImport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace {
// A file read at once shows no box; one that takes longer can be cancelled.
constexpr int kShowProgressAfterMs = 400;
} // namespace

TransferOutcome ImportInBackground(QWidget* parent, const QString& path, const QString& itemsPath,
                                   const QDateTime& now)
{
    std::atomic<bool> cancelled{false};
    TransferOutcome outcome;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { outcome = ImportICalendarFile(path, itemsPath, now, &cancelled); }));

    QProgressDialog progress(QCoreApplication::translate("BackgroundImport", "Reading %1 ...").arg(QFileInfo(path).fileName()),
                             QCoreApplication::translate("BackgroundImport", "Cancel"), 0, 0, parent);
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kShowProgressAfterMs);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });

    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    progress.setValue(0); // starts the box's clock
    if (!worker->isFinished())
        waiting.exec();
    // Left early (the program is ending): the import must not land behind its back.
    if (!worker->isFinished())
        cancelled = true;
    worker->wait();
    return outcome;
}
