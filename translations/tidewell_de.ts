<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Geben Sie die Adresse des Servers oder Kalenders ein, mit dem abgeglichen werden soll.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.50</source>
        <translation>Version 1.50</translation>
    </message>
</context>
<context>
    <name>CAccountDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Kalenderkonto</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL des Servers oder Kalenders:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Mit diesem Kalender abgleichen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Beim Test gefundene Kalender</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>Das Passwort kommt aus „Password Command“ im Profil: Lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(im Schlüsselbund gespeichert)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Es läuft kein Schlüsselbund (Secret Service): Ein hier eingegebenes Passwort kann nicht aufbewahrt werden.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Es läuft kein Schlüsselbund (Secret Service): Tidewell fragt bei jedem Start nach dem Passwort, oder setzen Sie „Password Command“ im Profil.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>Das Passwort wurde nicht aufbewahrt: Es gibt keine Serveradresse, zu der es gehört.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>Der Test wurde abgebrochen.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Beim Test gefundene Kalender (angehakte werden abgeglichen):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Neue Einträge in</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Neue Einträge in</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Stunde :Minute</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Mit Klang</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Wave-Dateien(*.wav) (*.wav);;Alle Dateien(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>„%1“ ist keine Stunde: Geben Sie eine Stunde von 0 bis 23 ein, oder von 1 bis 12 mit am oder pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>„%1“ ist keine Minute: Geben Sie eine Minute von 0 bis 59 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>„%1“ nennt die Minute zweimal: Geben Sie die Stunde allein ein, oder die ganze Uhrzeit mit der Minute 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>Der Eintrag wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>Der Eintrag wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Er wurde inzwischen angezeigt, geändert oder entfernt; „Einträge ansehen“ zeigt ihn, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Jeden Werktag</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Alle 2 Wochen</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Monatlich am selben Wochentag</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Monatlich am letzten Tag</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Ich erinnere Sie hier, mit dem Klang, den Sie eingestellt haben!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Kalenderkonto</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Es läuft kein Schlüsselbund, der das Passwort aufbewahren kann.
Passwort von %1 auf %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Fehler beim Laden des Bildes</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Heute ist %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Einträge ansehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Einträge des Tages</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>Die Erinnerung „%1“ vom %2 um %3 löschen?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Sie kommt nicht wieder: Alle Wiederholungen gehen mit ihr.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Die Erinnerung wurde inzwischen angezeigt, geändert oder entfernt: Sie wird so aufgeführt, wie sie jetzt ist.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Verpasste Erinnerungen</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Diese Erinnerungen kamen, während %1 nicht lief:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Verpasste Erinnerungen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>während Sie weg waren</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>während %1 nicht lief</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Diese Erinnerungen kamen, %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>Die ältesten %1 von %2 Erinnerungen, die kamen, %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Es ist Zeit für ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>Schrift&amp;farbe:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Farbe für heute:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Ausschaltzeit</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>&amp;Kalenderkonto...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Erinnerungen als Desktop-Meldungen</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>Ihr Computer wird ausgeschaltet!</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.</source>
        <translation>Ein Desktop-Kalender mit zeitgesteuerten Erinnerungen. Alles Weitere steht im Menü seines Symbols im Infobereich.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Fügt die Erinnerungen einer iCalendar-Datei dem Kalender hinzu, gibt aus, was geschah, und endet.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>DATEI.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Schreibt alle Erinnerungen in eine iCalendar-Datei, gibt aus, was geschah, und endet.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Gleicht die Erinnerungen einmal mit dem im Profil eingestellten Kalenderkonto ab, gibt aus, was geschah, und endet.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Geben Sie nur eines von --import, --export und --sync an.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Geben Sie eine Datei zum Importieren oder Exportieren an.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>Jan.,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>Feb.,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>März,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>Apr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>Mai,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>Juni,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>Juli,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>Aug.,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>Sept.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>Okt.,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>Nov.,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>Dez.,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: keine X11-Anzeige (Plattform „%1“): Der Kalender ist ein gewöhnliches Fenster, vom Desktop platziert statt oben rechts, und behält sein volles Rechteck. Erinnerungen und das Symbol im Infobereich funktionieren wie gewohnt.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>Der Schlüsselbund (Secret Service) hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>Der Schlüsselbund enthält kein Passwort für dieses Konto.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>Der Zugriff auf den Schlüsselbund wurde verweigert.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Es läuft kein Schlüsselbund (Secret Service).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>Der Schlüsselbund (Secret Service) ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>der eigene Pfad des Programms ist nicht bekannt</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>der Pfad des Programms enthält ein Steuerzeichen, das ein Desktop-Eintrag nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Tidewell startet nicht mit dem Desktop.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>%1 konnte nicht entfernt werden: %2. Tidewell startet weiterhin mit dem Desktop.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>Die Erinnerungen bleiben in der Datei; die Prüfung versucht es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>Die Erinnerung bleibt in der Datei und wird nicht erneut gezeigt, solange %1 läuft.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>Die verpassten Erinnerungen bleiben in der Datei und werden beim nächsten Start wieder aufgeführt.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Klangdatei</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>&amp;Neue Einträge hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>Einträge an&amp;sehen</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>%1 could not open %2: %3.</source>
        <translation>%1 konnte %2 nicht öffnen: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 konnte %2 nicht verwenden: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 konnte die Einträge von %2 nicht lesen: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 konnte die Einträge vom %4 nicht aus %2 lesen: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 konnte die wiederkehrenden Einträge von %2 nicht lesen: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 konnte den Eintrag nicht in %2 speichern: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 konnte den Eintrag in %2 nicht ändern: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 konnte keine Änderung an %2 beginnen: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 konnte die Änderungen an %2 nicht speichern: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 konnte die Änderungen an %2 nicht rückgängig machen: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 konnte die Erinnerung nicht aus %2 entfernen: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>Der Eintrag wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Sie bleibt in der Datei.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt ist nicht verfügbar (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>der SQLite-Treiber von Qt liefert kein SQLite-Handle</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>es ist keine Eintragsdatei festgelegt</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>die Eintragstabelle ist nicht geöffnet</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>es gibt keinen aktuellen Eintrag</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>den Eintragsspeicher</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>Der Kalenderabgleich ist nicht eingerichtet: kein „Server URL“ oder „Calendar URL“ in [%1] von %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>Der Kalenderabgleich ist aus („Enabled“ in [%1] von %2 ist nicht 1).</translation>
    </message>
</context>
<context>
    <name>SyncText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Kalenderabgleich: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Kalenderabgleich: %1 empfangen, %2 entfernt, %3 gesendet, %4 bestätigt.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 gehört zu einer anderen Version</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>sein iCalendar-Modul konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 ist ein anderer Server als der des Kontos (%2): Das Passwort wird nicht dorthin gesendet.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 hat die Anfrage im Kreis umgeleitet.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 hat auf eine andere Art von Adresse umgeleitet (%2), der nicht gefolgt wird.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 hat auf %2 umgeleitet, einen anderen Server: Das Passwort wird nicht dorthin gesendet, daher wird der Umleitung nicht gefolgt.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 hat seine Antwort nicht innerhalb von %2 beendet.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 hat eine Antwort größer als %2 gesendet, die nicht gelesen wird.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 hat nicht rechtzeitig geantwortet (%2 lang kam nichts).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>%1 wurde nicht gefunden (kein solcher Rechner oder kein Netz).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 ist nicht erreichbar (die Verbindung wurde abgelehnt).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Der Abgleich wurde angehalten.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>Die Antwort von %1 brach ab: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Falscher Benutzername oder falsches Passwort (%1 antwortete 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 hat den Zugriff auf %2 verweigert (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 hat nichts unter %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 ist gerade nicht verfügbar (503); es bittet um einen neuen Versuch in %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 ist gerade nicht verfügbar (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 hatte einen Fehler (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 antwortete %2 auf %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>die Antwort deklariert einen Dokumenttyp, den eine WebDAV-Antwort nicht braucht</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>die Antwort ist kein WebDAV-Multistatus</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>die Antwort listet mehr als %1 Ressourcen auf</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 hat die Ereignisse des Kalenders nicht aufgelistet: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 hat die Ereignisse des Kalenders nicht aufgelistet.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 hat die Ereignisse des Kalenders nicht gesendet: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 hat die Ereignisse des Kalenders nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 ist kein CalDAV-Server (er hat nicht wie einer geantwortet).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 verweist für Ihr Konto auf einen anderen Server (%2): Das Passwort wird nicht dorthin gesendet; geben Sie stattdessen die Adresse eines Kalenders ein.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 verweist für Ihre Kalender auf einen anderen Server (%2): Das Passwort wird nicht dorthin gesendet; geben Sie stattdessen die Adresse eines Kalenders ein.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 sagt nicht, wo Ihre Kalender sind: Geben Sie stattdessen die Adresse eines Kalenders ein.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Mit %1 verbunden, aber dort gibt es keine Kalender für diesen Benutzer.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Es ist keine Server- oder Kalenderadresse festgelegt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>„%1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>Die Adresse von %1 enthält ein Passwort: Es gehört in den Schlüsselbund oder den Passwortbefehl, nicht ins Profil.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 ist nicht verschlüsselt (http://): Für einen Server auf einem anderen Rechner wird nur https:// verwendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>„%1“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>Der Passwortbefehl %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>Der Passwortbefehl %1 wurde nicht innerhalb einer Minute fertig.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>Der Passwortbefehl %1 ist fehlgeschlagen (Exit-Code %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>Der Passwortbefehl %1 hat kein Passwort ausgegeben.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Für %1 ist kein Passwort gespeichert: Legen Sie eines im Kalenderkonto fest oder einen „Password Command“.</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Aus dem Schlüsselbund konnte kein Passwort für %1 gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Verbunden: 1 Kalender gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Kalenderabgleich: Der Kalender ist schreibgeschützt; hier geschlossene Erinnerungen bleiben auf Ihren anderen Geräten offen</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Kalenderabgleich: Der Kalender listete keine Termine; 1 Erinnerung bleibt, bis er wieder welche listet</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Kalenderabgleich: Der Kalender listete keine Termine; %1 Erinnerungen bleiben, bis er wieder welche listet</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>noch nicht abgeglichen</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>zuletzt abgeglichen %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>siehe Kalenderkonto</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Kalenderabgleich: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Kalenderabgleich: Der Kalender „%1“ ist schreibgeschützt; hier geschlossene Erinnerungen bleiben auf Ihren anderen Geräten offen</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 bei „%2“</translation>
    </message>
</context>
<context>
    <name>TransferText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>past</source>
        <translation>vergangen</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>abgesagt oder erledigt</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>ohne Datum</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>1 Erinnerung importiert</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>%n Erinnerung importiert</numerusform>
            <numerusform>%n Erinnerungen importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, übersprungen: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>1 event is still to come but its alarm time has passed: it reminds at the next minute.</source>
        <translation>1 Ereignis steht noch bevor, aber seine Erinnerungszeit ist vorbei: Es erinnert in der nächsten Minute.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n Ereignis steht noch bevor, aber seine Erinnerungszeit ist vorbei: Es erinnert in der nächsten Minute.</numerusform>
            <numerusform>%n Ereignisse stehen noch bevor, aber ihre Erinnerungszeiten sind vorbei: Sie erinnern in der nächsten Minute.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 früher importiertes Ereignis hatte sich geändert: Seine frühere Erinnerung wurde ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n früher importiertes Ereignis hatte sich geändert: Seine frühere Erinnerung wurde ersetzt.</numerusform>
            <numerusform>%n früher importierte Ereignisse hatten sich geändert: Ihre früheren Erinnerungen wurden ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 früher importiertes Ereignis ist jetzt abgesagt oder erledigt: Seine Erinnerung wurde entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n früher importiertes Ereignis ist jetzt abgesagt oder erledigt: Seine Erinnerung wurde entfernt.</numerusform>
            <numerusform>%n früher importierte Ereignisse sind jetzt abgesagt oder erledigt: Ihre Erinnerungen wurden entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 wiederkehrende Erinnerung hat das Ende ihrer Serie (UNTIL oder COUNT) verloren: Sie wiederholt sich, bis sie gelöscht wird.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n wiederkehrende Erinnerung hat das Ende ihrer Serie (UNTIL oder COUNT) verloren: Sie wiederholt sich, bis sie gelöscht wird.</numerusform>
            <numerusform>%n wiederkehrende Erinnerungen haben das Ende ihrer Serie (UNTIL oder COUNT) verloren: Sie wiederholen sich, bis sie gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 Ereignis wiederholt sich auf eine Weise, die Tidewell nicht halten kann: Nur sein nächster Termin wurde importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n Ereignis wiederholt sich auf eine Weise, die Tidewell nicht halten kann: Nur sein nächster Termin wurde importiert.</numerusform>
            <numerusform>%n Ereignisse wiederholen sich auf eine Weise, die Tidewell nicht halten kann: Nur ihre nächsten Termine wurden importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Sie stehen in %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 Ereignis wiederholt sich öfter als täglich: Nur sein nächster Termin wurde importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n Ereignis wiederholt sich öfter als täglich: Nur sein nächster Termin wurde importiert.</numerusform>
            <numerusform>%n Ereignisse wiederholen sich öfter als täglich: Nur ihre nächsten Termine wurden importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>Die Datei ist größer als %1 MB; Tidewell importiert höchstens %2 Ereignisse auf einmal.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>Die Datei ist kein gültiger UTF-8-Text, wie es eine iCalendar-Datei sein muss.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Die Datei enthält Binärdaten, keinen iCalendar-Text.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Die Datei ist keine iCalendar-Datei: Sie beginnt nicht mit BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>Die Datei enthält %1 Ereignisse; Tidewell importiert höchstens %2 auf einmal.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>Die Datei ist keine vollständige iCalendar-Datei: Sie wurde vielleicht abgeschnitten.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>Die Datei verschachtelt Komponenten tiefer als %1 Ebenen, was kein Kalender tut.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Ein Ereignis oder ein anderer Teil der Datei hat mehr als %1 Eigenschaften; Tidewell liest höchstens %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>Die Zeitzone „%1“ der Datei stellt ihre Uhr öfter als %2-mal im Jahr um; Tidewell kann eine solche Zone nicht verwenden.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>ohne feste Häufigkeit</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>Die Zeitzone „%1“ der Datei stellt ihre Uhr nach einer Regel um, die sich %2 wiederholt, nicht jährlich; Tidewell kann eine solche Zone nicht verwenden.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>Die Zeitzonen der Datei stellen ihre Uhren insgesamt öfter als %1-mal um; so viele kann Tidewell nicht verwenden.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Es gibt %1 Erinnerungen; Tidewell schreibt höchstens %2 in eine Datei, so viele, wie ein Import liest.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>Die Erinnerungen ergäben eine Datei größer als %1 MB, mehr als ein Import liest.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 gehört zu einer anderen Version</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>sein iCalendar-Modul konnte nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>1 Erinnerung nach %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>%n Erinnerung nach %1 exportiert.</numerusform>
            <numerusform>%n Erinnerungen nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>1 Eintrag mit ungültigem Tag oder ungültiger Uhrzeit ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>%n Eintrag mit ungültigem Tag oder ungültiger Uhrzeit ausgelassen.</numerusform>
            <numerusform>%n Einträge mit ungültigem Tag oder ungültiger Uhrzeit ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 konnte %2 nicht lesen: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 konnte nicht in %2 schreiben: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 konnte %2 nicht importieren: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 konnte nicht nach %2 exportieren: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Aus %2 wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Nach %2 wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>Der Import von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 ist beschädigt. Sie hält nur fest, woher importierte und abgeglichene Erinnerungen kamen: Verschieben Sie sie (eine neue wird angelegt) und importieren Sie erneut. %2</translation>
    </message>
</context>
</TS>
