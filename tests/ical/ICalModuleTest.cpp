// The iCalendar module: the built module loads and answers as the code linked into this
// suite does, and an import or export without it says so. The suite's other tests use the
// linked code, set up here for all of them.
#include "ical/ICalModule.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"

#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLibrary>

namespace {
class LinkedICalModule : public ::testing::Environment {
public:
    void SetUp() override { UseLinkedICalModule(TidewellICalModule()); }
};
[[maybe_unused]] const auto* const kLinked = ::testing::AddGlobalTestEnvironment(new LinkedICalModule);

const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));
const QString kZones = QStringLiteral(TIDEWELL_ICS_DIR "/zones.ics");
} // namespace

TEST(ICalModule, TheBuiltModuleReadsAndWritesAsTheLinkedCode)
{
    QLibrary library(QStringLiteral(TIDEWELL_ICAL_MODULE));
    const auto entry = reinterpret_cast<const ICalModule* (*)()>(library.resolve("TidewellICalModule"));
    ASSERT_NE(entry, nullptr) << library.errorString().toStdString();
    const ICalModule* module = entry();
    ASSERT_NE(module, TidewellICalModule()); // really the module's own copy
    ASSERT_EQ(module->version, ICalModule::kVersion);

    QFile file(kZones);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const ICalModule* linked = TidewellICalModule();
    const ICalReading read = module->read(text, kNow);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.items.size(), 7u);
    EXPECT_EQ(read.items, linked->read(text, kNow).items);
    EXPECT_EQ(module->importSummary(read.counts), linked->importSummary(read.counts));

    const ICalWriting written = module->write(read.items, kNow);
    EXPECT_EQ(written.exported, 7);
    EXPECT_EQ(written.text, linked->write(read.items, kNow).text);
    EXPECT_EQ(module->exportSummary(written, QStringLiteral("/x.ics")),
              linked->exportSummary(written, QStringLiteral("/x.ics")));
}

TEST(ICalModule, WithoutItsModuleAnImportOrExportSaysSoAndChangesNothing)
{
    ItemDatabase db;
    const QString out = db.dir.filePath(QStringLiteral("out.ics"));
    UseLinkedICalModule(nullptr); // and this suite's folder holds no module
    const TransferOutcome imported = ImportICalendarFile(kZones, db.Path(), kNow);
    const TransferOutcome exported = ExportICalendarFile(out, db.Path(), kNow);
    UseLinkedICalModule(TidewellICalModule());

    EXPECT_FALSE(imported.ok);
    EXPECT_TRUE(imported.message.contains(QStringLiteral("iCalendar module could not be loaded")))
        << imported.message.toStdString();
    EXPECT_TRUE(imported.message.endsWith(QStringLiteral("Nothing was imported."))) << imported.message.toStdString();
    EXPECT_FALSE(QFile::exists(db.Path()));
    EXPECT_FALSE(exported.ok);
    EXPECT_TRUE(exported.message.endsWith(QStringLiteral("Nothing was exported."))) << exported.message.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}
