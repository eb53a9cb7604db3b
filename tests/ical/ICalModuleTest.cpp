// The iCalendar module: the built module loads and answers as the code linked into this
// suite does, and an import or export without it says so. The suite's other tests use the
// linked code, set up here for all of them.
#include "ical/ICalModule.h"
#include "reminders/TransferText.h"
#include "ical/ICalModuleLoader.h"
#include "ical/ICalTransfer.h"

#include "support/ItemDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPluginLoader>

namespace {
// UseLinkedICalModule is given the address of this object, so it has static storage and outlives
// every test; the second test below sets the same address again.
const ICalMapping kLinkedMapping;
class LinkedICalModule : public ::testing::Environment {
public:
    void SetUp() override { UseLinkedICalModule(&kLinkedMapping); }
};
// Googletest owns the environment and deletes it, so this pointer must not be freed. The variable
// is there to run the registration during static initialisation, before main starts the tests.
[[maybe_unused]] const auto* const kLinked = ::testing::AddGlobalTestEnvironment(new LinkedICalModule);

const QDateTime kNow(QDate(2030, 1, 10), QTime(12, 0));
const QString kZones = QStringLiteral(TIDEWELL_ICS_DIR "/zones.ics");
} // namespace

TEST(ICalModule, TheBuiltModuleReadsAndWritesAsTheLinkedCode)
{
    QPluginLoader loader(QStringLiteral(TIDEWELL_ICAL_MODULE));
    // The cast gives null for a library that failed to load or that implements another interface,
    // so the assertion must stop the test before module is used. The instance belongs to the
    // plugin system and is not deleted here.
    const ICalModule* module = qobject_cast<ICalModule*>(loader.instance());
    ASSERT_NE(module, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral(TidewellICalModule_iid));

    QFile file(kZones);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const ICalModule* linked = &kLinkedMapping;
    const ICalReading read = module->Read(text, kNow);
    ASSERT_TRUE(ICalProblemText(read.problem).isEmpty()) << ICalProblemText(read.problem).toStdString();
    // Checked before the comparison, because two readings that both came back empty would be equal
    // as well.
    ASSERT_EQ(read.items.size(), 7u);
    EXPECT_EQ(read.items, linked->Read(text, kNow).items);
    EXPECT_EQ(read.counts.imported, linked->Read(text, kNow).counts.imported);

    const ICalWriting written = module->Write(read.items, kNow);
    EXPECT_EQ(written.exported, 7);
    EXPECT_EQ(written.text, linked->Write(read.items, kNow).text);
    EXPECT_EQ(written.leftOut, linked->Write(read.items, kNow).leftOut);
}

TEST(ICalModule, WithoutItsModuleAnImportOrExportSaysSoAndChangesNothing)
{
    ItemDatabase db;
    const QString out = db.dir.filePath(QStringLiteral("out.ics"));
    UseLinkedICalModule(nullptr); // and this suite's folder holds no module
    const TransferOutcome imported = ImportICalendarFile(kZones, db.Path(), kNow);
    const TransferOutcome exported = ExportICalendarFile(out, db.Path(), kNow);
    // Put back before anything is checked: the setting is shared by the whole process, and the
    // tests that run later need the linked code.
    UseLinkedICalModule(&kLinkedMapping);

    EXPECT_FALSE(imported.ok);
    EXPECT_TRUE(TransferText(imported).contains(QStringLiteral("iCalendar module could not be loaded")))
        << TransferText(imported).toStdString();
    EXPECT_TRUE(TransferText(imported).endsWith(QStringLiteral("Nothing was imported."))) << TransferText(imported).toStdString();
    // The import has to give up before it creates an item file.
    EXPECT_FALSE(QFile::exists(db.Path()));
    EXPECT_FALSE(exported.ok);
    EXPECT_TRUE(TransferText(exported).endsWith(QStringLiteral("Nothing was exported."))) << TransferText(exported).toStdString();
    EXPECT_FALSE(QFile::exists(out));
}
